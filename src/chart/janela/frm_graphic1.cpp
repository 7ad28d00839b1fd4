#include "chart/janela/fita_noticias.h"
#include "chart/janela/livro_janela.h"
#include "chart/janela/frm_graphic1.h"

#include "chart/janela/coordenacao_janela_qt.h"
#include "chart/janela/pintura_retida_qt.h"
#include "chart/janela/lampada_conexao_qt.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "app/controle_inet.h"

#include "app/consulta_janela.h"
#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/marcas_carga.h"
#include "chart/pintura/estudo_do_painel.h"
#include "chart/pintura/passos_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/janela/parte_janela.h"
#include "platform/copia_na_pintura_qt.h"
#include "platform/textos.h"
#include "chart/carga/carga_pedida.h"
#include "chart/carga/carrega_papel.h"
#include "chart/visao/controles_paineis.h"
#include "chart/visao/controles_periodo.h"
#include "chart/visao/controles_ticker.h"
#include "chart/legendas/planilha_link.h"
#include "chart/visao/organiza_paineis.h"
#include "chart/visao/visao_zoom.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servicos_historico.h"
#include "chart/janela/ids_comandos_janela.h"
#include "common/chaves_config.h"
#include "common/consulta_grafico.h"
#include "common/conversoes.h"
#include "common/monitores_qt.h"
#include "common/formularios.h"
#include "common/paleta_cores.h"
#include "common/preenche_cores.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/apos_pintura_qt.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "platform/canvas_qt.h"
#include <QMouseEvent>
#include "platform/dialogos.h"
#include "platform/espera_local.h"
#include "platform/marca_pintura_qt.h"
#include "platform/memoria_aquecida.h"
#include "platform/numeros.h"
#include "platform/registro.h"
#include "platform/texto_qt.h"
#include "platform/comando_registrado.h"
#include "platform/itens_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <chrono>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

// After the first picture of the bars: past the start's last placement
// step (a second after the window showed), when the pictures are made.
constexpr int kEsperaDevolveMemoriaMs = 3000;

// Windows key codes of the Qt keys the chart's key handlers know.
int CodigoTecla(const QKeyEvent* k) {
  const int t = k->key();
  if (t >= Qt::Key_0 && t <= Qt::Key_9) return t;
  if (t >= Qt::Key_A && t <= Qt::Key_Z) return t;
  if (t >= Qt::Key_F1 && t <= Qt::Key_F12) return 112 + (t - Qt::Key_F1);
  switch (t) {
    case Qt::Key_Left: return kTeclaEsquerda;
    case Qt::Key_Up: return kTeclaCima;
    case Qt::Key_Right: return kTeclaDireita;
    case Qt::Key_Down: return kTeclaBaixo;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kTeclaEnter;
    case Qt::Key_Escape: return kTeclaEsc;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    default: return 0;
  }
}

int MascaraShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kMascaraShift : 0) | (m & Qt::ControlModifier ? kMascaraCtrl : 0) |
         (m & Qt::AltModifier ? kMascaraAlt : 0);
}

// The modifier mask of a key press: a modifier key itself counts as held,
// as the key-down of Windows reports it (Qt may leave its own bit out).
int MascaraDaTecla(const QKeyEvent* k) {
  int m = MascaraShift(k->modifiers());
  if (k->key() == Qt::Key_Shift) m |= kMascaraShift;
  if (k->key() == Qt::Key_Control) m |= kMascaraCtrl;
  if (k->key() == Qt::Key_Alt) m |= kMascaraAlt;
  return m;
}

// The character code a key press carries (the Windows KeyAscii); 0 for none.
int CodigoCaractere(const QKeyEvent* k) {
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return kTeclaEnter;
  if (k->key() == Qt::Key_Escape) return kTeclaEsc;
  const QString t = k->text();
  if (t.size() != 1) return 0;
  const char16_t c = t.at(0).unicode();
  return c >= 32 && c < 256 ? c : 0;
}

}  // namespace

