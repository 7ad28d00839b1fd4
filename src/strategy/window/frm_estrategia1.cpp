/*
 * Shows the strategy window over a chart and carries the user's choices between controls, model
 * and chart. The page builders bind controls to model state in Ligacoes; a handler changes the
 * model, then DepoisDaRegra carries out what the model asked of the chart and Sincroniza writes
 * the model back to the controls. While that writing goes on sincronizando_ is up, so the signals
 * it sets off are not taken for the user's. Aplica hands the finished strategy to the chart, for
 * the display or for a report. AbreJanelaEstrategia keeps one window for the process, held by
 * Aberta.
 */
#include "strategy/window/frm_estrategia1.h"

#include "strategy/window/aba_aluguel.h"

#include "app/controle_inet.h"
#include "app/programas_auxiliares.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "common/email_alerta.h"
#include "strategy/window/frm_email_alerta.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/pega_url.h"
#include "strategy/window/fonte_contratos_web.h"
#include "strategy/acoes_sinal.h"
#include "strategy/window/juncao_grafico.h"
#include "strategy/window/corrida_janela.h"
#include "strategy/window/aplicacao_estrategia.h"
#include "strategy/definicao_janela.h"
#include "chart/janela/ids_comandos_janela.h"
#include "strategy/corridas/clique_lista.h"
#include "platform/caminhos.h"
#include "platform/texto_qt.h"
#include "platform/comando_registrado.h"
#include <fstream>
#include "strategy/window/relatorio_janela.h"
#include "strategy/robo/frm_econfig.h"
#include "strategy/robo/ordens_robo_marcas.h"
#include "strategy/robo/roteador_do_programa.h"
#include "chart/pintura/parametros_estrategia.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace qv {

namespace {

// Cor holds red in its low byte and blue in its third, the reverse of the usual hex notation.
// 0xC0FFFF gives red 255, green 255, blue 192, a light yellow.
QColor CorQt(Cor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The colours the model gives a control, as a style sheet of its own.
void Pinta(QWidget* w, Cor fundo, Cor texto) {
  // A colour of kSemCor leaves its rule out; with both left out the sheet is empty, which also
  // takes away colours set earlier. Sincroniza calls this for many controls at a time, so an
  // unchanged sheet is not set again and Qt is spared the restyling.
  QString css;
  if (fundo != kSemCor) css += "background-color: " + CorQt(fundo).name() + ";";
  if (texto != kSemCor) css += "color: " + CorQt(texto).name() + ";";
  if (w->styleSheet() != css) w->setStyleSheet(css);
}

// A button takes its caption as stored (Q): Qt shows "&&" as one "&" and
// takes a single "&" for the access key, as the stored captions mean them.
// A label's caption: a label shows every "&", so "&&" is made one and an
// access-key "&" dropped.
QString LegendaRotulo(const std::string& s) {
  // The pair is parked on a control character first, or removing the single "&" would take both of
  // its signs. "Alarme && Robô" becomes "Alarme & Robô", while "&Limpar" would become "Limpar".
  QString t = Q(s);
  t.replace("&&", "\x01");
  t.remove('&');
  t.replace("\x01", "&");
  return t;
}

// The position in this table is the tab's number: the same index picks the colour below, the label
// in lblForm_ and the page in paginas_, so the three must keep one order.
const char* const kAbas[6] = {"Estudos", "Parâmetros", "Alarme && Robô", "Lista de Ativos", "Relat. && Robô",
                              "Alugar Robô"};
const Cor kCoresAbas[6] = {0xC0FFFF, 0xFFFFC0, 0xC0C0FF, 0xC0FFC0, 0xFFC0C0, 0xFFFFFF};

// The one strategy window of the process. The QPointer turns null by itself when the window is
// destroyed, and it is returned by reference so that callers can put a new window in it or let the
// old one go.
QPointer<frmEstrategia1>& Aberta() {
  static QPointer<frmEstrategia1> janela;
  return janela;
}

}  // namespace

// Passes each dialog on to the program's own and then raises the window's flag. When the box
// closes, the strategy window is activated again, and event() uses the flag to tell that return
// from the user's own. Base() gives the dialogs without this mark, for windows that run by
// themselves and for boxes shown after this window has closed.
class frmEstrategia1::DialogosDaJanela : public Dialogos {
 public:
  // mostrou is the window's depoisDeDialogo_, held by reference, so this object must not outlive
  // the window.
  DialogosDaJanela(Dialogos& base, bool& mostrou) : base_(base), mostrou_(mostrou) {}
  Dialogos& Base() { return base_; }
  RespostaMsg Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes, IconeMsg icone,
                       int botaoPadrao) override {
    const RespostaMsg r = base_.Mensagem(texto, titulo, botoes, icone, botaoPadrao);
    mostrou_ = true;
    return r;
  }
  std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                     std::string_view padrao) override {
    auto r = base_.Entrada(pergunta, titulo, padrao);
    mostrou_ = true;
    return r;
  }
  std::string AbreArquivo(std::string_view titulo, std::string_view filtro, std::string_view pasta) override {
    std::string r = base_.AbreArquivo(titulo, filtro, pasta);
    mostrou_ = true;
    return r;
  }
  std::string SalvaArquivo(std::string_view titulo, std::string_view filtro, std::string_view pasta,
                           std::string_view nomeSugerido) override {
    std::string r = base_.SalvaArquivo(titulo, filtro, pasta, nomeSugerido);
    mostrou_ = true;
    return r;
  }

 private:
  Dialogos& base_;
  bool& mostrou_;
};

// The table that ties controls to model state. The pointers own nothing: the controls belong to
// the Qt tree and the state to the model. Sincroniza walks these lists to refresh the window, so a
// control that is missing from them has to refresh itself through an entry in depois.
struct frmEstrategia1::Ligacoes {
  explicit Ligacoes(ServicosBusca busca) : contratos(busca) {}
  struct Texto {
    QLineEdit* w;
    CaixaTexto* t;
    // The rule run when the user leaves the box; it may be empty, in which case the text is just
    // stored.
    std::function<void()> perdeFoco;
  };
  struct Grupo {
    std::vector<QRadioButton*> w;
    GrupoOpcoes* g;
  };
  std::vector<std::pair<QCheckBox*, Caixa*>> caixas;
  std::vector<Texto> textos;
  std::vector<std::pair<QComboBox*, ListaSuspensa*>> listas;
  std::vector<Grupo> grupos;
  std::vector<std::pair<QListWidget*, ListaMarcada*>> marcadas;
  std::vector<std::pair<QDateEdit*, SeletorData*>> datas;
  std::vector<std::function<void()>> depois;  // further controls shown from the model
  QPlainTextEdit* rtbS = nullptr;
  QLineEdit* txtDias = nullptr;
  // Panels and filter buttons are both indexed by the filter's number, 0 to 4, as are painelFiltro
  // and filtroAtivo in the model.
  std::array<QFrame*, 5> paineis{};
  std::array<QPushButton*, 5> botoesFiltro{};
  FonteContratosWeb contratos;
  QListWidget* lvwMLP = nullptr;
};

frmEstrategia1::frmEstrategia1(ComandosGrafico& grafico, bool conjunto, Dialogos& dialogos)
    : QWidget(grafico.JanelaQt(), Qt::Tool),
      grafico_(grafico),
      dialogosJanela_(std::make_unique<DialogosDaJanela>(dialogos, depoisDeDialogo_)),
      dialogos_(*dialogosJanela_),
      ligacoes_(std::make_unique<Ligacoes>(ServicosBusca::Do(grafico.Servicos()))) {
  setObjectName("frmEstrategia1");
  setWindowTitle("Aplicar Estratégia / Robô");
  setAttribute(Qt::WA_DeleteOnClose);
  // The model starts from the strategy the chart now has and works on its own definition. The
  // chart sees the changes when Aplica hands that definition over, so closing the window before
  // then leaves the chart's strategy as it was, apart from requests carried out at once by
  // DepoisDaRegra.
  modelo_ = std::make_unique<ModeloEstrategia>(grafico_.LeEstrategia(), grafico_.LeGraficoDaEstrategia(), dialogos_,
                                               grafico_.Servicos().Servico<Relogio>());
  ModeloEstrategia& m = *modelo_;
  m.Tag1 = 1;
  if (conjunto) m.Tag = "Abre";
  // The model gets the address of a member of ligacoes_, which therefore has to stay in place for
  // as long as the model may ask for contracts.
  m.DefineFonteContratos(&ligacoes_->contratos);
  // The pickers are bounded by this opening's bars, not the previous one's.
  const SerieBarras& s = grafico_.Serie();
  // Bars are counted from 1, so the first is Data(1) and the last Data(n). With no bars neither
  // date is touched.
  if (s.n() > 0) {
    m.DataIni = s.Data(1);
    m.DataFinal = s.Data(s.n());
  }
  corrida_ = new CorridaJanela(*this, grafico_, dialogos_, grafico_.Servicos().Servico<Relogio>());
  MontaPaginas();
  // Buttons that could start a second run are disabled while one is going. The list is read when
  // the signal comes, so buttons added to botoesCorrida_ later are covered as well.
  connect(corrida_, &CorridaJanela::mudou, this, [this](bool emCurso) {
    for (QPushButton* b : botoesCorrida_) b->setEnabled(!emCurso);
  });
  // Typing keeps the model's text current (another rule may read it); leaving
  // the box runs its check.
  for (const Ligacoes::Texto& t : ligacoes_->textos) {
    // The handlers live on after this loop, so they take copies of the pointer and of the rule
    // instead of a reference into the vector.
    CaixaTexto* caixa = t.t;
    const std::function<void()> perde = t.perdeFoco;
    // textEdited comes from the user's typing and not from setText, so a refresh does not write
    // back through here.
    connect(t.w, &QLineEdit::textEdited, this, [caixa](const QString& texto) { caixa->texto = texto.toStdString(); });
    connect(t.w, &QLineEdit::editingFinished, this, [this, caixa, perde, w = t.w] {
      // A refresh that disables or hides the box being edited makes it lose the focus, which ends
      // the editing too. That end is not the user's, and running the rule there would change the
      // model in the middle of Sincroniza.
      if (sincronizando_) return;
      caixa->texto = w->text().toStdString();
      if (perde) perde();
      DepoisDaRegra();
    });
  }
  // Puts out the red of a hovered tab one second after the last mouse move over the tabs, since
  // each move starts the second again. The red is dropped by time because the labels are not
  // watched for the mouse leaving.
  TimerPeriodo = new QTimer(this);
  TimerPeriodo->setInterval(1000);
  connect(TimerPeriodo, &QTimer::timeout, this, [this] {
    TimerPeriodo->stop();
    for (QLabel* l : lblForm_)
      if (l->property("vermelho").toBool()) {
        l->setProperty("vermelho", false);
        Sincroniza();
      }
  });
  // The opening rules run once the controls exist. They may raise requests for the chart, which
  // wait until the DepoisDaRegra at the end of the constructor.
  m.Abre();
  aluguel_->AoCarregar();
  // The opening's message came before the window was shown: its first
  // activation is the user's.
  depoisDeDialogo_ = false;
  DepoisDaRegra();
}