// The price pane P: shows the picture the last paint drew and passes its
// keys to the window's key handlers.
class PainelGrafico : public QWidget {
 public:
  explicit PainelGrafico(frmGraphic1& janela) : QWidget(&janela), j_(janela) {
    setObjectName("P");
    setMinimumSize(120, 80);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The pane paints every pixel itself: the picture, and white where the
    // picture does not reach (before the first paint, while it is resized).
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

 protected:
  void keyPressEvent(QKeyEvent* k) override {
    int codigo = CodigoTecla(k), shift = MascaraDaTecla(k);
    if (codigo) j_.P_KeyDown(codigo, shift);
    int ascii = CodigoCaractere(k);
    if (ascii) j_.P_KeyPress(ascii);
  }

  // A pointer move repaints only what the crosshair and its boxes covered:
  // a region of thin rectangles (a line the pane's height is hundreds of
  // rows). Each rectangle is copied from the picture on its own, clipped to
  // that rectangle: Qt then copies its rows straight across, where the
  // whole region as one clip goes row by row through its span fillers and
  // hands tall regions to its thread pool, which costs more than the copy.
  // Where the screen's picture is an image of the picture's format, its
  // rows are copied into it straight (CopiaNaPintura), with no drawing.
  void paintEvent(QPaintEvent* e) override {
    QPainter g(this);
    const QImage& imagem = j_.ImagemP();
    if (CopiaNaPintura(g, imagem, e->region())) return;
    const QColor fundo = palette().color(QPalette::Window);
    for (const QRect& r : e->region()) {
      g.setClipRect(r);
      const QRect dentro = r & imagem.rect();
      if (!dentro.isEmpty()) g.drawImage(dentro.topLeft(), imagem, dentro);
      if (dentro != r)
        for (const QRect& fora : QRegion(r).subtracted(QRegion(dentro))) g.fillRect(fora, fundo);
    }
  }

  // The pointer goes to the drawing tools in the pane's units; no event
  // crosses into them before the first paint gave the pane its scale.
  static int Botao(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }
  template <class F>
  void Ponteiro(QMouseEvent* e, F&& envia) {
    double x = 0, y = 0;
    if (j_.PontoDoPixel(e->position().x(), e->position().y(), x, y)) envia(j_.Ferramentas(), x, y);
  }
  void mousePressEvent(QMouseEvent* e) override {
    setFocus(Qt::MouseFocusReason);
    Ponteiro(e, [&](FerramentasDoGrafico& d, double x, double y) { d.P_MouseDown(j_, Botao(e->button()), x, y); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Ponteiro(e, [&](FerramentasDoGrafico& d, double x, double y) { d.P_MouseMove(j_, x, y); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Ponteiro(e, [&](FerramentasDoGrafico& d, double x, double y) { d.P_MouseUp(j_, Botao(e->button()), x, y); });
  }
  // A double click on the price pane opens the Maintenance menu; once it
  // has closed, the chart writes the day's commentary of its symbol. The
  // window system turns a second press of any button at the same spot
  // soon after the first into a double click: with the right or middle
  // button it is a press like any other (a right click right after a
  // pop-up closed by a key is not lost).
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      j_.MostraMenu("a7", nullptr, [this] { j_.AnaliseIA(); });
    else
      mousePressEvent(e);
  }

 private:
  frmGraphic1& j_;
};

namespace {

bool& CoordenacaoLigada() {
  static bool ligada = false;
  return ligada;
}

}  // namespace

RetanguloPixels RetanguloMaximizado(const RetanguloPixels& monitor) {
  const int margem = PixelsDeTwips(60);
  return {monitor.Left + margem, monitor.Top, monitor.Right - margem, monitor.Bottom};
}

frmGraphic1::frmGraphic1(int slot, const Registro& servicos, QWidget* pai)
    : frmGraphic1(SoControles{}, slot, servicos, pai) {
  while (PreparaControles()) {
  }
  Inicia();
}

frmGraphic1::frmGraphic1(SoControles, int slot, const Registro& servicos, QWidget* pai)
    : QWidget(pai),
      pintura_(servicos.Servico<Relogio>()),
      formulas_(servicos.Servico<Relogio>()),
      TagTicker(estado_.tagTicker),
      slot_(slot),
      registro_(ConfereServicosJanela(servicos)),
      ferramentas_(servicos.Servico<FerramentasDoGrafico>()),
      simulador_(servicos.Servico<SimuladorDosGraficos>()),
      menus_(servicos.Servico<ServicoMenusJanela>()),
      itens_(servicos.Servico<ItensMenu>()),
      comandos_(servicos.Servico<ServicoComandosJanela>()),
      download_(servicos.Servico<ServicoDownloadJanela>()),
      consulta_(servicos.Servico<ServicoConsultaJanela>()),
      atualizacao_(std::make_unique<EstadoAtualizacao>()) {}

// The controls in the order the window has always made them (which is also
// the order the focus moves through them), a group a call: each group is a
// few milliseconds, so that a click waits at most one.
bool frmGraphic1::PreparaControles() {
  switch (controlesFeitos_) {
    case 0:
      CriaTitulo();
      CriaLinhaDoAtivo();
      break;
    case 1:
      CriaLinhasDaBarra();
      break;
    case 2:
      CriaAreaEStatus();
      break;
    case 3:
      CriaBarraTitulo();
      break;
    default:
      return false;
  }
  ++controlesFeitos_;
  return true;
}

// The window's start, over its controls: nothing before this reads the
// session or shows itself to the rest of the program.
void frmGraphic1::Inicia() {
  iniciada_ = true;
  setObjectName("frmGraphic1");
  formulas_.UsaDialogos(registro_.Servico<Dialogos>());
  setAttribute(Qt::WA_DeleteOnClose);
  estado_.valores.janela = SessaoAtual().NumJanela;
  AplicaSessaoAosControles();
  CriaFitaNoticias();
  LigaServicos();
  CriaAtalhos();
  // The study search's built-in features; the custom studies come with the
  // custom-study menus. The Fibonacci lines' look is in the store before
  // anything paints them.
  BDEstudos[0] = comandos_.MontaIndiceFuncoes();
  ExecutaComando(registro_, kComandoPadraoFibos);
  BDEstudos[1].clear();

  const Sessao& s = SessaoAtual();
  if (slot_ == 1 && s.NumJanela > 1 && s.JanWidth > 0 && s.JanHeight > 0)
    setGeometry(PixelsDeTwips(s.JanLeft), PixelsDeTwips(s.JanTop), PixelsDeTwips(s.JanWidth), PixelsDeTwips(s.JanHeight));
  else
    resize(1000, 600);

  if (slot_ == 1 && CoordenacaoLigada()) LigaCoordenacao();

  ferramentas_.LigaPonteiro(*this, estado_.objetos);

  AvisaPartes(&ParteJanela::Construida);

  // The load: the first symbol, then the second stage once events run.
  pinturaRetida_ = new PinturaRetida(this, [this] { MaxMin(0, 0); });
  estado_.valores.ticker = "IBOV";
  estado_.pronta = true;
  if (coordenacao_)
    coordenacao_->Inicializa();  // publishes the opening progress around the same load
  else
    CarregaPapel();
  QTimer::singleShot(0, this, [this] { SegundaEtapa(); });
  if (slot_ == 1 && s.NumJanela == 1) ExecutaComando(registro_, kComandoLigaTimerAbre);
}

frmGraphic1::~frmGraphic1() {
  // The child widgets outlive this object's own members: a focus leaving
  // the ticker box or any text box while they are torn down must not run a
  // handler of this window.
  if (txtTicker) txtTicker->blockSignals(true);
  GravaSugestaoPendente();
  for (QLineEdit* caixa : findChildren<QLineEdit*>()) caixa->disconnect(this);
  for (QComboBox* combo : findChildren<QComboBox*>()) combo->removeEventFilter(this);
  for (QLineEdit* caixa : findChildren<QLineEdit*>()) caixa->removeEventFilter(this);
  // Controls built ahead and never started held no slot.
  if (iniciada_ && slot_ >= 1 && slot_ <= 10) {
    if (tabela_) tabela_->Solta(slot_, this);
    JanGrafCarregada()[slot_] = false;
    JanGrafAberta()[slot_] = false;
  }
}

// The window's controls from top to bottom: the title, the header rows, the
// button bar, the chart area and the status line; then the timers and the
// controls' signals.
void frmGraphic1::CriaTitulo() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  lblTit = new QLabel(this);
  lblTit->setObjectName("lblTit");
  lblTit->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(lblTit);
}

void frmGraphic1::CriaLinhasDaBarra() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  QToolBar* tbrGraf = CriaLinhaDoGrafico();
  layout->addWidget(tbrFerr);
  CriaBarraDeBotoes();
  layout->addWidget(tbrBotoes);
  layout->addWidget(tbrGraf);
}

void frmGraphic1::CriaAreaEStatus() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  CriaAreaDosPaineis(*layout);
  CriaListasFlutuantes();

  lblStatus = new QLabel(this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(lblStatus);

  CriaTimers();
  LigaSinaisDoCabecalho();
}

// First header row: the symbol, the period and its interval, the zoom, the
// log scale and the maximum history.
void frmGraphic1::CriaLinhaDoAtivo() {
  tbrFerr = new QToolBar(this);
  tbrFerr->setObjectName("tbrFerr");
  auto rotulo = [this](const char* texto) {
    auto* l = new QLabel(Q(texto), tbrFerr);
    l->setContentsMargins(6, 0, 2, 0);
    tbrFerr->addWidget(l);
    return l;
  };
  lblInt = rotulo("Ativo:");
  txtTicker = new QComboBox(tbrFerr);
  txtTicker->setObjectName("txtTicker");
  txtTicker->setEditable(true);
  txtTicker->setInsertPolicy(QComboBox::NoInsert);
  txtTicker->setMinimumWidth(100);
  tbrFerr->addWidget(txtTicker);

  lblPeriodo = rotulo("&Período:");
  cboPeriodo = new QComboBox(tbrFerr);
  cboPeriodo->setObjectName("cboPeriodo");
  for (Periodo p : {Periodo::Diario, Periodo::Semanal, Periodo::Mensal, Periodo::Intraday})
    cboPeriodo->addItem(Q(TextoPeriodo(p)));
  lblPeriodo->setBuddy(cboPeriodo);
  tbrFerr->addWidget(cboPeriodo);
  cboIntra = new QComboBox(tbrFerr);
  cboIntra->setObjectName("cboIntra");
  cboIntra->setEditable(true);
  cboIntra->setInsertPolicy(QComboBox::NoInsert);
  for (const char* m : {"1", "2", "5", "10", "15", "30", "60"}) cboIntra->addItem(m);
  cboIntra->setMinimumWidth(50);
  tbrFerr->addWidget(cboIntra);
  const char* letras[] = {"D", "S", "M", "I"};
  for (int i = 0; i < 4; ++i) {
    optPeriodo[i] = new QRadioButton(letras[i], tbrFerr);
    optPeriodo[i]->setObjectName(QString("optPeriodo%1").arg(i));
    tbrFerr->addWidget(optPeriodo[i]);
    connect(optPeriodo[i], &QRadioButton::clicked, this, [this, i] { optPeriodo_Click(i); });
    optPeriodo[i]->installEventFilter(this);  // its keys reach the shortcuts
  }

  lblDias = rotulo("&Zoom:");
  txtDias = new QLineEdit(tbrFerr);
  txtDias->setObjectName("txtDias");
  txtDias->setMaximumWidth(56);
  lblDias->setBuddy(txtDias);
  tbrFerr->addWidget(txtDias);

  chkLog2 = new QCheckBox("Escala L&og", tbrFerr);
  chkLog2->setObjectName("chkLog2");
  tbrFerr->addWidget(chkLog2);
  chkMegaHist = new QCheckBox("Buscar Histórico Máximo", tbrFerr);
  chkMegaHist->setObjectName("chkMegaHist");
  tbrFerr->addWidget(chkMegaHist);
}

// Second header row: how the chart is drawn and the pane layout.
QToolBar* frmGraphic1::CriaLinhaDoGrafico() {
  auto* tbrGraf = new QToolBar(this);
  tbrGraf->setObjectName("tbrGraf");
  const char* tipos[] = {"&Barra", "&Candle", "&Linha"};
  for (int i = 0; i < 3; ++i) {
    optGraf[i] = new QRadioButton(tipos[i], tbrGraf);
    optGraf[i]->setObjectName(QString("optGraf%1").arg(i));
    tbrGraf->addWidget(optGraf[i]);
    connect(optGraf[i], &QRadioButton::clicked, this, [this, i] { optGraf_Click(i); });
  }
  auto caixaCores = [tbrGraf](const char* nome) {
    auto* c = new QComboBox(tbrGraf);
    c->setObjectName(nome);
    PreencheCores(c);
    tbrGraf->addWidget(c);
    return c;
  };
  cboAlta = caixaCores("cboAlta");
  cboBaixa = caixaCores("cboBaixa");
  cboVolume = new QComboBox(tbrGraf);
  cboVolume->setObjectName("cboVolume");
  for (std::string_view item : kItensVolume) cboVolume->addItem(Q(item));
  tbrGraf->addWidget(cboVolume);
  chkCursor = new QCheckBox("C&ursor", tbrGraf);
  chkCursor->setObjectName("chkCursor");
  tbrGraf->addWidget(chkCursor);
  chkLG = new QCheckBox("Linhas de Grade", tbrGraf);
  chkLG->setObjectName("chkLG");
  tbrGraf->addWidget(chkLG);
  cboGraf2z = new QComboBox(tbrGraf);
  cboGraf2z->setObjectName("cboGraf2z");
  for (std::string_view item : kItensGraf2) cboGraf2z->addItem(Q(item));
  AjustaLarguraCombo(cboGraf2z, 150);
  tbrGraf->addWidget(cboGraf2z);
  txtBuscaEstudos = new QLineEdit(tbrGraf);
  txtBuscaEstudos->setObjectName("txtBuscaEstudos");
  txtBuscaEstudos->setPlaceholderText("Pesquisar Estudos");
  txtBuscaEstudos->setMaximumWidth(140);
  tbrGraf->addWidget(txtBuscaEstudos);
  picVerBook = new QToolButton(tbrGraf);
  picVerBook->setObjectName("picVerBook");
  picVerBook->setText("BOOK");
  picVerBook->setToolTip("Mostrar BOOK");
  tbrGraf->addWidget(picVerBook);
  connect(picVerBook, &QToolButton::clicked, this, [this] { picVerBook_Click(); });
  picAnalise = new QLabel(" A ", tbrGraf);
  picAnalise->setObjectName("picAnalise");
  picAnalise->setAutoFillBackground(true);
  tbrGraf->addWidget(picAnalise);
  return tbrGraf;
}

// The configurable button bar, hidden until its buttons are loaded.
void frmGraphic1::CriaBarraDeBotoes() {
  tbrBotoes = new QToolBar(this);
  tbrBotoes->setObjectName("tbrBotoes");
  tbrBotoes->setIconSize(QSize(20, 20));
  tbrBotoes->installEventFilter(this);
  tbrBotoes->hide();  // until its buttons are loaded
  // Its right-click menu: the customiser and the default bar.
  tbrBotoes->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tbrBotoes, &QToolBar::customContextMenuRequested, this, [this](const QPoint& p) {
    QMenu menu(this);
    menu.setObjectName("mnuBarra");
    QAction* customizar = menu.addAction("Customizar Barra de Ferramentas");
    customizar->setObjectName("mnuBarra1");
    QAction* original = menu.addAction("Recarregar Barra Original");
    original->setObjectName("mnuBarra2");
    QAction* escolhida = menu.exec(tbrBotoes->mapToGlobal(p));
    if (escolhida == customizar) mnuBarra1_Click();
    else if (escolhida == original) mnuBarra2_Click();
  });
}

void frmGraphic1::CriaAreaDosPaineis(QVBoxLayout& layout) {
  // The chart area: the price pane and the auxiliary panes are placed in
  // it by OrganizaPaineis.
  areaPaineis_ = new QWidget(this);
  areaPaineis_->setObjectName("areaPaineis");
  areaPaineis_->installEventFilter(this);
  layout.addWidget(areaPaineis_, 1);
  P = new PainelGrafico(*this);
  P->setParent(areaPaineis_);
  cmdAuto = new QToolButton(P);
  cmdAuto->setObjectName("cmdAuto");
  cmdAuto->setText("A");
  cmdAuto->setToolTip("Análise Automática");
  cmdAuto->setAutoFillBackground(true);
  cmdAuto->hide();
  for (int k = 0; k < 3; ++k) {
    P2[k] = new QFrame(areaPaineis_);
    P2[k]->setObjectName(QString("P2_%1").arg(k));
    P2[k]->setFrameShape(QFrame::Box);
    P2[k]->setAutoFillBackground(true);
    QPalette p = P2[k]->palette();
    p.setColor(QPalette::Window, Qt::white);
    P2[k]->setPalette(p);
    P2[k]->hide();
    // Its picture is shown by the filter; its right button and double click open menus.
    P2[k]->installEventFilter(this);
  }
  fraBook = new QFrame(areaPaineis_);
  fraBook->setObjectName("fraBook");
  fraBook->setFrameShape(QFrame::Box);
  {
    // Where the book's picture goes: blank until the first book arrives
    // (the book panel shows its picture in its place).
    auto* aviso = lblLivroIndisponivel = new QLabel(fraBook);
    aviso->setObjectName("lblLivroIndisponivel");
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    auto* l = new QVBoxLayout(fraBook);
    // The painted picture takes the whole frame but its border: its
    // columns are laid out on the panel's width.
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    l->addWidget(aviso);
  }
  fraBook->hide();
}

// The study search's result list and the ticker box's suggestions, floating
// over the window while they are shown. They become windows of their own at
// the window's start: until then no list of the process's windows holds them.
void frmGraphic1::CriaListasFlutuantes() {
  lstEstudos = new QListWidget(this);
  lstEstudos->setObjectName("lstEstudos");
  lstEstudos->hide();
  CriaSugestoes();
}

void frmGraphic1::CriaTimers() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &frmGraphic1::Timer1_Timer);
  TimerPeriodo = new QTimer(this);
  TimerPeriodo->setObjectName("TimerPeriodo");
  TimerPeriodo->setInterval(1000);
  TimerPeriodo->setSingleShot(true);
  connect(TimerPeriodo, &QTimer::timeout, this, &frmGraphic1::TimerPeriodo_Timer);
  TimerAT = new QTimer(this);
  TimerAT->setObjectName("TimerAT");
  TimerAT->setInterval(1000);
  connect(TimerAT, &QTimer::timeout, this, &frmGraphic1::TimerAT_Timer);
  TimerQM = new QTimer(this);
  TimerQM->setObjectName("TimerQM");
  TimerQM->setInterval(10000);
  connect(TimerQM, &QTimer::timeout, this, &frmGraphic1::TimerQM_Timer);
}

void frmGraphic1::LigaSinaisDoCabecalho() {
  // User actions only: the state is shown with the signals blocked.
  // An editable combo box keeps the keyboard focus itself (its line edit
  // only proxies it) and hands each key to the line edit directly, past any
  // filter there: the keys are watched on the combo box, where they arrive.
  txtTicker->installEventFilter(this);
  connect(txtTicker, &QComboBox::editTextChanged, this, [this] { txtTicker_Change(); });
  connect(txtTicker, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    // The box's end of editing when the focus leaves it names a row too:
    // leaving the box opens nothing (its text goes back to the symbol
    // shown), or the first click on the chart would reload it under the
    // pointer.
    if (!txtTicker->hasFocus()) return;
    // A suggestion row picked: its symbol is opened.
    txtTicker->setEditText(Q(SimboloDaSugestao(S(txtTicker->itemText(i)))));
    int k = kTeclaEnter;
    txtTicker_KeyPress(k);
  });
  connect(cboPeriodo, QOverload<int>::of(&QComboBox::activated), this, [this] { cboPeriodo_Click(); });
  cboIntra->installEventFilter(this);
  connect(cboIntra, QOverload<int>::of(&QComboBox::activated), this, [this] { cboIntra_Click(); });
  connect(chkLog2, &QCheckBox::clicked, this, [this] { chkLog2_Click(); });
  connect(chkMegaHist, &QCheckBox::clicked, this, [this] { chkMegaHist_Click(); });
  connect(cboAlta, QOverload<int>::of(&QComboBox::activated), this, [this] { cboAlta_Click(); });
  connect(cboBaixa, QOverload<int>::of(&QComboBox::activated), this, [this] { cboBaixa_Click(); });
  connect(cboVolume, QOverload<int>::of(&QComboBox::activated), this, [this] { cboVolume_Click(); });
  connect(chkCursor, &QCheckBox::clicked, this, [this] { chkCursor_Click(); });
  connect(chkLG, &QCheckBox::clicked, this, [this] { chkLG_Click(); });
  connect(cboGraf2z, QOverload<int>::of(&QComboBox::activated), this, [this] { cboGraf2z_Click(); });
  txtDias->installEventFilter(this);
  // Typed text belongs to the state at once, as the box's text did.
  connect(txtDias, &QLineEdit::textEdited, this, [this](const QString& t) { estado_.zoom = S(t); });
  connect(cboIntra, &QComboBox::editTextChanged, this,
          [this](const QString& t) { estado_.valores.intervalo = S(t); });
  connect(txtBuscaEstudos, &QLineEdit::textEdited, this, [this] { txtBuscaEstudos_KeyUp(); });
  txtBuscaEstudos->installEventFilter(this);
  // A double click on a row, or Enter on the list, runs the row's command.
  connect(lstEstudos, &QListWidget::itemActivated, this, [this] { lstEstudos_DblClick(); });
  tbrFerr->installEventFilter(this);
  // The right button on the toolbar offers its own menu ("Barra").
  tbrFerr->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tbrFerr, &QWidget::customContextMenuRequested, this, [this] { MostraMenu("mnuBarra"); });
  picAnalise->installEventFilter(this);
}