frmEstrategia1::~frmEstrategia1() {
  // A run still going ends here, while the buttons its end re-enables are
  // still there (the children would go only after this window's members).
  delete corrida_;
  // A QObject deleted early leaves its parent's list of children, so Qt does not delete it a
  // second time.
  corrida_ = nullptr;
}

// Lays out the tab labels, the stacked pages and the bottom row of buttons. The page builders also
// fill ligacoes_ and botoesCorrida_, so this has to run before the constructor connects the text
// boxes and before the first Sincroniza.
void frmEstrategia1::MontaPaginas() {
  auto* raiz = new QVBoxLayout(this);
  auto* abas = new QHBoxLayout;
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(LegendaRotulo(kAbas[i]), this);
    l->setObjectName(QString("lblForm%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    // Without tracking Qt sends move events only while a button is held, and the hover colour
    // would not show.
    l->setMouseTracking(true);
    // Labels have no click signal; eventFilter turns the mouse release over one into a change of
    // tab.
    l->installEventFilter(this);
    l->setMargin(3);
    abas->addWidget(l);
    lblForm_.push_back(l);
  }
  // The help link of the window.
  auto* lblInt = new QPushButton("?", this);
  lblInt->setObjectName("lblInt");
  lblInt->setFlat(true);
  lblInt->setFixedWidth(24);
  connect(lblInt, &QPushButton::clicked, this,
          [] { ExecutaShell(SitePrincipal() + "/ajuda/ajuda.asp?id=6", "Open", "0", 1); });
  abas->addWidget(lblInt);
  raiz->addLayout(abas);
  paginas_ = new QStackedWidget(this);
  // Pages are shown by position, as Sincroniza passes SelecionadoTab() straight to
  // setCurrentIndex. They must be added in the order of kAbas, with the rental page last at index
  // 5.
  paginas_->addWidget(PaginaEstudos());
  paginas_->addWidget(PaginaParametros());
  paginas_->addWidget(PaginaAlarmes());
  paginas_->addWidget(PaginaListas());
  paginas_->addWidget(PaginaRelatorios());
  // The rental page gets a callback to Sincroniza, so that it can have the other controls redrawn
  // after changing the model by itself.
  aluguel_ = new AbaAluguel(*modelo_, grafico_, dialogos_, [this] { Sincroniza(); });
  paginas_->addWidget(aluguel_);
  for (int i = 0; i < paginas_->count(); ++i) {
    // A plain widget leaves its background to its parent; with auto fill on it paints the
    // palette's Window colour set below.
    paginas_->widget(i)->setAutoFillBackground(true);
    QPalette p = paginas_->widget(i)->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    paginas_->widget(i)->setPalette(p);
  }
  // The frame's lines above and below the pages, shown while the window is
  // expanded.
  auto linhaFrame = [&](const char* nome) {
    auto* l = new QFrame(this);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
  };
  QFrame* lnS = linhaFrame("lnS");
  QFrame* lnS2 = linhaFrame("lnS2");
  raiz->addWidget(lnS);
  raiz->addWidget(paginas_, 1);
  raiz->addWidget(lnS2);
  auto* botoes = new QHBoxLayout;
  // Makes a bottom button that calls a method of the window. With a null acao it is left
  // unconnected, for a caller whose target is another object.
  auto botao = [&](const char* nome, const char* legenda, void (frmEstrategia1::*acao)()) {
    auto* b = new QPushButton(legenda, this);
    b->setObjectName(nome);
    if (acao) connect(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
    botoes->addWidget(b);
    return b;
  };
  // This button works through corrida_, so it is connected by hand, and it joins the buttons that
  // are off during a run.
  botoesCorrida_.push_back(botao("cmdStratZUZ", "&Calibrar (ZUZ)", nullptr));
  connect(botoesCorrida_.back(), &QPushButton::clicked, this, [this] { corrida_->PreparaOtimizacao(); });
  botao("cmdGraf", "Ver no &Gráfico", &frmEstrategia1::cmdGraf_Click);
  botao("cmdRel", "Ver &Relatório", &frmEstrategia1::cmdRel_Click);
  botao("cmdLimpar", "&Limpar", &frmEstrategia1::cmdLimpar_Click);
  // Collapse and expand: one of the two shows at a time.
  auto recolhe = [&](const char* nome, const char* legenda, void (ModeloEstrategia::*acao)()) {
    auto* b = new QPushButton(legenda, this);
    b->setObjectName(nome);
    b->setFixedWidth(32);
    // The model method changes expandida and may ask for centring; DepoisDaRegra then swaps the
    // two buttons and moves the window.
    connect(b, &QPushButton::clicked, this, [this, acao] {
      ((*modelo_).*acao)();
      DepoisDaRegra();
    });
    botoes->addWidget(b);
    return b;
  };
  QPushButton* cmdFecha = recolhe("cmdFecha", "\u25B2", &ModeloEstrategia::cmdFecha_Click);
  QPushButton* cmdAbre = recolhe("cmdAbre", "\u25BC", &ModeloEstrategia::cmdAbre_Click);
  ligacoes_->depois.push_back([this, lnS, lnS2, cmdFecha, cmdAbre] {
    const bool e = modelo_->expandida;
    lnS->setVisible(e);
    lnS2->setVisible(e);
    cmdFecha->setVisible(e);
    cmdAbre->setVisible(!e);
  });
  raiz->addLayout(botoes);
}

// ---------------------------------------------------------------------------
// Building the pages: each control named as the window's code names it, and
// bound to the model's state.

namespace {

// Builds a check box bound to a model box. The toggle goes through ModeloEstrategia::Marca instead
// of setting marcado here, so that the rules hanging on the box run; the refresh afterwards shows
// what those rules changed in other controls.
struct Montador {
  frmEstrategia1* janela;
  ModeloEstrategia& m;
  bool& sincronizando;

  QCheckBox* Caixa_(std::vector<std::pair<QCheckBox*, Caixa*>>& v, const QString& nome, Caixa& c) {
    auto* w = new QCheckBox(Q(c.legenda));
    w->setObjectName(nome);
    v.push_back({w, &c});
    // The builder lives only while the page is built: the handler keeps
    // what outlives it.
    ModeloEstrategia* modelo = &m;
    // The address of the flag is kept, not its value, because the handler needs the state at the
    // moment of the toggle.
    bool* guarda = &sincronizando;
    frmEstrategia1* j = janela;
    // c refers to a box inside the model, so the reference holds after this method returns, for as
    // long as the model lives.
    QObject::connect(w, &QCheckBox::toggled, janela, [j, modelo, guarda, &c](bool marcado) {
      if (*guarda) return;
      modelo->Marca(c, marcado);
      j->DepoisDaRegraPublica();
    });
    return w;
  }
};

}  // namespace

// Builds the page of studies: buy choices in the left column and sell choices in the right, then
// the trigger and operation options. Nothing is filled in here beyond captions, as the first
// Sincroniza brings ticks, items and colours.
QWidget* frmEstrategia1::PaginaEstudos() {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  auto* pagina = new QFrame;
  pagina->setObjectName("fraS0");
  auto* g = new QGridLayout(pagina);
  Montador mt{this, m, sincronizando_};
  g->addWidget(new QLabel("Compra"), 0, 0);
  g->addWidget(new QLabel("Venda"), 0, 1);
  for (int k = 0; k < 4; ++k) {
    g->addWidget(mt.Caixa_(L.caixas, QString("chkCEst%1").arg(k), m.chkCEst[static_cast<size_t>(k)]), k + 1, 0);
    g->addWidget(mt.Caixa_(L.caixas, QString("chkVEst%1").arg(k), m.chkVEst[static_cast<size_t>(k)]), k + 1, 1);
  }
  // With comRegra the selection is sent to the model and its rules run. Without it the list is
  // show-only, written by Sincroniza and never read back.
  auto lista = [&](const char* nome, ListaSuspensa& l, bool comRegra) {
    auto* w = new QComboBox;
    w->setObjectName(nome);
    L.listas.push_back({w, &l});
    if (comRegra)
      connect(w, &QComboBox::currentIndexChanged, this, [this, &l](int i) {
        if (sincronizando_) return;
        modelo_->Seleciona(l, i);
        DepoisDaRegra();
      });
    return w;
  };
  auto* lblCompra = new QLabel("Marcar Compra:");
  lblCompra->setObjectName("lblCompra");
  auto* lblVenda = new QLabel("Marcar Venda:");
  lblVenda->setObjectName("lblVenda");
  g->addWidget(lblCompra, 5, 0);
  g->addWidget(lista("cboCEst", m.cboCEst, true), 6, 0);
  g->addWidget(lblVenda, 5, 1);
  auto* cboVEst = lista("cboVEst", m.cboVEst, false);
  // The drop-down lists are wider than their boxes, so long study names show.
  for (QComboBox* c : {L.listas[0].first, cboVEst}) c->view()->setMinimumWidth(200);
  // Stays disabled for good: Sincroniza leaves this list out when it sets the others enabled or
  // not.
  cboVEst->setEnabled(false);
  g->addWidget(cboVEst, 6, 1);
  L.depois.push_back([this, lblCompra, lblVenda] {
    Pinta(lblCompra, kSemCor, modelo_->lblCompraCor);
    Pinta(lblVenda, kSemCor, modelo_->lblVendaCor);
  });

  // Builds one radio button for each caption of the group and puts them into a layout in order, so
  // that the position k is the option's number in the model.
  auto grupo = [&](QBoxLayout* lay, const char* nome, GrupoOpcoes& grp) {
    Ligacoes::Grupo lg{{}, &grp};
    for (size_t k = 0; k < grp.legendas.size(); ++k) {
      auto* r = new QRadioButton(Q(grp.legendas[k]));
      r->setObjectName(QString("%1%2").arg(nome).arg(k));
      // The model decides which option is on. A group that is exclusive by itself refuses to
      // uncheck its checked button, so Sincroniza could not show a group with nothing selected.
      r->setAutoExclusive(false);
      lay->addWidget(r);
      lg.w.push_back(r);
      connect(r, &QRadioButton::toggled, this, [this, &grp, k](bool marcado) {
        // Clicking the option that is already on turns it off in Qt and arrives here with marcado
        // false. The model still has it selected, so Sincroniza puts the mark back. During a
        // refresh both kinds of signal are dropped.
        if (sincronizando_ || !marcado) {
          if (!sincronizando_) Sincroniza();
          return;
        }
        modelo_->Seleciona(grp, static_cast<int>(k));
        DepoisDaRegra();
      });
    }
    L.grupos.push_back(lg);
  };
  auto* lDISP = new QLabel("Escolha um estudo para a estratégia:");
  lDISP->setObjectName("lDISP");
  g->addWidget(lDISP, 7, 0, 1, 2);
  auto* fraDISP = new QGroupBox;
  fraDISP->setObjectName("fraDISP");
  auto* ld = new QVBoxLayout(fraDISP);
  grupo(ld, "optDisparo", m.optDisparo);
  auto* picCad = new QLabel("Disparo definido pelo estudo");
  picCad->setObjectName("picCad");
  ld->addWidget(picCad);
  g->addWidget(fraDISP, 8, 0, 1, 2);
  // Colour, visibility and enabling of the frame are not covered by the general lists, so they are
  // refreshed here after each rule.
  L.depois.push_back([this, fraDISP, picCad] {
    fraDISP->setEnabled(modelo_->fraDISPHabilitado);
    Pinta(fraDISP, modelo_->fraDISPCor, kSemCor);
    picCad->setVisible(modelo_->picCadVisivel);
  });
  auto* Frame1 = new QGroupBox;
  Frame1->setObjectName("Frame1");
  auto* lo = new QHBoxLayout(Frame1);
  grupo(lo, "optOper", m.optOper);
  g->addWidget(Frame1, 9, 0, 1, 2);
  auto* linha = new QHBoxLayout;
  linha->addWidget(mt.Caixa_(L.caixas, "chkAtenue", m.chkAtenue));
  auto* txtAtenue = new QLineEdit;
  txtAtenue->setObjectName("txtAtenue");
  L.textos.push_back({txtAtenue, &m.txtAtenue, [this] { modelo_->txtAtenue_LostFocus(); }});
  linha->addWidget(txtAtenue);
  g->addLayout(linha, 10, 0, 1, 2);
  g->setRowStretch(11, 1);
  return pagina;
}

// Builds the page of costs, stops, daily limits, date range and day trade. Rows are counted in r
// as they are added, so a new row shifts those below it without renumbering.
QWidget* frmEstrategia1::PaginaParametros() {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  auto* pagina = new QFrame;
  pagina->setObjectName("fraS1");
  auto* g = new QGridLayout(pagina);
  Montador mt{this, m, sincronizando_};
  // perde is the rule for leaving the box; it is connected later in the constructor, together with
  // the text boxes of the other pages.
  auto texto = [&](const char* nome, CaixaTexto& t, std::function<void()> perde) {
    auto* w = new QLineEdit;
    w->setObjectName(nome);
    w->setMaximumWidth(90);
    L.textos.push_back({w, &t, std::move(perde)});
    return w;
  };
  // Unlike the lists on the study page, the index is written straight into the model and the named
  // rule runs after it. The rule must come second, as it reads the choice from the model. With an
  // empty perde the index is just stored.
  auto lista = [&](const char* nome, ListaSuspensa& l, std::function<void()> perde) {
    auto* w = new QComboBox;
    w->setObjectName(nome);
    L.listas.push_back({w, &l});
    connect(w, &QComboBox::currentIndexChanged, this, [this, &l, perde](int i) {
      if (sincronizando_) return;
      l.indice = i;
      if (perde) perde();
      DepoisDaRegra();
    });
    return w;
  };
  int r = 0;
  g->addWidget(mt.Caixa_(L.caixas, "chkCorret", m.chkCorret), r, 0, 1, 2);
  g->addWidget(new QLabel("Fixo (R$):"), r, 2);
  g->addWidget(texto("txtFixo", m.txtFixo, [this] { modelo_->txtFixo_LostFocus(); }), r, 3);
  g->addWidget(new QLabel("+ (%):"), r, 4);
  g->addWidget(texto("txtPercent", m.txtPercent, [this] { modelo_->txtPercent_LostFocus(); }), r, 5);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkStop", m.chkStop), r, 0);
  // Makes the radio buttons but leaves placing them to the caller, who needs them in separate rows
  // between other controls. The handler works as on the study page: choosing goes to the model,
  // and unchecking is undone by Sincroniza.
  auto grupo = [&](const char* nome, GrupoOpcoes& grp) {
    Ligacoes::Grupo lg{{}, &grp};
    for (size_t k = 0; k < grp.legendas.size(); ++k) {
      auto* rb = new QRadioButton(Q(grp.legendas[k]));
      rb->setObjectName(QString("%1%2").arg(nome).arg(k));
      rb->setAutoExclusive(false);
      lg.w.push_back(rb);
      connect(rb, &QRadioButton::toggled, this, [this, &grp, k](bool marcado) {
        if (sincronizando_) return;
        if (marcado) {
          modelo_->Seleciona(grp, static_cast<int>(k));
          DepoisDaRegra();
        } else {
          Sincroniza();
        }
      });
    }
    L.grupos.push_back(lg);
    return lg.w;
  };
  // The lines below use optStop up to index 3 and optPR up to index 1, so the model has to give at
  // least four captions to the first group and two to the second.
  const auto optStop = grupo("optStop", m.optStop);
  const auto optPR = grupo("optPR", m.optPR);
  // The third kind of stop has no place on the page: kept hidden, owned by the window.
  optStop[2]->setParent(this);
  optStop[2]->setVisible(false);
  g->addWidget(optStop[3], r, 1);
  // The number at the end of the name, the index in the model and the argument of
  // txtStop_LostFocus go together: box 0 with text 0 here, and box 1 with text 1 on the next row.
  // The third text has no tick box beside it.
  g->addWidget(mt.Caixa_(L.caixas, "chkLG0", m.chkLG[0]), r, 2);
  g->addWidget(texto("txtStop0", m.txtStop0, [this] { modelo_->txtStop_LostFocus(0); }), r, 3);
  g->addWidget(optPR[0], r, 4);
  ++r;
  g->addWidget(optStop[0], r, 0, 1, 2);
  g->addWidget(mt.Caixa_(L.caixas, "chkLG1", m.chkLG[1]), r, 2);
  g->addWidget(texto("txtStop1", m.txtStop1, [this] { modelo_->txtStop_LostFocus(1); }), r, 3);
  g->addWidget(optPR[1], r, 4);
  ++r;
  g->addWidget(optStop[1], r, 0, 1, 2);
  g->addWidget(texto("txtStop2", m.txtStop2, [this] { modelo_->txtStop_LostFocus(2); }), r, 3);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkUnico", m.chkUnico), r, 0, 1, 4);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkStopBarras", m.chkStopBarras), r, 0, 1, 3);
  g->addWidget(lista("cboStopBarras", m.cboStopBarras, [this] { modelo_->cboStopBarras_LostFocus(); }), r, 3);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkOperDia", m.chkOperDia), r, 0, 1, 3);
  g->addWidget(lista("cboOperDia", m.cboOperDia, [this] { modelo_->cboOperDia_LostFocus(); }), r, 3);
  ++r;
  // Index 1 stands to the left of index 0. What ties the tick, the text and the rule together is
  // the index, not the place on the page.
  g->addWidget(mt.Caixa_(L.caixas, "chkSLGDiario1", m.chkSLGDiario[1]), r, 0);
  g->addWidget(texto("txtStopDiario1", m.txtStopDiario1, [this] { modelo_->txtStopDiario_LostFocus(1); }), r, 1);
  g->addWidget(mt.Caixa_(L.caixas, "chkSLGDiario0", m.chkSLGDiario[0]), r, 2);
  g->addWidget(texto("txtStopDiario0", m.txtStopDiario0, [this] { modelo_->txtStopDiario_LostFocus(0); }), r, 3);
  ++r;
  // Builds a date box bound to a model date. muda is called on the model after the new date has
  // been stored, so the rule sees the date just chosen.
  auto data = [&](const char* nome, SeletorData& s, void (ModeloEstrategia::*muda)()) {
    auto* w = new QDateEdit;
    w->setObjectName(nome);
    w->setDisplayFormat("dd/MM/yyyy");
    w->setCalendarPopup(true);
    L.datas.push_back({w, &s});
    connect(w, &QDateEdit::dateChanged, this, [this, &s, muda](const QDate& d) {
      if (sincronizando_) return;
      // The model keeps the date as year, month, day without separators: 5 March 2024 shows as
      // 05/03/2024 and is kept as 20240305. Sincroniza reads the same format back, so both places
      // must change together.
      s.amd = d.toString("yyyyMMdd").toStdString();
      ((*modelo_).*muda)();
      DepoisDaRegra();
    });
    return w;
  };
  g->addWidget(mt.Caixa_(L.caixas, "chkData", m.chkData), r, 0, 1, 2);
  g->addWidget(data("dtpData", m.dtpData, &ModeloEstrategia::dtpData_Change), r, 2, 1, 2);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkDataF", m.chkDataF), r, 0, 1, 2);
  g->addWidget(data("dtpDataF", m.dtpDataF, &ModeloEstrategia::dtpDataF_Change), r, 2, 1, 2);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkBuscarHMax", m.chkBuscarHMax), r, 0, 1, 4);
  ++r;
  g->addWidget(mt.Caixa_(L.caixas, "chkDayTrade", m.chkDayTrade), r, 0, 1, 2);
  // No rule follows this choice, so the handler stores the index and refreshes.
  g->addWidget(lista("cboDT", m.cboDT, nullptr), r, 2, 1, 3);
  // The empty row after the last one takes the spare height and keeps the controls together at the
  // top.
  g->setRowStretch(r + 1, 1);
  return pagina;
}