void frmGraphic1::LigaServicos() {
  pintura_.estudosTendencia = &estudosTendencia_;
  pintura_.estudosVolume = &estudosVolume_;
  pintura_.sinaisGrafico = &sinaisGrafico_;
  legendas_.estudos = &dadosLegendas_;
  pintura_.legendasEstudos = &dadosLegendas_;
  pintura_.servicos = &pinturaJanela_;
  // The pane studies are the program's.
  sinaisGrafico_.extensoes = &registro_;
  pintura_.acoes = &registro_.Servico<ServicoAcoes>();
  pintura_.sessao = &SessaoAtual();
  legendas_.planilhas = &registro_.Servico<LinkPlanilhas>();
  sinaisGrafico_.estudosPainel = EstudosDoPainelDe(registro_);
  // What the folders above the chart add to the window: their events and
  // their steps on the paint road.
  partes_ = PartesRegistradas(registro_);
  pintura_.passos = PassosDasPartes(partes_);
  // The portfolio's marks of a daily load.
  estado_.marcasCarteira = &registro_.Servico<MarcasCarteiraCarga>();
  // The spreadsheet link's files are written off the paint, at most once a
  // second and only when a cell changed. The flush timer runs only while the
  // link is in use (a paint that pokes a cell starts it): an idle chart
  // wakes nothing.
  timerPlanilhas_ = new QTimer(this);
  timerPlanilhas_->setInterval(250);
  connect(timerPlanilhas_, &QTimer::timeout, this, [this] {
    legendas_.planilhas->Descarrega(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
    if (legendas_.planilhas->Ocioso()) timerPlanilhas_->stop();
  });
}

void frmGraphic1::MostraStatus() {
  const EstadoJanelaGrafico& e = estado_;
  const int n = e.serie.n();
  std::string status = !e.aviso.empty() ? e.aviso : !e.avisoCarga.empty() ? e.avisoCarga : e.avisoEstudos;
  const bool falha = !status.empty();
  if (status.empty() && n > 0)
    status = e.tagTicker + "  " + e.serie.Data(n) + "  Fech " + FormataNumero(e.serie.Fech(n), 2, true) + "  (" +
             std::to_string(n) + " barras)";
  // On-line, a red lamp means that what the chart shows has stopped
  // following the market: the last values stay, and the line says so.
  const auto* lampada = static_cast<const LampadaConexaoQt*>(shpON);
  const bool desatualizado =
      !status.empty() && !falha && lampada && SessaoAtual().ModoTeste != "Teste" && !lampada->Verde();
  if (desatualizado) {
    std::string motivo = lampada->Motivo();
    motivo[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(motivo[0])));
    status += "  -  Cotações desatualizadas: " + motivo;
  }
  lblStatus->setText(Q(status));
  // What could not be done, or no longer moves, stands out from the chart's
  // own summary. Every paint comes here: an unchanged style is not set again.
  const QString estilo = falha || desatualizado ? QStringLiteral("color: #c00000; font-weight: bold") : QString();
  if (lblStatus->styleSheet() != estilo) lblStatus->setStyleSheet(estilo);
}