// Builds the page of sounds, robot orders and alert e-mails, with the editor of the message text
// at the bottom. The editor stays hidden until the model asks for it through fraEmailVisivel.
QWidget* frmEstrategia1::PaginaAlarmes() {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  auto* pagina = new QFrame;
  pagina->setObjectName("fraS2");
  auto* g = new QGridLayout(pagina);
  Montador mt{this, m, sincronizando_};
  g->addWidget(mt.Caixa_(L.caixas, "chkAlarme", m.chkAlarme), 0, 0, 1, 2);
  // Side 0 and side 1 have the same four controls; k goes to the model as the side in
  // cmdProc_Click and as the index into txtSom.
  for (int k = 0; k < 2; ++k) {
    g->addWidget(mt.Caixa_(L.caixas, QString("chkCV%1").arg(k), m.chkCV[static_cast<size_t>(k)]), k + 1, 0);
    auto* som = new QLineEdit;
    som->setObjectName(QString("txtSom%1").arg(k));
    // No rule on leaving: the path is stored as typed, and the refresh follows all the same.
    L.textos.push_back({som, &m.txtSom[static_cast<size_t>(k)], nullptr});
    g->addWidget(som, k + 1, 1);
    auto* proc = new QPushButton("...");
    proc->setObjectName(QString("cmdProc%1").arg(k));
    connect(proc, &QPushButton::clicked, this, [this, k] {
      modelo_->cmdProc_Click(k);
      DepoisDaRegra();
    });
    g->addWidget(proc, k + 1, 2);
    auto* teste = new QPushButton("Testar");
    teste->setObjectName(QString("cmdTeste%1").arg(k));
    connect(teste, &QPushButton::clicked, this, [this, k] {
      // The path comes from the model, which textEdited keeps current, so a name still being typed
      // is tested without leaving its box.
      grafico_.Servicos().Servico<ProgramaDoSinal>().TocaSom(modelo_->txtSom[static_cast<size_t>(k)].texto);
    });
    g->addWidget(teste, k + 1, 3);
    L.depois.push_back([this, proc, teste] {
      proc->setEnabled(modelo_->somHabilitado);
      teste->setEnabled(modelo_->somHabilitado);
    });
  }
  g->addWidget(mt.Caixa_(L.caixas, "chkOrd", m.chkOrd), 3, 0, 1, 2);
  auto* cmdConfig = new QPushButton("Config (ZUZ)");
  cmdConfig->setObjectName("cmdConfig");
  connect(cmdConfig, &QPushButton::clicked, this, [this] {
    modelo_->cmdConfig_Click();
    // Lowered before DepoisDaRegra, which may open the robot's configuration and afterwards untick
    // chkOrd through Marca.
    modelo_->IgnoraEventos = false;
    DepoisDaRegra();
  });
  L.depois.push_back([this, cmdConfig] { cmdConfig->setEnabled(modelo_->cmdConfigHabilitado); });
  g->addWidget(cmdConfig, 3, 2, 1, 2);
  g->addWidget(mt.Caixa_(L.caixas, "chkEmail", m.chkEmail), 4, 0, 1, 2);
  auto* cmdServidor = new QPushButton("Servidor de E-mail...");
  cmdServidor->setObjectName("cmdEmailServidor");
  connect(cmdServidor, &QPushButton::clicked, this, [this] {
    // Modal and on the stack: exec returns when it is closed, and it takes nothing from the model.
    // Its messages go through dialogos_, so closing one of them raises the flag that event() looks
    // at.
    frmEmailAlerta d(dialogos_, this);
    d.exec();
  });
  g->addWidget(cmdServidor, 4, 2, 1, 2);
  g->addWidget(mt.Caixa_(L.caixas, "chkCEmail", m.chkCEmail), 5, 0);
  auto* txtCEmail = new QLineEdit;
  txtCEmail->setObjectName("txtCEmail");
  L.textos.push_back({txtCEmail, &m.txtCEmail, [this] { modelo_->txtEmail_LostFocus(true); }});
  g->addWidget(txtCEmail, 5, 1, 1, 3);
  g->addWidget(mt.Caixa_(L.caixas, "chkVEmail", m.chkVEmail), 6, 0);
  auto* txtVEmail = new QLineEdit;
  txtVEmail->setObjectName("txtVEmail");
  L.textos.push_back({txtVEmail, &m.txtVEmail, [this] { modelo_->txtEmail_LostFocus(false); }});
  g->addWidget(txtVEmail, 6, 1, 1, 3);
  // Side 0 is the buy and side 1 the sell, so 5 + lado puts the buttons on rows 5 and 6, beside
  // the address box of the same side.
  for (int lado = 0; lado < 2; ++lado) {
    const bool compra = lado == 0;
    auto* texto = new QPushButton("Texto");
    texto->setObjectName(compra ? "cmdCTexto" : "cmdVTexto");
    connect(texto, &QPushButton::clicked, this, [this, compra] {
      modelo_->cmdTexto_Click(compra);
      DepoisDaRegra();
    });
    auto* teste = new QPushButton("Testar");
    teste->setObjectName(compra ? "cmdCEmailTeste" : "cmdVEmailTeste");
    connect(teste, &QPushButton::clicked, this, [this, compra] { EmailTeste(compra); });
    g->addWidget(texto, 5 + lado, 4);
    g->addWidget(teste, 5 + lado, 5);
    L.depois.push_back([this, texto, teste] {
      texto->setEnabled(modelo_->emailHabilitado);
      teste->setEnabled(modelo_->emailHabilitado);
    });
  }
  // The alert-text editor.
  auto* fraEmail = new QGroupBox("Digite o Texto do E-mail (250 caract.)");
  fraEmail->setObjectName("fraEmail");
  auto* fe = new QGridLayout(fraEmail);
  auto* editor = new QPlainTextEdit;
  editor->setObjectName("txtEmailTXT");
  auto* lblCaract = new QLabel("250");
  lblCaract->setObjectName("lblCaract");
  auto* ok = new QPushButton("OK");
  ok->setObjectName("cmdEmailOK");
  auto* fechar = new QPushButton("Fechar");
  fechar->setObjectName("cmdEmailFechar");
  fe->addWidget(editor, 0, 0, 1, 3);
  fe->addWidget(lblCaract, 1, 0);
  fe->addWidget(ok, 1, 1);
  fe->addWidget(fechar, 1, 2);
  connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
    if (sincronizando_) return;
    QString t = editor->toPlainText();
    // The editor takes at most 250 characters, a line break counting two.
    modelo_->txtEmailTXT = t.replace("\n", "\r\n").toStdString();
    // The model is given the text first and then asked how much room is left. While the count is
    // negative one character at a time is cut from the end and the model told again. With 248
    // letters and one line break the text stands at 250; one letter more makes it -1, and a single
    // cut brings it back to 0.
    if (modelo_->CaracteresRestantes() < 0) {
      QString corte = editor->toPlainText();
      // The test for an empty text ends the loop even if the count should stay negative.
      while (!corte.isEmpty() && modelo_->CaracteresRestantes() < 0) {
        corte.chop(1);
        modelo_->txtEmailTXT = QString(corte).replace("\n", "\r\n").toStdString();
      }
      // setPlainText sends textChanged again; with the flag up that inner call returns at once.
      // The cursor is sent to the end, as replacing the text puts it at the start.
      sincronizando_ = true;
      editor->setPlainText(corte);
      editor->moveCursor(QTextCursor::End);
      sincronizando_ = false;
    }
    DepoisDaRegra();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    modelo_->cmdEmailOK_Click();
    DepoisDaRegra();
  });
  connect(fechar, &QPushButton::clicked, this, [this] {
    modelo_->cmdEmailFechar_Click();
    DepoisDaRegra();
  });
  L.depois.push_back([this, fraEmail, editor, lblCaract] {
    // The text is loaded when the frame goes from hidden to shown, and not on the refreshes in
    // between, which would move the cursor at each key. isVisible is also false while another tab
    // is in front, so it can be loaded again then; typing has kept txtEmailTXT current, so the
    // same text comes back.
    const bool abrindo = modelo_->fraEmailVisivel && !fraEmail->isVisible();
    fraEmail->setVisible(modelo_->fraEmailVisivel);
    if (abrindo) {
      // Qt's editor breaks lines with a single LF, so the CR LF pairs of the model are reduced
      // here and restored in the textChanged handler. The signal this sets off is ignored, because
      // depois runs inside Sincroniza.
      editor->setPlainText(Q(modelo_->txtEmailTXT).replace("\r\n", "\n"));
      editor->setFocus();
    }
    const int resta = modelo_->CaracteresRestantes();
    lblCaract->setText(QString::number(resta));
    // White on grey while there is room, zero included; a light red, 0x8080FF with red in the low
    // byte, once the count is below zero.
    Pinta(lblCaract, 0x808080, resta >= 0 ? 0xFFFFFF : 0x8080FF);
  });
  fraEmail->setVisible(false);
  g->addWidget(fraEmail, 7, 0, 1, 6);
  g->setRowStretch(8, 1);
  return pagina;
}