void frmGraphic1::MostraEstado() {
  const EstadoJanelaGrafico& e = estado_;
  const QSignalBlocker b1(txtTicker), b2(cboPeriodo), b3(cboIntra), b4(txtDias), b5(chkLog2), b6(chkMegaHist),
      b7(cboAlta), b8(cboBaixa), b9(cboVolume), b10(chkCursor), b11(cboGraf2z);
  if (!e.tagTicker.empty() && txtTicker->findText(Q(e.tagTicker)) < 0) txtTicker->addItem(Q(e.tagTicker));
  txtTicker->setEditText(Q(e.valores.ticker));
  cboPeriodo->setCurrentIndex(static_cast<int>(e.valores.periodo));
  cboIntra->setEditText(Q(e.valores.intervalo));
  cboIntra->setEnabled(!cabecalhoTravado_ && e.intraHabilitado && e.valores.periodo == Periodo::Intraday);
  for (int i = 0; i < 4; ++i) {
    const QSignalBlocker b(optPeriodo[i]);
    optPeriodo[i]->setChecked(e.optPeriodo == i);
  }
  txtDias->setText(Q(e.zoom));
  chkLog2->setChecked(e.visao.escalaLog);
  chkMegaHist->setChecked(e.megaHist);
  for (int i = 0; i < 3; ++i) {
    const QSignalBlocker b(optGraf[i]);
    optGraf[i]->setChecked(e.optGraf == i);
  }
  cboAlta->setCurrentText(Q(e.corAlta));
  cboBaixa->setCurrentText(Q(e.corBaixa));
  // Nothing chosen yet is painted as money: the box says so.
  cboVolume->setCurrentIndex(e.visao.indiceVolume >= 0 && e.visao.indiceVolume <= 3 ? e.visao.indiceVolume : 2);
  chkCursor->setChecked(e.cursor);
  cboGraf2z->setCurrentText(Q(e.graf2zTexto));
  cboGraf2z->setToolTip(Q(e.graf2zDica));
  lblTit->setText(Q(e.valores.titulo));
  setWindowTitle(Q(e.valores.titulo.empty() ? "Quorvex - G" + std::to_string(e.valores.janela) : e.valores.titulo));
  picAnalise->setVisible(e.picAnalise);
  if (e.picAnalise && !TimerAT->isActive()) TimerAT->start();
  if (!e.picAnalise) TimerAT->stop();
  lblDias->setVisible(!e.picAnalise);
  MostraStatus();
  MostraJanela();
  P->update();
}

void frmGraphic1::DepoisDaCarga() {
  if (estado_.timer1 && !Timer1->isActive()) Timer1->start();
  SegueCargaNoTimerQM();
  MostraEstado();
  nAvisado_ = Serie().n();
  barraAvisada_ = Serie().Le(nAvisado_);
  AvisaPartes(&ParteJanela::SimboloCarregado);
}

void frmGraphic1::CarregaPapel() {
  qv::CarregaPapel(estado_, carga_);
  // The window lays its panes out only once a rescale has run. A first load
  // that ended before its own (no quotes at all, or a load that failed)
  // rescales what it left, so the window starts laid out as always; an
  // empty series paints nothing and the status line says why.
  if (estado_.visao.InicioEmCurso && estado_.pronta) MaxMin(0, 0);
  DepoisDaCarga();
}

void frmGraphic1::MaxMin(int Cima, int Baixo) {
  qv::MaxMin(estado_, Cima, Baixo, visao_);
}

// ---------------------------------------------------------------------------
// Header handlers.

void frmGraphic1::txtTicker_KeyPress(int& KeyAscii) {
  if (KeyAscii == kTeclaEnter) {
    txtSugest->hide();
    estado_.valores.ticker = S(txtTicker->currentText());
    const LeituraTicker l = LeTicker(ServicosBusca::Do(registro_), estado_.valores.ticker);
    // A period letter or an interval asks for that period of the symbol
    // shown; a symbol, for its bars in the period shown.
    const bool mudaPeriodo = l.pedido == PedidoTicker::Periodo || l.pedido == PedidoTicker::Intervalo;
    const std::string simbolo = l.pedido == PedidoTicker::Simbolo ? l.texto : SimboloMostrado();
    CargaPedida(mudaPeriodo ? l.periodo : estado_.valores.periodo, simbolo, [this] { AbreTicker(estado_, controles_); });
  } else if (KeyAscii >= 32) {
    const QString texto = txtTicker->currentText();
    const int caret = txtTicker->lineEdit()->cursorPosition();
    DigitaTicker(S(texto.left(caret)), static_cast<char32_t>(KeyAscii), controles_);
  }
}

void frmGraphic1::txtTicker_Change() {
  estado_.valores.ticker = S(txtTicker->currentText());
  if (!MudaTextoTicker(estado_)) return;
  int k = 0;
  txtTicker_KeyPress(k);
}

void frmGraphic1::cboPeriodo_Click() {
  estado_.aviso.clear();
  const Periodo pedido = static_cast<Periodo>(std::clamp(cboPeriodo->currentIndex(), 0, 3));
  CargaPedida(pedido, SimboloMostrado(), [this, pedido] {
    estado_.valores.periodo = pedido;
    ClicaPeriodo(estado_, controles_);
  });
}

void frmGraphic1::cboIntra_Click() {
  estado_.aviso.clear();
  CargaPedida(estado_.valores.periodo, SimboloMostrado(),
              [this] { ClicaIntervalo(estado_, S(cboIntra->currentText()), controles_); });
}

void frmGraphic1::cboIntra_KeyPress(int& KeyAscii) {
  if (KeyAscii == kTeclaEnter) cboIntra_Click();
}

void frmGraphic1::optPeriodo_Click(int Index) {
  estado_.aviso.clear();
  if (Index < 0 || Index > 3) return;
  CargaPedida(static_cast<Periodo>(Index), SimboloMostrado(),
              [this, Index] { ClicaBotaoPeriodo(estado_, Index, controles_); });
}

void frmGraphic1::chkLog2_Click() {
  ClicaLog(estado_, chkLog2->isChecked(), controles_);
  MostraEstado();
}

void frmGraphic1::chkMegaHist_Click() {
  estado_.aviso.clear();
  CargaPedida(estado_.valores.periodo, SimboloMostrado(),
              [this] { ClicaMegaHist(estado_, chkMegaHist->isChecked(), controles_); });
}

void frmGraphic1::DefineMegaHist(bool ligado) {
  if (ligado == estado_.megaHist) return;
  // As a click on the box: the history is loaded again, whole when ticked.
  chkMegaHist->setChecked(ligado);
  chkMegaHist_Click();
}

void frmGraphic1::CargaPedida(Periodo pedido, const std::string& simbolo, const std::function<void()>& carga) {
  const EstadoJanelaGrafico antes = estado_;
  // While the header is held (a strategy run walking its list, a robot's
  // lock) the user cannot change the symbol: a change then is the holder's
  // own, and what follows a user's change does not apply to it.
  const bool avisa = !cabecalhoTravado_ && !antes.tagTicker.empty();
  std::string outro = MaiusculasAscii(simbolo);
  std::erase(outro, ' ');
  if (avisa && outro != antes.tagTicker) AvisaPartes(&ParteJanela::AntesDaTroca);
  carga();
  // A refused request paints the chart it kept again: the load may have
  // cleared the picture or left it drawn for another series.
  if (!ConfirmaCarga(estado_, antes, pedido, simbolo)) MaxMin(0, 0);
  DepoisDaCarga();
  if (avisa && estado_.tagTicker != antes.tagTicker) AvisaPartes(&ParteJanela::SimboloTrocado);
  if (estado_.valores.periodo != antes.valores.periodo) AvisaPartes(&ParteJanela::PeriodoTrocado);
}

void frmGraphic1::AvisaPartes(void (ParteJanela::*evento)(JanelaDaParte&) const) {
  JanelaDaParte j{*this, pintura_.partes, estado_.valores.janela};
  // Each part on its own: one that fails leaves the others told and the
  // window's event going.
  for (const ParteJanela* p : partes_) {
    try {
      (p->*evento)(j);
    } catch (const std::exception&) {
    }
  }
}

std::string frmGraphic1::SimboloMostrado() const { return TagTicker.empty() ? std::string("IBOV") : TagTicker; }

void frmGraphic1::optGraf_Click(int Index) {
  ClicaTipoGrafico(estado_, Index, controles_);
  MostraEstado();
}

void frmGraphic1::cboAlta_Click() {
  ClicaCor(estado_, true, S(cboAlta->currentText()), controles_);
  MostraEstado();
}

void frmGraphic1::cboBaixa_Click() {
  ClicaCor(estado_, false, S(cboBaixa->currentText()), controles_);
  MostraEstado();
}

void frmGraphic1::cboVolume_Click() {
  ClicaVolume(estado_, cboVolume->currentIndex(), controles_);
  MaxMin(0, 0);
  MostraEstado();
}

void frmGraphic1::chkCursor_Click() {
  ClicaCursor(estado_, chkCursor->isChecked(), controles_);
  MostraEstado();
}

void frmGraphic1::chkLG_Click() { ClicaGrade(estado_, controles_); }

void frmGraphic1::mnuRemoverLG_Click() {
  const bool removidas = AlternaGrade(estado_.valores.janela);
  pintura_.menus.mnuRemoverLG = removidas;
  estado_.visao.Load = true;
  {
    const QSignalBlocker b(chkLG);
    chkLG->setChecked(!removidas);
  }
  estado_.visao.Load = false;
  MaxMin(0, 0);
}

void frmGraphic1::txtDias_KeyPress(int& KeyAscii) {
  estado_.zoom = S(txtDias->text());
  KeyAscii = TeclaZoom(estado_, KeyAscii, visao_);
  MostraEstado();
}

void frmGraphic1::P_KeyPress(int& KeyAscii) {
  TeclaGrafico(estado_, KeyAscii, visao_);
  MostraEstado();
}

void frmGraphic1::P_KeyDown(int& KeyCode, int& Shift) {
  TeclaBaixoGrafico(estado_, KeyCode, Shift, visao_);
  MostraEstado();
}

void frmGraphic1::Timer1_Timer() {
  TiqueTimer1(estado_, visao_);
  if (!estado_.timer1) Timer1->stop();
  MostraEstado();
}

void frmGraphic1::TimerAT_Timer() {
  if (estado_.buscaEmCurso) return;
  corAnaliseVerde_ = !corAnaliseVerde_;
  QPalette p = picAnalise->palette();
  p.setColor(QPalette::Window, corAnaliseVerde_ ? QColor(192, 255, 192) : QColor(224, 224, 224));
  picAnalise->setPalette(p);
}

// fm_Click and TimerPeriodo_Timer: frm_graphic1_janela.cpp.

void frmGraphic1::frmGraphic1_Resize() {
  if (estado_.visao.InicioEmCurso || estado_.visao.Resize) return;
  OrganizaPaineis();
  // The paint draws for the pane's size: paint again through the rescale.
  MaxMin(0, 0);
  GuardaRetangulo();
}

void frmGraphic1::PintaP(double& /*maximo: the paint reads and writes the view's own*/) {
  // Before the window is first on the screen no paint is seen: the start's
  // paints come to one, made when it is.
  if (pinturaRetida_ && pinturaRetida_->Retem()) return;
  // The header choices the paint reads, as the paint names them.
  ControlesPintura& c = pintura_.controles;
  c.optGraf = static_cast<TipoGrafico>(estado_.optGraf);
  c.cboAlta = estado_.corAlta;
  c.cboBaixa = estado_.corBaixa;
  const int volume = estado_.visao.indiceVolume;
  c.cboVolume = volume >= 0 && volume <= 3 ? static_cast<SerieVolume>(volume) : SerieVolume::Reais;
  c.chkLog2 = estado_.visao.escalaLog;
  c.RotuloPeriodo = estado_.rotuloPeriodo;
  // The panes the window lays out, also while the window itself stands
  // hidden (behind a run's reports): its paint goes on into the pictures.
  c.pVisivel = P->isVisibleTo(this);
  for (int k = 0; k < 3; ++k) c.p2Mostrado[k] = P2[k]->isVisibleTo(this);
  c.tagP2 = {};
  c.tituloP2 = {};
  menus_.LeMarcasPintura(pintura_.menus);
  // "Mostrar Parâmetros" decides whether the legends are written (and with
  // them the evolution summary of Ctrl+F1); its mark is the switch.
  legendas_.mnuMostrarParam = itens_.Marcado("mnuMostrarParam", -1);
  pintura_.GraficoPronto = estado_.pronta;
  pintura_.SessaoOnLine = SessaoAtual().ModoTeste != "Teste";

  const QSize tamanho = P->size().expandedTo(QSize(1, 1));
  if (imagemP_.size() != tamanho) {
    if (canvasP_) canvasP_->Conclui();
    imagemP_ = QImage(tamanho, QImage::Format_RGB32);
    imagemP_.fill(Qt::white);
    if (canvasP_) canvasP_->DefineDispositivo(&imagemP_);
  }
  if (!canvasP_) canvasP_ = std::make_unique<CanvasQt>(&imagemP_);
  ++pinturasP_;
  PreparaPaineisAuxiliares();
  // The paint's custom studies tell again what they cannot compute.
  estado_.avisoEstudos.clear();
  const bool desenhou = DisplayGrap(pintura_, *canvasP_).pintou;
  // The start's paint marks end with the first picture of the bars on the
  // screen, which comes with the first load's paint.
  if (desenhou && !barrasMarcadas_) {
    barrasMarcadas_ = true;
    MarcaProximaPintura(P, "quorvex-barras");
    // The room warmed for the pictures that they did not take goes back to
    // the system once they are made.
    QTimer::singleShot(kEsperaDevolveMemoriaMs, this, [] { DevolveMemoriaLivre(); });
  }
  MostraStatus();
  canvasP_->Conclui();
  ferramentas_.MostraCabecalho(estado_.valores.janela, pintura_.controles.txtDados);
  for (int k = 0; k < 3; ++k)
    if (canvasP2_[k] && pintura_.P2[k]) {
      canvasP2_[k]->Conclui();
      P2[k]->update();
    }
  MostraTitulosPaineis();
  P->update();
  // A pane whose custom study still waits for its values is polled by the
  // housekeeping timer until a run clears its reload mark.
  for (const std::string& marca : sinaisGrafico_.marcaRecarga)
    if (!marca.empty() && !TimerTi->isActive()) TimerTi->start();
  if (!timerPlanilhas_->isActive() && !legendas_.planilhas->Ocioso()) timerPlanilhas_->start();
}

// Each shown auxiliary pane gets a picture of its size for the paint to
// draw its study into; a hidden pane gets none (its study still registers
// its signals, over a surface that draws nothing).
void frmGraphic1::PreparaPaineisAuxiliares() {
  for (int k = 0; k < 3; ++k) {
    if (!P2[k]->isVisibleTo(this)) {
      pintura_.P2[k] = nullptr;
      continue;
    }
    const QSize tamanho = P2[k]->size().expandedTo(QSize(1, 1));
    if (imagemP2_[k].size() != tamanho) {
      if (canvasP2_[k]) canvasP2_[k]->Conclui();
      imagemP2_[k] = QImage(tamanho, QImage::Format_RGB32);
      imagemP2_[k].fill(Qt::white);
      if (canvasP2_[k]) canvasP2_[k]->DefineDispositivo(&imagemP2_[k]);
    }
    if (!canvasP2_[k]) canvasP2_[k] = std::make_unique<CanvasQt>(&imagemP2_[k]);
    pintura_.P2[k] = canvasP2_[k].get();
  }
}

bool frmGraphic1::PontoDoPixel(double px, double py, double& x, double& y) const {
  if (!canvasP_ || imagemP_.isNull() || canvasP_->EscalaLargura() == 0 || canvasP_->EscalaAltura() == 0) return false;
  x = canvasP_->EscalaEsquerda() + px * canvasP_->EscalaLargura() / imagemP_.width();
  y = canvasP_->EscalaTopo() + py * canvasP_->EscalaAltura() / imagemP_.height();
  return true;
}