// Builds the page of asset lists: the choice of list, its text in an editor and the buttons that
// save, delete, generate or search. The editor is not among the text bindings, as its line breaks
// need converting; Sincroniza writes it and eventFilter reads it.
QWidget* frmEstrategia1::PaginaListas() {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  auto* pagina = new QFrame;
  pagina->setObjectName("fraS3");
  auto* v = new QVBoxLayout(pagina);
  auto* cbo = new QComboBox;
  cbo->setObjectName("cboPadrao");
  cbo->view()->setMinimumWidth(300);
  cbo->setMaxVisibleItems(15);
  L.listas.push_back({cbo, &m.cboPadrao});
  connect(cbo, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (sincronizando_) return;
    modelo_->Seleciona(modelo_->cboPadrao, i);
    DepoisDaRegra();
  });
  v->addWidget(cbo);
  v->addWidget(new QLabel("Ativos a pesquisar:"));
  auto* rtbS = new QPlainTextEdit;
  rtbS->setObjectName("rtbS");
  // Two filters are needed: the editor itself gets the loss of focus, while the mouse events go to
  // its viewport.
  rtbS->installEventFilter(this);
  rtbS->viewport()->installEventFilter(this);
  L.rtbS = rtbS;
  v->addWidget(rtbS, 1);
  auto* linha = new QHBoxLayout;
  // Each of these buttons runs one model method and then the refresh. They do not start a run, so
  // they are not added to botoesCorrida_.
  auto botao = [&](const char* nome, const QString& legenda, void (ModeloEstrategia::*acao)()) {
    auto* b = new QPushButton(legenda);
    b->setObjectName(nome);
    connect(b, &QPushButton::clicked, this, [this, acao] {
      ((*modelo_).*acao)();
      DepoisDaRegra();
    });
    linha->addWidget(b);
    return b;
  };
  // Made without a caption, as the model words this button according to its state; the entry in
  // depois fills it in.
  auto* cmdSR = botao("cmdSR", "", &ModeloEstrategia::cmdSR_Click);
  auto* lstApaga = botao("lstApaga", "Apagar", &ModeloEstrategia::lstApaga_Click);
  botao("cmdGera", "Gerar Lista Mensal para o Ativo atual", &ModeloEstrategia::cmdGera_Click);
  auto* cmdBusca = new QPushButton;
  cmdBusca->setObjectName("cmdBusca");
  // Goes to the window's method, not to the model's, because the same button either searches or
  // saves, depending on its caption.
  connect(cmdBusca, &QPushButton::clicked, this, [this] { cmdBusca_Click(); });
  linha->addWidget(cmdBusca);
  botoesCorrida_.push_back(cmdBusca);
  auto* Command1 = new QPushButton("&Procurar e Calibrar (ZUZ)");
  Command1->setObjectName("Command1");
  connect(Command1, &QPushButton::clicked, this, [this] {
    // The true is what sets this search apart from the calibration button at the bottom of the
    // window, which calls the same method without it.
    corrida_->PreparaOtimizacao(true);
    DepoisDaRegra();
  });
  linha->addWidget(Command1);
  botoesCorrida_.push_back(Command1);
  L.depois.push_back([this, cmdBusca] { cmdBusca->setText(Q(modelo_->cmdBuscaLegenda)); });
  L.depois.push_back([this, cmdSR, lstApaga] {
    cmdSR->setText(Q(modelo_->cmdSRLegenda));
    lstApaga->setVisible(modelo_->lstApagaVisivel);
    ligacoes_->rtbS->setReadOnly(modelo_->rtbSTravado);
  });
  v->addLayout(linha);
  // The search depth, kept for the list search, which reads nothing of it
  // but stores it: the box and its labels are never shown.
  auto* fraDias = new QWidget;
  fraDias->setObjectName("fraDias");
  auto* profundidade = new QHBoxLayout(fraDias);
  profundidade->setContentsMargins(0, 0, 0, 0);
  profundidade->addWidget(new QLabel("Procurar nos últimos "));
  auto* txtDias = new QLineEdit;
  txtDias->setObjectName("txtDias");
  txtDias->setFixedWidth(60);
  txtDias->installEventFilter(this);
  // Bound like the other texts although hidden, so that the value in the model and the one in the
  // box stay equal.
  L.textos.push_back({txtDias, &m.txtDias, [this] { modelo_->txtDias_LostFocus(); }});
  L.txtDias = txtDias;
  profundidade->addWidget(txtDias);
  profundidade->addWidget(new QLabel("pregões."));
  profundidade->addStretch();
  fraDias->setVisible(false);
  v->addWidget(fraDias);
  return pagina;
}