bool frmGraphic1::PixelDoPonto(double x, double y, double& px, double& py) const {
  if (!canvasP_ || imagemP_.isNull() || canvasP_->EscalaLargura() == 0 || canvasP_->EscalaAltura() == 0) return false;
  px = (x - canvasP_->EscalaEsquerda()) * imagemP_.width() / canvasP_->EscalaLargura();
  py = (y - canvasP_->EscalaTopo()) * imagemP_.height() / canvasP_->EscalaAltura();
  return true;
}

// Each auxiliary pane shows the title its painter left, and keeps the
// study's short name in its tag.
void frmGraphic1::MostraTitulosPaineis() {
  for (size_t k = 0; k < 3; ++k) {
    P2[k]->setProperty("Tag", Q(pintura_.controles.tagP2[k]));
    auto* titulo = P2[k]->findChild<QLabel*>(QString("lblTituloP2_%1").arg(k));
    if (!titulo) {
      titulo = new QLabel(P2[k]);
      titulo->setObjectName(QString("lblTituloP2_%1").arg(k));
      titulo->move(6, 3);
    }
    titulo->setText(Q(pintura_.controles.tituloP2[k]));
    // In the chart's text colour, which follows the background (white on black).
    QPalette cores = titulo->palette();
    cores.setColor(QPalette::WindowText, CorQt(pintura_.zqBlack));
    titulo->setPalette(cores);
    titulo->adjustSize();
    titulo->setVisible(!pintura_.controles.tituloP2[k].empty());
  }
}

void frmGraphic1::OrganizaPaineis() {
  EntradaPaineis entrada;
  entrada.largura = static_cast<int>(TwipsDePixels(areaPaineis_->width()));
  entrada.altura = static_cast<int>(TwipsDePixels(height()));
  entrada.alturaInterna = static_cast<int>(TwipsDePixels(areaPaineis_->height()));
  entrada.layout = estado_.cboGraf2;
  entrada.reduzido = estado_.paineisReduzidos;
  entrada.livro = estado_.MostraBook;
  entrada.graficoVisivel = P->isVisibleTo(this);
  const PaineisOrganizados r = qv::OrganizaPaineis(entrada);
  auto aplica = [](QWidget* w, const Retangulo& q) {
    w->setGeometry(PixelsDeTwips(q.Left), PixelsDeTwips(q.Top), PixelsDeTwips(q.Width), PixelsDeTwips(q.Height));
    w->setVisible(q.Visible);
  };
  aplica(P, r.P);
  for (int k = 0; k < 3; ++k) aplica(P2[k], r.P2[k]);
  aplica(fraBook, r.fraBook);
  ColocaBotoesPaineis(r.picFech, r.picReload);
  estado_.visao.h = r.h;
  picVerBook->setProperty("Tag", QString::fromStdString(r.tagVerBook));
  picVerBook->setToolTip(Q(r.dicaVerBook));
  LigaTimerBook(r.timerBook);
}

void frmGraphic1::cboGraf2z_Click() {
  const bool online = SessaoAtual().ModoTeste != "Teste";
  ClicaGraf2z(estado_, S(cboGraf2z->currentText()), online, controles_);
  MostraEstado();
}

void frmGraphic1::EscolheGraficoAuxiliar(const std::string& escolha) {
  cboGraf2z->setCurrentText(Q(escolha));
  cboGraf2z_Click();
}

void frmGraphic1::picVerBook_Click() {
  estado_.MostraBook = picVerBook->property("Tag").toString() != "F";
  OrganizaPaineis();
  MaxMin(0, 0);
}

void frmGraphic1::txtBuscaEstudos_KeyUp() {
  ExecutaComando(registro_, kComandoTeclaBuscaEstudos);
  const auto linhas = BuscaEstudos(S(txtBuscaEstudos->text()), BDEstudos[0] + BDEstudos[1]);
  lstEstudos->clear();
  for (const auto& l : linhas) {
    auto* item = new QListWidgetItem(Q(l.texto), lstEstudos);
    item->setData(Qt::UserRole, static_cast<qlonglong>(l.id));
    item->setForeground(l.vermelha ? QColor(200, 0, 0) : QColor(0, 192, 0));
  }
  const int linhasVisiveis = std::min(static_cast<int>(linhas.size()), kLinhasVisiveisBusca);
  const int alturaLinha = lstEstudos->fontMetrics().height() + 4;
  // As wide as its longest entry, so that no feature's menu path is cut.
  const int barra = static_cast<int>(linhas.size()) > linhasVisiveis
                        ? lstEstudos->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                        : 0;
  const int largura = lstEstudos->sizeHintForColumn(0) + 2 * lstEstudos->frameWidth() + barra + 4;
  lstEstudos->resize(std::max({txtBuscaEstudos->width(), 320, largura}), linhasVisiveis * alturaLinha + 6);
  lstEstudos->move(txtBuscaEstudos->mapToGlobal(QPoint(0, txtBuscaEstudos->height())));
  lstEstudos->setVisible(!txtBuscaEstudos->text().isEmpty());
}

// ---------------------------------------------------------------------------