// Puts the report page together from its parts: capital, switches and contracts on the left, the
// column of filter buttons in the middle, and the filter panels on the right.
QWidget* frmEstrategia1::PaginaRelatorios() {
  auto* pagina = new QFrame;
  pagina->setObjectName("fraS4");
  auto* h = new QHBoxLayout(pagina);
  auto* esquerda = new QGridLayout;
  ColunaRelatorios(esquerda);
  QGroupBox* fraDMA = QuadroMLP();
  fraDMA->setVisible(false);
  esquerda->addWidget(fraDMA, 8, 0, 1, 3);
  esquerda->setRowStretch(9, 1);
  h->addLayout(esquerda, 1);

  auto* direita = new QVBoxLayout;
  auto* colunaBotoes = new QVBoxLayout;
  FiltrosRelatorios(colunaBotoes, direita);
  colunaBotoes->addStretch();
  h->addLayout(colunaBotoes);
  h->addLayout(direita, 1);
  return pagina;
}

// The report's capital and lot, its switches and the grid run's fields.
void frmEstrategia1::ColunaRelatorios(QGridLayout* esquerda) {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  Montador mt{this, m, sincronizando_};
  auto* nota = new QLabel(
      "Digite o valor em R$ que será usado como aplicação inicial e o lote que será usado nas suas estratégias e "
      "simulações (vale apenas em relatórios):");
  nota->setWordWrap(true);
  esquerda->addWidget(nota, 0, 0, 1, 3);
  esquerda->addWidget(new QLabel("R$:"), 1, 0);
  auto* txtAplica = new QLineEdit;
  txtAplica->setObjectName("txtAplica");
  L.textos.push_back({txtAplica, &m.txtAplica, [this] { modelo_->txtAplica_LostFocus(); }});
  esquerda->addWidget(txtAplica, 1, 1);
  esquerda->addWidget(new QLabel("Lote Fixo:"), 2, 0);
  auto* txtLote = new QLineEdit;
  txtLote->setObjectName("txtLote");
  L.textos.push_back({txtLote, &m.txtLote, [this] { modelo_->txtLote_LostFocus(); }});
  esquerda->addWidget(txtLote, 2, 1);
  auto* lblLote = new QLabel;
  lblLote->setObjectName("lblLote");
  esquerda->addWidget(lblLote, 2, 2);
  auto* lblFator = new QLabel;
  lblFator->setObjectName("lblFator");
  esquerda->addWidget(lblFator, 3, 2);
  // These two labels are worked out by the model from other fields, so they are read again after
  // each rule.
  L.depois.push_back([this, lblLote, lblFator] {
    lblLote->setText(Q(modelo_->lblLote));
    lblFator->setText(Q(modelo_->lblFator));
  });
  esquerda->addWidget(mt.Caixa_(L.caixas, "chkLote", m.chkLote), 4, 0, 1, 3);
  esquerda->addWidget(mt.Caixa_(L.caixas, "chkAcumula", m.chkAcumula), 5, 0, 1, 3);
  esquerda->addWidget(mt.Caixa_(L.caixas, "chkExcel", m.chkExcel), 6, 0, 1, 3);
  esquerda->addWidget(mt.Caixa_(L.caixas, "chkMLP", m.chkMLP), 7, 0, 1, 3);
  // The runs beyond this machine: borvel-grade under mpirun.
  esquerda->addWidget(mt.Caixa_(L.caixas, "chkGrade", m.chkGrade), 8, 0, 1, 3);
  esquerda->addWidget(new QLabel("Máquinas:"), 9, 0);
  auto* txtHostsGrade = new QLineEdit;
  txtHostsGrade->setObjectName("txtHostsGrade");
  txtHostsGrade->setPlaceholderText("arquivo de máquinas (vazio: só esta)");
  // The rule given is empty, so the text goes to the model as it stands, with no check on leaving
  // the box.
  L.textos.push_back({txtHostsGrade, &m.txtHostsGrade, [] {}});
  esquerda->addWidget(txtHostsGrade, 9, 1, 1, 2);
  esquerda->addWidget(new QLabel("Processos:"), 10, 0);
  auto* txtRanksGrade = new QLineEdit;
  txtRanksGrade->setObjectName("txtRanksGrade");
  L.textos.push_back({txtRanksGrade, &m.txtRanksGrade, [] {}});
  esquerda->addWidget(txtRanksGrade, 10, 1);
}

// The MLP contracts' frame: the list, its buttons and its menu.
QGroupBox* frmEstrategia1::QuadroMLP() {
  Ligacoes& L = *ligacoes_;
  auto* fraDMA = new QGroupBox;
  fraDMA->setObjectName("fraDMA");
  auto* fd = new QVBoxLayout(fraDMA);
  fd->addWidget(new QLabel("Marque os contratos da pesquisa (botão direito: todos):"));
  auto* lvw = new QListWidget;
  lvw->setObjectName("lvwMLP");
  // With this policy Qt opens no menu of its own and sends the request signal connected further
  // down.
  lvw->setContextMenuPolicy(Qt::CustomContextMenu);
  L.lvwMLP = lvw;
  fd->addWidget(lvw, 1);
  fd->addWidget(new QLabel("O relatório é mostrado sem ajustes de Lote"));
  auto* cmdBuscaMLP = new QPushButton("&Procurar");
  cmdBuscaMLP->setObjectName("cmdBuscaMLP");
  auto* cmdAbrirMLP = new QPushButton("Abrir MLP Anterior");
  cmdAbrirMLP->setObjectName("cmdAbrirMLP");
  // Both buttons lead into corrida_, so they are disabled with the others while a run is going.
  botoesCorrida_.push_back(cmdBuscaMLP);
  botoesCorrida_.push_back(cmdAbrirMLP);
  // The list search, over the ticked contracts while MLP is on.
  connect(cmdBuscaMLP, &QPushButton::clicked, this, [this] { cmdBusca_Click(); });
  // The saved result is read back by corrida_; an empty name from the file dialog ends the click
  // with nothing changed.
  connect(cmdAbrirMLP, &QPushButton::clicked, this, [this] {
    const std::string arquivo =
        dialogos_.AbreArquivo("Abrir", "Gravação MLP (*.mlp)|*.mlp", PastaPrograma() + "/Arquivos");
    if (arquivo.empty()) return;
    corrida_->AbreMLP(arquivo);
    DepoisDaRegra();
  });
  for (QPushButton* b : {cmdBuscaMLP, cmdAbrirMLP}) fd->addWidget(b);
  connect(lvw, &QListWidget::itemChanged, this, [this, lvw](QListWidgetItem* item) {
    // itemChanged comes for a new text or colour as well as for a tick. Sincroniza sets all three
    // on each row, so without this test a refresh would come back as ticks made by the user.
    if (sincronizando_) return;
    modelo_->lvwMLP_ItemCheck(lvw->row(item), item->checkState() == Qt::Checked);
    DepoisDaRegra();
  });
  connect(lvw, &QListWidget::customContextMenuRequested, this, [this, lvw](const QPoint& onde) {
    // A tag of "0" in the model means the menu is not offered.
    if (modelo_->lvwMLPTag == "0") return;
    QMenu menu(this);
    QAction* todos = menu.addAction("Marcar Todos");
    todos->setObjectName("mnuM0");
    QAction* nenhum = menu.addAction("Desmarcar Todos");
    nenhum->setObjectName("mnuM1");
    // exec waits for the choice and gives null when the menu is dismissed, which leaves the ticks
    // alone. 0 stands for ticking the contracts and 1 for unticking them.
    QAction* escolhido = menu.exec(lvw->viewport()->mapToGlobal(onde));
    if (escolhido) {
      modelo_->mnuM_Click(escolhido == todos ? 0 : 1);
      DepoisDaRegra();
    }
  });
  L.depois.push_back([this, fraDMA, lvw] {
    fraDMA->setVisible(modelo_->fraDMAVisivel);
    const auto& l = modelo_->lvwMLP;
    // Rows are made again only when their number differs. Otherwise the existing rows are given
    // new texts, which keeps the selection and the scroll position while the user ticks one
    // contract after another.
    if (lvw->count() != static_cast<int>(l.size())) {
      lvw->clear();
      for (const ContratoMLP& c : l) {
        auto* item = new QListWidgetItem(Q(c.codigo), lvw);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      }
    }
    // Runs over the rows of the control, which by now are as many as the contracts in the model.
    // Ticked contracts are written in blue and the others in red.
    for (int i = 0; i < lvw->count(); ++i) {
      const ContratoMLP& c = l[static_cast<size_t>(i)];
      lvw->item(i)->setText(Q(c.codigo));
      lvw->item(i)->setCheckState(c.marcado ? Qt::Checked : Qt::Unchecked);
      lvw->item(i)->setForeground(c.marcado ? QColor(0, 0, 255) : QColor(255, 0, 0));
    }
  });
  return fraDMA;
}

// The five filters: a button, and its panel with the list and "OK".
void frmEstrategia1::FiltrosRelatorios(QVBoxLayout* colunaBotoes, QVBoxLayout* direita) {
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  // Six parallel tables, read by the filter's number f. The model uses the same number in
  // cmdFiltro_Click, cmdOK_Filtro, painelFiltro and filtroAtivo, so the order of the entries
  // cannot change on one side alone.
  const char* botoes[5] = {"cmdFDia", "cmdFSemana", "cmdFHora", "cmdFHoraMin", "cmdFMinuto"};
  const char* legendas[5] = {"Filtrar Dias do Mês", "Filtrar Dias da Semana", "Filtrar Hora",
                             "Filtrar Hora e Minuto", "Filtrar Minuto"};
  const char* paineis[5] = {"fraDia", "fraSemana", "fraHora", "fraHoraMin", "fraMinuto"};
  const char* listas[5] = {"lstDia", "lstSemana", "lstHrF", "lstHoraMin", "lstMinuto"};
  const char* oks[5] = {"cmdOK_Dia", "cmdOK_Semana", "cmdOK_Hora", "cmdOK_HoraMin", "cmdOK_Minuto"};
  const char* rotulos[5] = {"Escolha os Dias do Mês que serão EXCLUÍDOS dos sinais de ENTRADA:",
                            "Selecione quais Dias da Semana serão EXCLUÍDOS dos sinais de ENTRADA:",
                            "Selecione quais Horas serão EXCLUÍDAS dos sinais de ENTRADA:",
                            "Digite a Hora e Minuto no formato HHMM que serão EXCLUÍDOS dos sinais de ENTRADA:",
                            "Escolha os Minutos que serão EXCLUÍDOS dos sinais de ENTRADA:"};
  ListaMarcada* modelos[5] = {&m.lstDia, &m.lstSemana, &m.lstHrF, &m.lstHoraMin, &m.lstMinuto};
  for (int f = 0; f < 5; ++f) {
    auto* b = new QPushButton(legendas[f]);
    b->setObjectName(botoes[f]);
    b->installEventFilter(this);
    // eventFilter recognises a filter button by this property, whatever its value.
    b->setProperty("filtro", f);
    connect(b, &QPushButton::clicked, this, [this, f] {
      modelo_->cmdFiltro_Click(f);
      DepoisDaRegra();
    });
    colunaBotoes->addWidget(b);
    L.botoesFiltro[static_cast<size_t>(f)] = b;
    auto* painel = new QFrame;
    painel->setObjectName(paineis[f]);
    painel->setVisible(false);
    auto* pv = new QVBoxLayout(painel);
    auto* rot = new QLabel(rotulos[f]);
    rot->setWordWrap(true);
    pv->addWidget(rot);
    auto* lst = new QListWidget;
    lst->setObjectName(listas[f]);
    lst->viewport()->installEventFilter(this);
    lst->setProperty("lista", listas[f]);
    // The mouse release is delivered to the viewport, so that is where eventFilter looks for the
    // list's name.
    lst->viewport()->setProperty("lista", listas[f]);
    // The handler below finds its list again as marcadas[f]. That holds because this loop is the
    // one place that adds to marcadas, once per filter and in order.
    L.marcadas.push_back({lst, modelos[f]});
    connect(lst, &QListWidget::itemChanged, this, [this, lst, f](QListWidgetItem* item) {
      if (sincronizando_) return;
      ListaMarcada* l = ligacoes_->marcadas[static_cast<size_t>(f)].second;
      modelo_->MarcaItem(*l, lst->row(item), item->checkState() == Qt::Checked);
      DepoisDaRegra();
    });
    pv->addWidget(lst, 1);
    // The hour and minute filter is the one whose entries are typed; the others are ticked in
    // lists that the model fills. Enter in the box does the same as the button, and by then
    // textEdited has already put the digits into the model.
    if (f == 3) {
      auto* txt = new QLineEdit;
      txt->setObjectName("txtHoraMin");
      txt->setMaxLength(4);
      txt->setAlignment(Qt::AlignCenter);
      L.textos.push_back({txt, &m.txtHoraMin, nullptr});
      connect(txt, &QLineEdit::returnPressed, this, [this] {
        modelo_->cmdHoraMin_Click();
        DepoisDaRegra();
      });
      pv->addWidget(txt);
      auto* incluir = new QPushButton("Incluir");
      incluir->setObjectName("cmdHoraMin");
      connect(incluir, &QPushButton::clicked, this, [this] {
        modelo_->cmdHoraMin_Click();
        DepoisDaRegra();
      });
      pv->addWidget(incluir);
    }
    auto* ok = new QPushButton("OK");
    ok->setObjectName(oks[f]);
    connect(ok, &QPushButton::clicked, this, [this, f] {
      modelo_->cmdOK_Filtro(f);
      DepoisDaRegra();
    });
    pv->addWidget(ok);
    direita->addWidget(painel, 1);
    // All five panels share the same column. The model says through painelFiltro which are shown,
    // and Sincroniza applies it.
    L.paineis[static_cast<size_t>(f)] = painel;
  }
}

// ---------------------------------------------------------------------------
// Model to controls.