bool frmGraphic1::eventFilter(QObject* objeto, QEvent* evento) {
  // The chart area is resized by the window's layout after the window
  // itself: its new size is the one the panes are laid out in.
  if (objeto == areaPaineis_ && evento->type() == QEvent::Resize) {
    frmGraphic1_Resize();
    return false;
  }
  if (AbreMenuDoEvento(objeto, evento)) return false;
  if (FiltraAtalho(objeto, evento)) return true;
  if (evento->type() == QEvent::Paint)
    for (int k = 0; k < 3; ++k)
      if (objeto == P2[k] && !imagemP2_[k].isNull() && pintura_.P2[k]) {
        QPainter g(P2[k]);
        g.drawImage(0, 0, imagemP2_[k]);
        return true;
      }
  if (evento->type() == QEvent::Enter && (objeto == tbrFerr || objeto == tbrBotoes)) {
    TimerPeriodo->start();  // off and on: the full second again
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  int ascii = CodigoCaractere(k);
  // The period buttons and the auxiliary panes pass their keys to the
  // window's shortcuts, as the price pane does; their own handling goes on.
  if (std::find(optPeriodo.begin(), optPeriodo.end(), objeto) != optPeriodo.end() ||
      std::find(P2.begin(), P2.end(), objeto) != P2.end()) {
    const int codigo = CodigoTecla(k), mascara = MascaraDaTecla(k);
    if (codigo)
      visao_.teclaFuncao(codigo, (mascara & kMascaraShift) != 0, (mascara & kMascaraAlt) != 0,
                         (mascara & kMascaraCtrl) != 0);
  }
  if (objeto == txtDias && (ascii == kTeclaMais || ascii == kTeclaMenos || ascii == kTeclaEnter)) {
    txtDias_KeyPress(ascii);
    return ascii == 0 || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  }
  if (objeto == txtTicker && ascii) {
    txtTicker_KeyPress(ascii);
    return ascii == kTeclaEnter;
  }
  // The search list never takes the focus (typing goes on in the box): the
  // box's arrows choose its row and Return runs the chosen one.
  if (objeto == txtBuscaEstudos && lstEstudos->isVisible() && lstEstudos->count() > 0) {
    const int linha = lstEstudos->currentRow();
    if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
      const int passo = k->key() == Qt::Key_Down ? 1 : -1;
      lstEstudos->setCurrentRow(std::clamp(linha < 0 ? 0 : linha + passo, 0, lstEstudos->count() - 1));
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && lstEstudos->currentItem()) {
      lstEstudos_DblClick();
      return true;
    }
  }
  if (objeto == cboIntra && ascii == kTeclaEnter) {
    cboIntra_KeyPress(ascii);
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void frmGraphic1::SegundaEtapa() {
  if (segundaEtapaFeita_) return;
  segundaEtapaFeita_ = true;
  show();
  if (slot_ >= 1 && slot_ <= 10) JanGrafAberta()[slot_] = true;
  // A process started for a new window closes its opener's placeholder.
  const std::string& chave = SessaoAtual().ArgJanela;
  if (slot_ == 1 && SessaoAtual().NumJanela > 1 && !chave.empty()) ApagaConfig(kAplicacao, kSecaoTelaAbre, chave);
  // The lists read the window through the process's table, which holds
  // this window only once its construction is over. They fill the ticker
  // box's drop-down, which shows nothing before the window is on the
  // screen: its first paint does not wait for them.
  if (slot_ == 1 && coordenacao_ && preencheSugestoes_)
    AposPrimeiraPintura(this, [this] {
      if (registro_.Servico<GraficosDoProcesso>().Janela(1) != this) return;
      // The lists show this start's load among the recent symbols.
      GravaSugestaoPendente();
      MontaSugestoes(registro_.Servico<ProgramaDoBanco>(), registro_.Servico<JanelaDosServicos>());
    });
  if (coordenacao_) coordenacao_->SegundaEtapa();
  if (pinturaRetida_) pinturaRetida_->FimDaPartida();
  // The window manager adds its frame only once the window is mapped: the
  // window is brought inside its screen's work area again once the frame
  // is known, so that its bottom (the status line) is never off the screen.
  for (int ms : {0, 300, 1000}) QTimer::singleShot(ms, this, [this] { AjustaNaTela(); });
}

void frmGraphic1::LigaCoordenacao() {
  coordenada_ = CriaCoordenada();
  coordenacao_ = new CoordenacaoJanela(this, SessaoAtual().NumJanela, *coordenada_, registro_);
}

void frmGraphic1::closeEvent(QCloseEvent* evento) {
  GravaSugestaoPendente();
  if (coordenacao_ && !coordenacao_->Descarrega()) {
    evento->ignore();
    return;
  }
  evento->accept();
  lstEstudos->hide();
  AvisaPartes(&ParteJanela::Fechando);
  // Unloaded by the connection switch on its way on-line: the launcher's
  // on-line start takes over the process.
  if (menus_.MarcaReconexao()) return;
  if (slot_ == 1) {
    // The main chart window's exit ends the process.
    ApagaBatimento(SessaoAtual().NumJanela);
    FechaDB();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
  }
}

void frmGraphic1::GuardaSuporteAtePintura(std::unique_ptr<SuporteDoPasso> suporte) {
  // Past the hold the bars have been painted: the step ends here.
  if (!pinturaRetida_ || !pinturaRetida_->Retida()) return;
  suporteDaPartida_ = std::move(suporte);
  connect(pinturaRetida_, &PinturaRetida::Soltou, this, [this] { suporteDaPartida_.reset(); });
}

std::unique_ptr<QWidget> ControlesAdiantados(int slot, const Registro& servicos) {
  return std::make_unique<frmGraphic1>(frmGraphic1::SoControles{}, slot, servicos);
}

bool PreparaControlesAdiantados(QWidget& controles) {
  auto* j = qobject_cast<frmGraphic1*>(&controles);
  return j && j->PreparaControles();
}

void PreparaBarraAdiantada(QWidget& controles) {
  if (auto* j = qobject_cast<frmGraphic1*>(&controles)) j->PreparaBarraDeBotoes();
}

void PreparaBotoesPaineisAdiantados(QWidget& controles) {
  if (auto* j = qobject_cast<frmGraphic1*>(&controles)) j->PreparaBotoesPaineisAdiantados();
}

QWidget* PainelPrecoAdiantado(QWidget& controles) {
  auto* j = qobject_cast<frmGraphic1*>(&controles);
  return j ? j->PainelPreco() : nullptr;
}

TabelaGraficos::~TabelaGraficos() {
  for (const QPointer<frmGraphic1>& j : janelas_)
    if (j) j->tabela_ = nullptr;
}

ComandosGrafico* TabelaGraficos::Janela(int i) const { return SeExiste(i); }

ComandosGrafico* TabelaGraficos::DoNumero(int janela) const {
  for (int i = 1; i <= 10; ++i)
    if (frmGraphic1* j = SeExiste(i); j && j->Estado().valores.janela == janela) return j;
  return nullptr;
}

ComandosGrafico* TabelaGraficos::Cria(int i, std::unique_ptr<QWidget> adiantados) {
  if (i < 1 || i > 10) return nullptr;
  std::unique_ptr<frmGraphic1> preparada(qobject_cast<frmGraphic1*>(adiantados.get()));
  if (preparada) adiantados.release();
  if (!janelas_[i]) {
    JanGrafCarregada()[i] = true;
    // The start reads and writes the support database at many of its steps:
    // one connection serves them all, and the start's paint after them.
    auto suporte = std::make_unique<SuporteDoPasso>();
    frmGraphic1* j = nullptr;
    if (preparada && preparada->slot_ == i && !preparada->iniciada_) {
      while (preparada->PreparaControles()) {
      }
      preparada->Inicia();
      j = preparada.release();
    } else {
      j = new frmGraphic1(i, servicos_);
    }
    // The table holds the window once its start is over, as the lists of
    // the second stage expect.
    janelas_[i] = j;
    j->tabela_ = this;
    j->GuardaSuporteAtePintura(std::move(suporte));
  }
  return janelas_[i].data();
}

frmGraphic1* TabelaGraficos::SeExiste(int i) const { return i < 1 || i > 10 ? nullptr : janelas_[i].data(); }

void TabelaGraficos::Solta(int i, const frmGraphic1* janela) {
  if (i >= 1 && i <= 10 && janelas_[i] == janela) janelas_[i] = nullptr;
}

void LigaCoordenacaoJanelas() { CoordenacaoLigada() = true; }

void Grafico1DosServicos::AplicaSugestoes(const Sugestoes& sugestoes) {
  graficos_.SeExiste(1)->AplicaSugestoes(sugestoes);
}

bool Grafico1Consultado::PainelVisivel(int painel) {
  frmGraphic1* j = graficos_.SeExiste(1);
  return j && painel >= 0 && painel <= 2 && j->PainelAuxiliar(painel)->isVisibleTo(j);
}

std::string Grafico1Consultado::SimboloGrafico() {
  frmGraphic1* j = graficos_.SeExiste(1);
  return j ? j->TagTicker : std::string();
}

std::optional<RetanguloTwips> RetanguloJanela1(const GraficosDoProcesso& graficos) {
  const QWidget* j = graficos.JanelaQt(1);
  if (!j) return std::nullopt;
  const QRect r = j->frameGeometry();
  return RetanguloTwips{int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
                        int(TwipsDePixels(r.width()))};
}

void BancoDoGrafico::Espera(int milissegundos) { EsperaComEventos(milissegundos); }

void BancoDoGrafico::EncerraPrograma() { std::exit(EXIT_FAILURE); }

bool BancoDoGrafico::MegaHistMarcado() {
  frmGraphic1* j = graficos_.SeExiste(1);
  return j && j->Estado().megaHist;
}

// The help menu's composite-study entries are not in the menu container
// yet: no caption is known.
std::string Grafico1DosServicos::TituloNewsletter(int /*n*/) { return {}; }

void Grafico1DosServicos::MarcaProgresso(const std::string& passo) {
  ProgressoAbertura(graficos_.Janela(1)->Servicos().Servico<Relogio>(), SessaoAtual().ArgJanela, passo);
}

}  // namespace qv