void frmEstrategia1::Sincroniza() {
  // From here to the end of the method the handlers in this window see the flag and return. The
  // flag is a plain bool, so a nested call would lower it too early; nothing run in between may
  // call Sincroniza itself.
  sincronizando_ = true;
  ModeloEstrategia& m = *modelo_;
  Ligacoes& L = *ligacoes_;
  for (auto& [w, c] : L.caixas) {
    w->setChecked(c->marcado);
    w->setEnabled(c->habilitado);
    w->setVisible(c->visivel);
    w->setText(Q(c->legenda));
    w->setToolTip(Q(c->dica));
    Pinta(w, c->fundo, c->texto);
  }
  for (auto& t : L.textos) {
    // A box being typed in is left alone, or the refresh after some other rule would replace
    // half-typed text and move the cursor. Aplica reads the focused box for itself for this
    // reason.
    if (!t.w->hasFocus() && t.w->text() != Q(t.t->texto)) t.w->setText(Q(t.t->texto));
    t.w->setEnabled(t.t->habilitado);
    // A disabled box is painted grey whatever colour the model holds for it; the model's colour
    // comes back when the box is enabled.
    Pinta(t.w, t.t->habilitado ? t.t->fundo : kCinzaCaixa, kSemCor);
  }
  for (auto& [w, l] : L.listas) {
    QStringList itens;
    for (const std::string& i : l->itens) itens << Q(i);
    QStringList atuais;
    for (int i = 0; i < w->count(); ++i) atuais << w->itemText(i);
    // The items are replaced only when they differ, as refilling a box closes its open list and
    // loses its position. The index is set afterwards in either case, since clearing the box
    // resets it.
    if (atuais != itens) {
      w->clear();
      w->addItems(itens);
    }
    w->setCurrentIndex(l->indice);
    if (l != &m.cboVEst) w->setEnabled(l->habilitado);
    Pinta(w, l->fundo, l->texto);
  }
  for (auto& gr : L.grupos)
    for (size_t k = 0; k < gr.w.size(); ++k) {
      // Sets each button by comparing its position with the option selected. With no match none
      // stays on, which works because the buttons are not exclusive by themselves.
      gr.w[k]->setChecked(gr.g->selecionado == static_cast<int>(k));
      gr.w[k]->setEnabled(gr.g->Habilitada(static_cast<int>(k)));
      gr.w[k]->setText(Q(gr.g->legendas[k]));
      Pinta(gr.w[k], gr.g->fundo[k], kSemCor);
    }
  for (auto& [w, l] : L.marcadas) {
    // As with the contracts, rows are rebuilt when the number changes and otherwise rewritten in
    // place. itens and marcados are read with the same index and so must have the same length.
    if (w->count() != static_cast<int>(l->itens.size())) {
      w->clear();
      for (const std::string& i : l->itens) {
        auto* item = new QListWidgetItem(Q(i), w);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      }
    }
    for (int i = 0; i < w->count(); ++i) {
      w->item(i)->setText(Q(l->itens[static_cast<size_t>(i)]));
      w->item(i)->setCheckState(l->marcados[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
  }
  for (auto& [w, s] : L.datas) {
    const QDate d = QDate::fromString(Q(s->amd), "yyyyMMdd");
    // An empty or malformed date in the model leaves the last date showing, as a date box cannot
    // be blank.
    if (d.isValid()) w->setDate(d);
    w->setEnabled(s->habilitado);
  }
  if (!L.rtbS->hasFocus() && L.rtbS->toPlainText() != Q(m.rtbS.texto))
    L.rtbS->setPlainText(Q(m.rtbS.texto).replace("\r\n", "\n"));
  for (size_t f = 0; f < 5; ++f) {
    L.paineis[f]->setVisible(m.painelFiltro[f]);
    // The active-filter picture: the palette's "Fúcsia" swatch.
    if (m.filtroAtivo[f] != !L.botoesFiltro[f]->icon().isNull()) {
      QPixmap amostra(22, 11);
      amostra.fill(QColor(255, 0, 255));
      L.botoesFiltro[f]->setIcon(m.filtroAtivo[f] ? QIcon(amostra) : QIcon());
      L.botoesFiltro[f]->setIconSize(QSize(22, 11));
    }
  }
  // Runs after the general lists, so what an entry sets on a control it shares with them is what
  // stands. The flag is still up, so these entries may write to controls freely.
  for (auto& f : L.depois) f();
  paginas_->setCurrentIndex(m.SelecionadoTab());
  for (int i = 0; i < 6; ++i) {
    QLabel* l = lblForm_[static_cast<size_t>(i)];
    // The open tab is black with white letters and takes no hover colour. The others keep their
    // own colour, with the letters red, 0x0000FF in this byte order, while the mouse has just been
    // over them.
    const bool sel = i == m.SelecionadoTab();
    const bool vermelho = !sel && l->property("vermelho").toBool();
    Pinta(l, sel ? 0x000000 : kCoresAbas[i], sel ? 0xFFFFFF : vermelho ? 0x0000FF : 0x000000);
  }
  sincronizando_ = false;
}

// Opens the robot's configuration with what it needs from the chart, the session and this window,
// and waits for it. What comes back is stored in two places, the chart's record and the model's
// definition.
void frmEstrategia1::AbreConfigRobo() {
  DefinicaoEstrategia& d = DefinicaoDe(grafico_.Partes());
  RoboConfigJanela robo{d.robo, d.RbtNome, d.RbtOK, d.RbtZQOP};
  const Sessao& sessao = SessaoAtual();
  ContextoEConfig x;
  x.NumJanela = sessao.NumJanela;
  x.TokenSessao = sessao.TokenSessao;
  x.Log_Codigo = sessao.Log_Codigo;
  x.simbolo = grafico_.SimboloCarregado();
  x.CV = d.CV;
  x.booStop = d.booStop;
  x.booStopG = d.booStopG;
  x.booDayTrade = d.filtros.booDayTrade;
  x.opStop = d.opStop;
  ModeloEstrategia& m = *modelo_;
  // rfind with position 0 can match at the start alone, so this is a test for a leading text. It
  // looks at the first three of the four buy boxes and, below, at the buy list; a single match is
  // enough.
  for (size_t k = 0; k < 3; ++k) x.produtoSinal = x.produtoSinal || m.chkCEst[k].legenda.rfind(". Varelux", 0) == 0;
  x.produtoSinal = x.produtoSinal || m.cboCEst.Texto().rfind(". Varelux", 0) == 0;
  x.AjusteMaximo = AjusteMaximoDoServidor(ServicosBusca::Do(grafico_.Servicos()));
  // The dialogs without the mark: a message shown from the configuration does not raise this
  // window's flag, so coming back from there refreshes the window as any return of the user does.
  Dialogos& dialogos = dialogosJanela_->Base();
  // Declared before the configuration window, which uses it by reference, so that it is destroyed
  // after it.
  RoteadorDoPrograma roteador(dialogos, grafico_.Servicos().Servico<ControleInet>(),
                              grafico_.Servicos().Servico<GraficoConsultado>());
  FrmEConfig frm(robo, x, dialogos, roteador, this);
  frm.abre = [](const std::string& alvo) { ExecutaShell(alvo); };
  frm.exec();
  // The robot as the window left it, on the chart and on this window's copy.
  const RoboConfigJanela& r = frm.Robo();
  // Writing to the chart alone would not last: the next Aplica hands over the model's definition
  // and would bring the old robot back.
  for (DefinicaoEstrategia* alvo : {&d, &m.Definicao()}) {
    alvo->robo = r.v;
    alvo->RbtNome = r.RbtNome;
    alvo->RbtOK = r.RbtOK;
    alvo->RbtZQOP = r.RbtZQOP;
  }
  // The tick goes off through Marca, so that what depends on it follows. DepoisDaRegra refreshes
  // the controls once this method returns.
  if (frm.SoltouRobo() && m.chkOrd.marcado) {
    m.Marca(m.chkOrd, false);
  }
  grafico_.MaxMin(0, 0);
}

// Ends nearly every handler: carries out what the model's rules asked of the program and then
// refreshes the controls. The model does not touch the chart here; it raises flags in Pedidos and
// this method acts on them in a fixed order.
void frmEstrategia1::DepoisDaRegra() {
  PedidosAoGrafico& p = modelo_->Pedidos();
  if (p.desligaRobo) {
    // Each request is lowered before it is acted on. Several of them open windows or run program
    // code, and an event handled meanwhile can lead back into this method; a flag still up would
    // then be obeyed twice.
    p.desligaRobo = false;
    DesligaRobo(grafico_);
  }
  if (p.historicoMaximo) {
    p.historicoMaximo = false;
    grafico_.DefineMegaHist(modelo_->chkBuscarHMax.marcado);
  }
  if (p.abreRoteador) {
    p.abreRoteador = false;
    AbreRoteador(dialogosJanela_->Base(), grafico_.Servicos().Servico<ControleInet>(),
                 grafico_.Servicos().Servico<GraficoConsultado>());
  }
  if (p.abreConfigRobo) {
    // This opens a modal window and may change the robot and its tick, so it comes before
    // Sincroniza, which then shows the outcome.
    p.abreConfigRobo = false;
    AbreConfigRobo();
  }
  if (p.listasMudaram) {
    p.listasMudaram = false;
    ExecutaComando(grafico_.Servicos(), kComandoMontaMenuListas);
  }
  Sincroniza();
  // The place is worked out from the window's own size, so it is left until the refresh has shown
  // or hidden what changes with the state.
  if (p.centraNoGrafico) {
    p.centraNoGrafico = false;
    Centra();
  }
}

// Handles the events that the controls give no signal for: the tabs, the list editor, the depth
// box and the right click over the filters. Returning true keeps an event from the control; false
// lets the control treat it as usual.
bool frmEstrategia1::eventFilter(QObject* objeto, QEvent* e) {
  Ligacoes& L = *ligacoes_;
  // Tab labels: click and hover.
  for (int i = 0; i < 6; ++i) {
    if (objeto != lblForm_[static_cast<size_t>(i)]) continue;
    if (e->type() == QEvent::MouseButtonRelease) {
      // The model changes tab first, as the rental page is then told of a change already made. The
      // refresh comes last and shows the new page.
      modelo_->lblForm_Click(i);
      aluguel_->AoTrocarAba();
      DepoisDaRegra();
      return true;
    }
    if (e->type() == QEvent::MouseMove) {
      TimerPeriodo->start();
      // Marks the tab under the mouse and clears the other five in one pass, so that at most one
      // is red.
      for (int k = 0; k < 6; ++k) lblForm_[static_cast<size_t>(k)]->setProperty("vermelho", k == i);
      Sincroniza();
    }
    return false;
  }
  if (objeto == L.rtbS->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    // The first click of the two placed the caret; the line's text is read
    // with CR LF breaks, as the list keeps it.
    const QString texto = L.rtbS->toPlainText();
    const int caret = L.rtbS->textCursor().position();
    // Each break before the caret adds one CR to the position. In AB, break, CD with the caret
    // before the D, the position is 4 with one break behind it; in the CR LF text the D is at 5,
    // which is 4 + 1.
    const int quebras = static_cast<int>(texto.left(caret).count('\n'));
    const QString crlf = QString(texto).replace("\n", "\r\n");
    const CliqueLista c = SimboloDoClique(crlf.toStdString(), static_cast<size_t>(caret + quebras));
    // Either a message comes back and is shown, or a symbol to open. While a run is going the
    // double click opens nothing, as the run is at work on the chart. The event is used up in each
    // case, so the editor does not select the word.
    if (!c.mensagem.empty())
      dialogos_.Mensagem(c.mensagem, "Estratégia", BotoesMsg::Ok, IconeMsg::Exclamacao);
    else if (!corrida_->EmCurso())
      corrida_->AbreSimbolo(c.simbolo);
    return true;
  }
  if (objeto == L.rtbS && e->type() == QEvent::FocusOut) {
    // The editor's text reaches the model here, on leaving it, with the breaks turned into CR LF.
    // Rules that run while the editor still has the focus see the text from before.
    modelo_->rtbS.texto = L.rtbS->toPlainText().replace("\n", "\r\n").toStdString();
    modelo_->rtbS_LostFocus();
    DepoisDaRegra();
    return false;
  }
  // The depth box tests its text before each typed key is applied.
  if (objeto == L.txtDias && e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) {
    // Keys without text, such as arrows and Shift, do not come this far. The rule sees the box as
    // it is before the key, may correct it, and the key itself is applied afterwards because false
    // is returned.
    modelo_->txtDias.texto = L.txtDias->text().toStdString();
    modelo_->txtDias_KeyPress();
    if (L.txtDias->text() != Q(modelo_->txtDias.texto)) L.txtDias->setText(Q(modelo_->txtDias.texto));
    return false;
  }
  // "Limpar Tudo": its scope from the last button released over a filter
  // button ("ALL") or a list (that list's name).
  if (e->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(e);
    const QVariant lista = objeto->property("lista");
    const bool botaoFiltro = objeto->property("filtro").isValid();
    if (lista.isValid() || botaoFiltro) {
      // Any release sets the scope, the left button's included, and a list's name goes before
      // "ALL". Only the right button goes on to open the menu, which then clears what the scope
      // names.
      modelo_->escopoLimpar = lista.isValid() ? lista.toString().toStdString() : "ALL";
      if (mouse->button() == Qt::RightButton) {
        QMenu menu(this);
        QAction* lt = menu.addAction("Limpar Tudo");
        lt->setObjectName("mnuLT");
        if (menu.exec(mouse->globalPosition().toPoint()) == lt) {
          modelo_->mnuLT_Click();
          DepoisDaRegra();
        }
        // Used up even when the menu was dismissed, so the list or button does not also act on the
        // right click.
        return true;
      }
    }
  }
  return QWidget::eventFilter(objeto, e);
}

bool frmEstrategia1::event(QEvent* e) {
  // The refresh runs when the user comes back to the window, not when one
  // of its own message boxes closes.
  if (e->type() == QEvent::WindowActivate && !fechando_) {
    // The flag covers one activation: the first after a box closes is skipped and the next one
    // refreshes again. If it stayed up the window would stop following the chart.
    if (depoisDeDialogo_) {
      depoisDeDialogo_ = false;
    } else {
      // The model takes in what changed meanwhile, the window is placed against the chart again,
      // and then the requests and the refresh follow. With fechando_ set none of this runs, as the
      // window is on its way out.
      modelo_->Ativa();
      Posiciona();
      DepoisDaRegra();
    }
  }
  return QWidget::event(e);
}

void frmEstrategia1::Posiciona() { Coloca(modelo_->Grafico().NumJanela); }

// Collapsing and expanding centre the window without the monitor step.
void frmEstrategia1::Centra() { Coloca(1); }

// Works out the place from the chart window's frame, the size of this window and the screen's free
// area, then keeps the result on the screen. The window number lets PosicionaJanela treat charts
// differently; Centra passes 1 whatever the chart.
void frmEstrategia1::Coloca(int numJanela) {
  const QWidget* janelaGrafico = grafico_.JanelaQt();
  const QRect g = janelaGrafico->frameGeometry();
  // The chart's own screen comes first and the primary one stands in for it. With neither the area
  // is empty, and the limits below are skipped.
  const QScreen* tela = janelaGrafico->screen() ? janelaGrafico->screen() : QApplication::primaryScreen();
  const QRect area = tela ? tela->availableGeometry() : QRect();
  RetanguloEstrategia r = PosicionaJanela({g.x(), g.y(), g.width(), g.height()}, width(), height(), numJanela,
                                          {area.x(), area.y(), area.width(), area.height()});
  // The window stays inside its screen's available area in every window.
  if (!area.isEmpty()) {
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. On an area from 0 to 1023 a window 400 wide may start at up to 623; one 1100 wide
    // would give -77, so the limit becomes 0 and the left edge stays in view.
    r.esquerda = std::clamp<long>(r.esquerda, area.left(), std::max<long>(area.left(), area.right() - width()));
    r.topo = std::clamp<long>(r.topo, area.top(), std::max<long>(area.top(), area.bottom() - height()));
  }
  move(static_cast<int>(r.esquerda), static_cast<int>(r.topo));
}

Dialogos& frmEstrategia1::DialogosDoPrograma() { return dialogosJanela_->Base(); }

void frmEstrategia1::FechaPorCodigo() {
  // closeEvent then skips PodeFechar, so the window goes without the model being asked.
  fechandoPorCodigo_ = true;
  close();
}

void frmEstrategia1::cmdBusca_Click() {
  // The button has two jobs and its caption tells which. The text compared must be the same as the
  // model's, the "&" of the access key included, or the click would start a search.
  if (modelo_->cmdBuscaLegenda == "Salvar &Como") {
    SalvaListaComo();
    return;
  }
  corrida_->BuscaLista();
  DepoisDaRegra();
}

namespace {

// The list as a rich-text document: each line a paragraph, the characters
// RTF reserves escaped, the others above 127 written by their code.
std::string ListaEmRtf(const std::string& texto) {
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  const QString t = QString::fromStdString(texto);
  for (const QChar ch : t) {
    // Works on 16-bit units. A letter such as ç, code 231, is written with that number; codes
    // above 32767 become negative, as RTF takes a signed value: 65281 gives -255. The "?" after
    // the number is what a reader shows if it does not know the code.
    const char16_t u = ch.unicode();
    // The break is written for the LF, so the CR of a pair is dropped and CR LF gives one
    // paragraph.
    if (u == '\r') continue;
    if (u == '\n') r += "\\par\n";
    else if (u == '\\' || u == '{' || u == '}') r += std::string("\\") + static_cast<char>(u);
    else if (u < 128) r += static_cast<char>(u);
    else r += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
  }
  return r + "}";
}

}  // namespace

void frmEstrategia1::SalvaListaComo() {
  ModeloEstrategia& m = *modelo_;
  const DataHora agora = grafico_.Servicos().Servico<Relogio>().Agora();
  char quando[32];
  // Dots stand between hour, minute and second because a colon is not allowed in a Windows file
  // name. 5 March 2024 at 14:07:09 gives 05-03-2024 14.07.09, 19 characters.
  std::snprintf(quando, sizeof quando, "%02d-%02d-%04d %02d.%02d.%02d", agora.dia, agora.mes, agora.ano, agora.hora,
                agora.minuto, agora.segundo);
  const std::string nome = "Estratégia para conjunto de ativos - " + m.cboPadrao.Texto() + " - " +
                           m.cboCEst.Texto() + " - " + quando;
  const std::string arquivo =
      dialogos_.SalvaArquivo("Salvar Como", "Arquivo Texto (*.txt)|*.txt|Documento do Word (*.rtf)|*.rtf",
                             PastaPrograma() + "/Arquivos", nome);
  if (arquivo.empty()) return;
  // The ending of the name chosen decides the format. The length is tested first, because on a
  // shorter name the subtraction would wrap round and compare would throw.
  const bool rtf = arquivo.size() >= 3 && arquivo.compare(arquivo.size() - 3, 3, "rtf") == 0;
  // Binary mode writes the list's CR LF breaks as they are; text mode on Windows would add a
  // second CR.
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f << (rtf ? ListaEmRtf(m.rtbS.texto) : m.rtbS.texto);
  // Closed before the test, as text still in the buffer is written at this point and a full disk
  // may show up only now.
  f.close();
  if (!f) {
    dialogos_.Mensagem("Não foi possível gravar o arquivo " + arquivo + ".", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  ExecutaShell(arquivo, "Open");
}

void frmEstrategia1::closeEvent(QCloseEvent* e) {
  // The model can refuse the close. close() then returns false, and AbreJanelaEstrategia relies on
  // that to show the same window again.
  if (!fechandoPorCodigo_ && !modelo_->PodeFechar()) {
    e->ignore();
    return;
  }
  // Deletion comes a little later, through the event loop; until then an activation must not start
  // a refresh.
  fechando_ = true;
  e->accept();
}

// ---------------------------------------------------------------------------
// Apply, clear, report.

bool frmEstrategia1::Aplica() {
  // The text box that holds the focus is checked first, as leaving it would.
  for (auto& t : ligacoes_->textos)
    if (t.w->hasFocus()) {
      // Enter or an access key can press the button without moving the focus, so the box's own
      // rule would not have run yet.
      t.t->texto = t.w->text().toStdString();
      if (t.perdeFoco) t.perdeFoco();
    }
  // Checks the model and makes its definition ready, showing any questions through the window's
  // dialogs.
  const ResultadoAplicacao r =
      PreparaAplicacao(*modelo_, dialogos_, SessaoAtual().TokenSessao, grafico_.IntervaloMostrado());
  // When it is not complete the chart keeps its strategy. The rules may still have changed the
  // model or raised requests, so these are carried out before returning false.
  if (!r.completa) {
    DepoisDaRegra();
    return false;
  }
  // From here on the chart has the new definition. The settings below adjust the chart's
  // parameters and must come after it, so that they are made for this strategy.
  grafico_.DefineEstrategia(modelo_->Definicao());
  // A run's trials leave the tuning mode; a fresh application does not.
  ParametrosDe(grafico_.Partes()).Sintonia = false;
  grafico_.TravaCabecalho(r.travaCabecalho);
  // With "Escolher data inicial" clear the range has no start, whatever
  // start date the record keeps for the next time the box is ticked.
  if (!modelo_->chkData.marcado) ParametrosDe(grafico_.Partes()).DataEst = 0;
  // A fresh prefix for each application: the robot's order marks are drawn
  // while there is one.
  grafico_.Partes().De<MarcasRoboDaJanela>().PrefixoCache =
      PrefixoDaCorrida(grafico_.Servicos().Servico<Relogio>().Agora());
  grafico_.MaxMin(0, 0);
  return true;
}

void frmEstrategia1::cmdGraf_Click() {
  if (!Aplica()) return;
  // The rental page is told after the strategy is on the chart and before close, which gives the
  // window up for deletion.
  aluguel_->AoAplicar();
  close();
}

void frmEstrategia1::cmdLimpar_Click() {
  // The model is cleared first, then the rental page, then the chart's definition. DepoisDaRegra
  // comes last, so the controls show the cleared state and any request raised on the way is met.
  modelo_->cmdLimpar_Click();
  aluguel_->AoLimpar();
  LimpaDefinicao(grafico_);
  // Symbol and period free again, whatever locked them.
  grafico_.TravaCabecalho(false);
  grafico_.MaxMin(0, 0);
  DepoisDaRegra();
}

void frmEstrategia1::cmdRel_Click() {
  ModeloEstrategia& m = *modelo_;
  // Both are tested because they can differ: the tick is this window's, while RbtOK is the record
  // on the chart.
  if (m.chkOrd.marcado || DefinicaoDe(grafico_.Partes()).RbtOK) {
    dialogos_.Mensagem("Desligue o Robô - Operação Automática - para usar esta função.", "Advertência",
                       BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  // Here a missing study stops the report, and the window stays open for the user to complete it.
  if (!ConfereEstudos(m, dialogos_)) {
    DepoisDaRegra();
    return;
  }
  const double capital = m.Capital();
  // The report goes on whatever the application ends with ("Não" at the
  // reversed dates, say), over the chart's signals and strategy as they
  // then are.
  const bool aplicada = Aplica();
  SessaoAtual().LastAplic = capital;
  // A copy, as the window goes before the report is made. When the application did not finish, the
  // chart's own strategy is the one the signals belong to, not the half-prepared one in the model.
  const DefinicaoEstrategia d = aplicada ? m.Definicao() : grafico_.LeEstrategia();
  PedidoRelatorio p;
  p.capital = capital;
  p.txtAplica = m.txtAplica.texto;
  p.lote = d.LoteMeu;
  p.fator = m.FatorAtivo;
  p.acumula = m.AcumulaResultado;
  p.excel = m.chkExcel.marcado;
  p.mlp = m.chkMLP.marcado;
  // close() hands the window over for deletion, so nothing after it may use its members. Chart,
  // dialogs, definition and request are taken into locals first. The dialogs are the base ones,
  // because the marked ones belong to the window.
  ComandosGrafico& grafico = grafico_;
  Dialogos& dialogos = dialogosJanela_->Base();
  close();
  const RelatorioDaJanela r = grafico.MostraRelatorioDaEstrategia(dialogos, d, p);
  // The results handed over, the chart's cursor is switched off.
  if (r.entregue) grafico.DesligaCursor();
  // No report shown means that there was nothing to list, and the user is told so, as the strategy
  // window is already gone.
  if (!r.mostrado)
    dialogos.Mensagem("Nenhuma operação concluída no período.", "Relatório", BotoesMsg::Ok, IconeMsg::Informacao);
}

// The test mail goes out on a worker thread through the mail server the
// user set; success is said only once the server took it.
void frmEstrategia1::EmailTeste(bool compra) {
  ProgramaDoSinal& p = grafico_.Servicos().Servico<ProgramaDoSinal>();
  // No line comes back when the model's rules refuse the test. The refresh is done in both cases,
  // since those rules may have changed the controls.
  const std::optional<std::string> linha = modelo_->LinhaTesteEmail(compra, SessaoAtual().TokenSessao);
  DepoisDaRegra();
  if (!linha) return;
  ServicoAcoes& acoes = grafico_.Servicos().Servico<ServicoAcoes>();
  // The window may be closed while the mail is on its way. The pointer then turns null and the
  // result is dropped without a message.
  QPointer<frmEstrategia1> janela(this);
  // The line and the server settings are copied into the job at the click, so changes made
  // afterwards do not reach a mail already queued. The program service is held by reference and
  // must outlive the job.
  acoes.Enfileira(
      "email", "teste de e-mail", [linha = *linha, smtp = LeConfigEmailAlerta(), &p] { return p.IniciaEmail(linha, smtp); },
      [janela](const ResultadoAcao& r) {
        if (!janela) return;
        if (r.ok)
          janela->dialogos_.Mensagem("E-mail enviado com sucesso. Verifique sua caixa de entrada.", "Sucesso",
                                     BotoesMsg::Ok, IconeMsg::Informacao);
        else
          janela->dialogos_.Mensagem("O e-mail de teste não foi enviado: " + r.texto + ".", "Erro", BotoesMsg::Ok,
                                     IconeMsg::Critico);
      },
      OndeExecuta::Fundo);
}

// ---------------------------------------------------------------------------

void AbreJanelaEstrategia(const GraficosDoProcesso& graficos, bool conjunto, Dialogos& dialogos) {
  // The window is opened for the chart numbered 1; without that chart nothing happens.
  ComandosGrafico* grafico = graficos.Janela(1);
  if (!grafico) return;
  QPointer<frmEstrategia1>& aberta = Aberta();
  if (aberta) {
    // While a robot works through the advanced screen the window refuses
    // to close: it is shown again as it was.
    if (!aberta->close()) {
      // Asked to open for a set of assets, the window takes the same tag the constructor would
      // give it; otherwise its tag stays as it was.
      aberta->Modelo().Tag = conjunto ? "Abre" : aberta->Modelo().Tag;
      aberta->show();
      aberta->activateWindow();
      return;
    }
    // An accepted close leaves the deletion to the event loop. Deleting at once means the old
    // window is gone, with any run it held, before the new one is built on the same chart. The
    // QPointer is null after this.
    delete aberta.data();
  }
  aberta = new frmEstrategia1(*grafico, conjunto, dialogos);
  aberta->show();
  aberta->raise();
  aberta->activateWindow();
}

// Null when no strategy window is open.
frmEstrategia1* JanelaEstrategiaAberta() { return Aberta().data(); }

void DesligaRoboNaTroca(ComandosGrafico& grafico) { DesligaRobo(grafico); }

void LargaEstrategiaNaTroca(ComandosGrafico& grafico) {
  // The record read lays the chart's own switch over it.
  if (!grafico.LeEstrategia().Strat) return;
  // The window is unloaded whatever it holds (a robot on the advanced
  // screen included): its settings were the old symbol's. It goes once the
  // event that changed the symbol is over.
  if (QPointer<frmEstrategia1>& aberta = Aberta(); aberta && &aberta->grafico_ == &grafico) {
    // Stops the refresh that an activation would bring between now and the deletion. deleteLater
    // does not go through closeEvent, so PodeFechar is not asked here.
    aberta->fechando_ = true;
    aberta->hide();
    aberta->deleteLater();
    // Let go at once, so that JanelaEstrategiaAberta and the next opening do not find a window
    // that is only waiting to be deleted.
    aberta = nullptr;
  }
  // The chart's own definition is cleared even when no window was open, or when the open one
  // belongs to another chart.
  LimpaDefinicao(grafico);
  grafico.MaxMin(0, 0);
}

}  // namespace qv
