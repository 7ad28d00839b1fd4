/*
 * Runs the order-book panel of a chart window. TimerBook_ either fetches the index report or
 * starts TimerBookOculto_, which asks a book host. A reply is sorted by LeRespostaLivro, kept, and
 * drawn by the painter through a Painel, and Timer1_ repaints the kept message. The menu marks
 * mnuIBOV and mnuBolClick choose the view and are read afresh at each step, so timers, clicks and
 * replies agree through them. Failures feed a back-off and the notice that stands in for the book;
 * a lost session goes to QuedaDaSessao.
 */
#include "feeds/livro_qt.h"

#include "strategy/programa_sinal.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/chaves_config.h"
#include "common/envia_mensagem.h"
#include "common/guarda_ordem.h"
#include "feeds/abas_livro.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/conversoes.h"
#include "chart/escala/leitura_barra.h"
#include "chart/janela/servico_menus_janela.h"
#include "platform/numeros.h"
#include "data/pega_url.h"
#include "feeds/ibov_relatorio.h"
#include "feeds/janela_w.h"
#include "feeds/ligacao_w.h"
#include "feeds/livro_ofertas.h"
#include "feeds/pintor_livro.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_qt.h"
#include "platform/dialogos.h"
#include "platform/itens_menu.h"
#include "ordens/roteador.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include <QBoxLayout>
#include <QPaintEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace qv {

namespace {

// An empty setting counts as not set. It is read on each call, so a changed host is used from the
// next request on.
std::string Servidor(const char* chave, const char* padrao) {
  const std::string v = LeConfig(kAplicacao, kSecaoServidores, chave);
  return v.empty() ? padrao : v;
}

// The tab strip (abas_livro.h), its selection, the pointer and the clock
// kept by the panel.
class AbasLivro : public QWidget {
 public:
  // The strip holds references to the panel's own fields, not copies. The panel changes them and
  // calls update(), and the next paint shows the new values.
  AbasLivro(QWidget* pai, const std::string& selecionada, const int& x, const int& y, const std::string& carimbo,
            std::function<bool()> claro, std::function<std::string()> agora)
      : QWidget(pai), selecionada_(selecionada), x_(x), y_(y), carimbo_(carimbo), claro_(std::move(claro)),
        agora_(std::move(agora)) {
    setObjectName("picBookAba");
    setMouseTracking(true);
    setFixedHeight(20);
  }
  // Pixels to the strip's 122 by 10 scale: in a strip 244 pixels wide, pixel 100 is x = 50, the
  // second tab. The max avoids a division by zero before the first layout.
  double X(int px) const { return px * 122.0 / std::max(1, width()); }
  double Y(int py) const { return py * 10.0 / std::max(1, height()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    const bool claro = claro_();
    // The stamps are compared as numbers. Their 15 digits at most fit a double exactly, and a
    // stamp of "0" lies so far back that no caption lights up.
    const double carimbo = std::atof(carimbo_.c_str());
    const double agora = std::atof(agora_().c_str());
    // A caption under the pointer lights up for a second after the last move.
    int sobre = 0;
    // The same bounds as AbaDoLivro: k = 1 gives 42 < x < 80.
    for (int k = 0; k < 3; ++k)
      if (agora - carimbo < 100 && 2 + 40 * k < x_ && x_ < 40 + 40 * k && y_ > 2) sobre = k + 1;
    PintaAbasLivro(g, size(), font(), claro, std::atoi(selecionada_.c_str()), sobre);
  }

 private:
  const std::string& selecionada_;
  const int& x_;
  const int& y_;
  const std::string& carimbo_;
  std::function<bool()> claro_;
  std::function<std::string()> agora_;
};

}  // namespace

const char* ChaveHostLivro(int n) { return n == 2 ? "HostLivro2" : "HostLivro1"; }

std::string HostLivro(int n) {
  return Servidor(ChaveHostLivro(n), n == 2 ? "livro2.quorvex.com.br" : "livro1.quorvex.com.br");
}
std::string HostAluguelWeb() { return Servidor("HostAluguelWeb", "www.varelux.com.br"); }

// A socket's events, handed to the panel.
class LivroQt::Ouvinte : public ClienteHttpBruto::Ouvinte {
 public:
  // One class serves both sockets; the flag sends the event to the report's handlers or to the
  // book's.
  Ouvinte(LivroQt& l, bool relatorio) : l_(l), relatorio_(relatorio) {}
  // The client has read the service's Windows-1252 bytes into text.
  void Fechou(const std::string& texto) override {
    if (relatorio_)
      l_.FazIBOV(texto);
    else
      l_.WinsockBook_Close(texto);
  }
  void Falhou(const std::string& motivo) override {
    // The report's socket logs nothing of its own: a later fetch simply
    // tries again, after its wait.
    if (relatorio_)
      l_.Winsock10_Error();
    else
      l_.WinsockBook_Error(motivo);
  }

 private:
  LivroQt& l_;
  bool relatorio_;
};

// The panel as the painters reach it: they draw on a copy of what picBOOK
// shows, which goes on the screen only when the paint says so.
class LivroQt::Painel : public PainelLivro {
 public:
  explicit Painel(LivroQt& l) : l_(l) {}
  // The paint is committed here, when the Painel goes out of scope. Without Tela nothing was
  // drawn, and without Mostra the working copy is thrown away, so an abandoned paint never reaches
  // the screen. The canvas is detached from trabalho_ before the image is handed over.
  ~Painel() override {
    if (!canvas_) return;
    canvas_->DefineDispositivo(nullptr);
    if (!mostrar_) return;
    l_.imagemLivro_ = trabalho_;
    l_.livroPintado_ = true;
    l_.MostraRelatorio(false);
  }
  Canvas& Tela() override {
    if (!canvas_) {
      // A picture of the panel's present size; what it shows stays until
      // the paint is whole.
      const QSize tamanho = l_.picBOOK_->size().expandedTo(QSize(1, 1));
      // At an unchanged size the work starts from the present picture, so a painter may redraw
      // just a part of it. After a resize it starts from black.
      if (l_.imagemLivro_.size() == tamanho) {
        trabalho_ = l_.imagemLivro_.copy();
      } else {
        trabalho_ = QImage(tamanho, QImage::Format_RGB32);
        trabalho_.fill(Qt::black);
      }
      canvas_ = std::make_unique<CanvasQt>(&trabalho_);
    }
    return *canvas_;
  }
  void Mostra() override { mostrar_ = true; }
  std::string Simbolo() const override { return l_.j_.SimboloCarregado(); }
  bool Marca(const char* item, int indice) const override { return l_.j_.Servicos().Servico<ItensMenu>().Marcado(item, indice); }
  void DefineMarca(const char* item, int indice, bool marca) override {
    l_.j_.Servicos().Servico<ItensMenu>().DefineMarcado(item, indice, marca);
  }
  std::string Corretoras() const override { return LeConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras); }
  DataHora Agora() const override { return l_.j_.Servicos().Servico<Relogio>().Agora(); }
  uint64_t Tique() const override { return l_.j_.Servicos().Servico<Relogio>().Tique(); }
  std::string DataUltimaBarra() const override {
    return DataParaAMD(VXCot(l_.j_.Serie(), "Data", false)).value_or("");
  }
  // A close that cannot be read becomes 0, which callers have to take as no price.
  double UltimoFechamento() const override { return LeNumero(VXCot(l_.j_.Serie(), "Fe", false)).value_or(0); }
  std::string EnviaOrdemClick(const PedidoOrdemClick& pedido, int janela) override {
    // Told after the order's queue: it asks chart window 1 as it then is.
    GraficoConsultado& janela1 = l_.j_.Servicos().Servico<GraficoConsultado>();
    return qv::EnviaOrdemClick(l_.j_.Servicos().Servico<Dialogos>(), janela1, l_.j_.Servicos().Servico<Relogio>(),
                               pedido, janela, l_.Roteador(), l_.acoes_);
  }
  void EnviaComando(const std::string& texto) override {
    // Only a robot command goes this way, never an order.
    if (const ConferenciaOrdem g = ConfereComandoRoteador(texto); !g.aceita) {
      l_.j_.Servicos().Servico<Dialogos>().Mensagem(AvisoOrdemRecusada(g), "Ordem não enviada", BotoesMsg::Ok,
                                                    IconeMsg::Critico);
      return;
    }
    // Through the process's router link, after the paint that decided it:
    // a router that does not answer never holds the window.
    PedidoRoteador p;
    p.texto = texto;
    p.ordem = false;
    p.descricao = "comando";
    l_.Roteador().Envia(l_.acoes_, std::move(p));
  }
  void PoeSetaPressao(int estado) override { l_.PoeSetaPressao(estado); }
  void RepintaGrafico() override {
    // The panel is captured, not this Painel, which is gone when the timer fires. With the panel
    // as its context the call is dropped if the panel is destroyed first.
    LivroQt* l = &l_;
    QTimer::singleShot(0, l, [l] { l->j_.MaxMin(0, 0); });
  }
  void Avisa(const std::string& texto) override {
    l_.j_.Servicos().Servico<Dialogos>().Mensagem(texto, "Boleta Click", BotoesMsg::Ok, IconeMsg::Exclamacao);
  }
  void MostraPrevia(bool visivel, double y1, double y2, double yTexto, const std::string& texto, Cor fundo) override {
    l_.MostraPrevia(visivel, y1, y2, yTexto, texto, fundo);
  }

 private:
  LivroQt& l_;
  QImage trabalho_;
  // Declared after trabalho_, so it is destroyed before the image it draws on.
  std::unique_ptr<CanvasQt> canvas_;
  bool mostrar_ = false;
};

LivroQt::LivroQt(ComandosGrafico& janela, QFrame* fraBook, QLabel* aviso, ServicoAcoes& acoes)
    : j_(janela), fraBook_(fraBook), aviso_(aviso), acoes_(acoes) {
  picBOOK_ = new QLabel(fraBook_);
  picBOOK_->setObjectName("picBOOK");
  picBOOK_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picBOOK_->setMinimumSize(1, 1);
  // A label asks for the size of its pixmap. Ignoring that lets the frame shrink again after a
  // large picture was shown.
  picBOOK_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  picBOOK_->hide();
  // Moves must arrive with no button held, for the tooltip and the click preview.
  picBOOK_->setMouseTracking(true);
  lblClick_ = new QLabel(picBOOK_);
  lblClick_->setObjectName("lblClick");
  lblClick_->setAlignment(Qt::AlignCenter);
  // The preview label and lines lie over the picture; letting the mouse through keeps moves and
  // clicks arriving at picBOOK_.
  lblClick_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblClick_->hide();
  for (int k = 0; k < 2; ++k) {
    linClick_[k] = new QFrame(picBOOK_);
    linClick_[k]->setObjectName(k == 0 ? "linClick0" : "linClick1");
    linClick_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    linClick_[k]->setStyleSheet("background: white;");
    linClick_[k]->hide();
  }
  picBookAba_ = new AbasLivro(
      fraBook_, tagAba_, PosX, PosY, tagTimerBookAba_,
      [this] {
        // CorFundoBco: the light panel, never in the index view.
        return !IBOVMarcado() && LeConfig(kAplicacao, kSecaoPref,
                                          "CorFundoLO-" + std::to_string(SessaoAtual().NumJanela)) == "False";
      },
      [this] { return CarimboAbaLivro(j_.Servicos().Servico<Relogio>().Agora()); });
  if (auto* l = qobject_cast<QBoxLayout*>(fraBook_->layout())) {
    l->insertWidget(0, picBookAba_);
    l->addWidget(picBOOK_, 1);
  }
  // The pointer events of these widgets are handled in eventFilter, not in subclasses.
  for (QWidget* w : {static_cast<QWidget*>(picBOOK_), picBookAba_}) w->installEventFilter(this);
  if (QLabel* aviso = aviso_) {
    aviso->installEventFilter(this);
    aviso->setTextFormat(Qt::PlainText);  // it names hosts the user typed
  }
  TimerBookAba_ = new QTimer(this);
  TimerBookAba_->setObjectName("TimerBookAba");
  // The timers are only set up here. LigaTimerBook starts this one and TimerBook_, and the other
  // two start when there is something to ask or repaint.
  TimerBookAba_->setInterval(300);
  connect(TimerBookAba_, &QTimer::timeout, this, [this] { TimerBookAba_Timer(); });
  TimerBook_ = new QTimer(this);
  TimerBook_->setObjectName("TimerBook");
  TimerBook_->setInterval(380);
  connect(TimerBook_, &QTimer::timeout, this, [this] { TimerBook_Timer(); });
  TimerBookOculto_ = new QTimer(this);
  TimerBookOculto_->setObjectName("TimerBookW");
  TimerBookOculto_->setInterval(500);
  connect(TimerBookOculto_, &QTimer::timeout, this, [this] { TimerBookOculto_Timer(); });
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(310);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  ouvinteBook_ = std::make_unique<Ouvinte>(*this, false);
  ouvinte10_ = std::make_unique<Ouvinte>(*this, true);
  // Connect within 5 s, silence at most 15 s, as every socket of w.
  const ClienteHttpBruto::Limites limites{5000, 15000, size_t{4} << 20};
  WinsockBook_ = std::make_unique<ClienteHttpBruto>(*ouvinteBook_, limites);
  Winsock10_ = std::make_unique<ClienteHttpBruto>(*ouvinte10_, limites);
}

LivroQt::~LivroQt() {
  // The filters go first, then timers and sockets, so that no event, tick or reply reaches a panel
  // that is being taken apart.
  for (QObject* o : {static_cast<QObject*>(picBOOK_), static_cast<QObject*>(picBookAba_)}) o->removeEventFilter(this);
  if (QLabel* aviso = aviso_) {
    aviso->removeEventFilter(this);
    aviso->clear();  // what this panel's hosts did goes with it
  }
  TimerBookAba_->stop();
  TimerBook_->stop();
  TimerBookOculto_->stop();
  Timer1_->stop();
  WinsockBook_->Fecha();
  Winsock10_->Fecha();
}

void LivroQt::LigaTimerBook(bool liga) {
  // A repeated call changes nothing; start() on a running timer would begin its wait again, and
  // frequent calls could keep it from firing.
  if (liga == TimerBook_->isActive()) return;
  if (liga) {
    TimerBook_->start();
    TimerBookAba_->start();
  } else {
    TimerBook_->stop();
    TimerBookAba_->stop();
  }
}

LigacaoRoteador& LivroQt::Roteador() const { return j_.Servicos().Servico<ProgramaDoSinal>().Roteador(); }
bool LivroQt::IBOVMarcado() const { return j_.Servicos().Servico<ItensMenu>().Marcado("mnuIBOV", -1); }
bool LivroQt::BoletaMarcada() const { return j_.Servicos().Servico<ItensMenu>().Marcado("mnuBolClick", -1); }

void LivroQt::TimerBookAba_Timer() {
  // The marks can change outside this panel, so the selected tab is worked out again at each tick.
  // The click ticket wins when both marks are set. The repaint also puts out a caption whose
  // second has passed.
  tagAba_ = BoletaMarcada() ? "3" : IBOVMarcado() ? "2" : "1";
  picBookAba_->update();
}

void LivroQt::picBOOK_DblClick() {
  if (IBOVMarcado())
    ExecutaShell("https://" + HostAluguelWeb() + "/site/?A=IBOV", "Open", "0", 1);
  else
    j_.MostraMenu("a7");
}

void LivroQt::picBOOK_MouseMove() {
  picBOOK_->setToolTip(IBOVMarcado() ? "Dê um duplo-clique para ver a lista completa" : "");
}

void LivroQt::picBOOK_MouseUp(int botao, double x, double y) {
  // eventFilter passes 2 for the right button and 1 for any other.
  if (botao == 2) {
    j_.MostraMenu(BoletaMarcada() ? "mnuLOclick" : "mnuLo");
    return;
  }
  auto* pintor = j_.Servicos().Extensao<PintorLivro>(kPintorLivro);
  // The click is passed on only when a book has been painted, so that there is a picture under the
  // pointer to click on.
  if (pintor && BoletaMarcada() && livroPintado_) {
    // Lives to the end of this block, where its destructor shows what moClick painted.
    Painel painel(*this);
    pintor->moClick(painel, x, y);
  }
}

void LivroQt::picBOOK_MouseMove(double x, double y) {
  picBOOK_MouseMove();
  if (IBOVMarcado() || !BoletaMarcada() || !livroPintado_) return;
  if (auto* pintor = j_.Servicos().Extensao<PintorLivro>(kPintorLivro)) {
    Painel painel(*this);
    pintor->moMove(painel, x, y);
  }
}

void LivroQt::PoeSetaPressao(int estado) {
  QWidget* P = j_.PainelPreco();
  const CanvasQt* tela = j_.CanvasPreco();
  const double preco = LeNumero(VXCot(j_.Serie(), "Fe", false)).value_or(0);
  // With no pane, no canvas, no state or no price the arrow has no place to stand, so it is
  // hidden.
  if (!P || !tela || estado <= 0 || preco <= 0) {
    if (iSeta_) iSeta_->hide();
    return;
  }
  // The arrow is a child of the price pane; if the pane is now another widget, it is made again
  // there.
  if (!iSeta_ || iSeta_->parentWidget() != P) {
    delete iSeta_;
    iSeta_ = new QFrame(P);
    iSeta_->setObjectName("iSeta");
    iSeta_->setAttribute(Qt::WA_TransparentForMouseEvents);
    iSeta_->resize(9, 9);
  }
  // The height of the last price on the pane's scale as its last paint left it.
  const double y = tela->PixelY(j_.YDoPreco(preco));
  // Turns the text height from scale units into pixels: 2 units on a scale of 100 in a pane 500
  // pixels high are 10 pixels. The scale's height may be negative, hence the absolute values.
  const double texto = std::abs(const_cast<CanvasQt*>(tela)->AlturaTexto("1")) * P->height() /
                       std::max(1.0, std::abs(tela->EscalaAltura()));
  // Centred on the price, then moved 1.2 text heights: up for state 1, down for any other positive
  // state. With text 10 pixels high that is 12 pixels.
  const int topo = static_cast<int>(std::lround(y - iSeta_->height() / 2.0 + (estado == 1 ? -1.2 : 1.2) * texto));
  iSeta_->move(static_cast<int>(std::lround(tela->PixelX(100.5))), topo);
  iSeta_->setStyleSheet(estado == 1 ? "background: rgb(0,255,0);" : "background: rgb(255,0,0);");
  iSeta_->show();
  iSeta_->raise();
}

void LivroQt::MostraPrevia(bool visivel, double y1, double y2, double yTexto, const std::string& texto, Cor fundo) {
  if (!visivel) {
    lblClick_->hide();
    for (auto* l : linClick_) l->hide();
    return;
  }
  // The painter speaks in the picture's 12 units of height: in a label 600 pixels high one unit is
  // 50 pixels, so y1 = 3 puts the first line at 150.
  const double escala = picBOOK_->height() / 12.0;
  const int w = picBOOK_->width();
  linClick_[0]->setGeometry(0, static_cast<int>(y1 * escala), w, 1);
  linClick_[1]->setGeometry(0, static_cast<int>(y2 * escala), w, 1);
  // At least 12 pixels, so the text stays readable when the two lines are close together.
  const int altura = std::max(12, static_cast<int>((y2 - y1) * escala) + 2);
  lblClick_->setGeometry(0, static_cast<int>(yTexto * escala), w, altura);
  lblClick_->setText(QString::fromStdString(texto));
  // Cor keeps red in its low byte, so 0x0000FF becomes rgb(255,0,0).
  lblClick_->setStyleSheet(QString("font-weight: bold; color: black; background: rgb(%1,%2,%3);")
                               .arg(fundo & 0xFF).arg((fundo >> 8) & 0xFF).arg((fundo >> 16) & 0xFF));
  lblClick_->show();
  lblClick_->raise();
  for (auto* l : linClick_) {
    l->show();
    l->raise();
  }
}

void LivroQt::picBookAba_MouseMove(double x, double y) {
  // Stamp and position are stored together; the strip's next paint uses both to light the caption.
  tagTimerBookAba_ = CarimboAbaLivro(j_.Servicos().Servico<Relogio>().Agora());
  PosX = static_cast<int>(std::lround(x));
  PosY = static_cast<int>(std::lround(y));
}

void LivroQt::picBookAba_MouseUp(double x, double y) {
  auto& menus = j_.Servicos().Servico<ItensMenu>();
  switch (AbaDoLivro(x, y)) {
    case 1:
      tagAba_ = "1";
      // Both marks are written on each of the first two tabs, because BoletaMarcada would
      // otherwise override the index view.
      menus.DefineMarcado("mnuBolClick", -1, false);
      menus.DefineMarcado("mnuIBOV", -1, false);
      picBOOK_->clear();
      // With the book marked as not painted, the notice shows until a new one has been drawn.
      livroPintado_ = false;
      break;
    case 2:
      tagAba_ = "2";
      menus.DefineMarcado("mnuBolClick", -1, false);
      menus.DefineMarcado("mnuIBOV", -1, true);
      picBOOK_->clear();
      livroPintado_ = false;
      break;
    case 3:
      // The third tab only sends a request to the router's window; no mark is changed here.
      EnviaMensagem(j_.Servicos().Servico<Dialogos>(), kPedidoBoleta, kJanelaRoteador, kCodigoBoleta);
      break;
    default:
      break;
  }
  // The painters' cache of the last message goes with any release.
  bookDados_.clear();
  // Puts the highlight out at once, without waiting for its second to pass.
  tagTimerBookAba_ = "0";
  // Called directly so the selected tab changes now and not at the next 300 ms tick. It takes the
  // tab from the marks, so they have to be set before this.
  TimerBookAba_Timer();
  MostraRelatorio(IBOVMarcado());
  if (!BoletaMarcada()) j_.MaxMin(0, 0);
}

bool LivroQt::eventFilter(QObject* objeto, QEvent* evento) {
  const auto tipo = evento->type();
  if (objeto == picBookAba_) {
    auto* aba = static_cast<AbasLivro*>(picBookAba_);
    if (tipo == QEvent::MouseMove) {
      const auto* e = static_cast<QMouseEvent*>(evento);
      picBookAba_MouseMove(aba->X(static_cast<int>(e->position().x())), aba->Y(static_cast<int>(e->position().y())));
    } else if (tipo == QEvent::MouseButtonRelease) {
      const auto* e = static_cast<QMouseEvent*>(evento);
      picBookAba_MouseUp(aba->X(static_cast<int>(e->position().x())), aba->Y(static_cast<int>(e->position().y())));
      // The release on the strip ends here; moves and leaving go on to the widget.
      return true;
    } else if (tipo == QEvent::Leave) {
      tagTimerBookAba_ = "0";
    }
    return false;
  }
  // The book picture, or the notice that stands in its place.
  if (tipo == QEvent::MouseButtonDblClick) {
    picBOOK_DblClick();
    return true;
  }
  if (objeto == picBOOK_ && (tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonRelease)) {
    // The picture's 12 by 12 scale.
    const auto* e = static_cast<QMouseEvent*>(evento);
    const double x = e->position().x() * 12.0 / std::max(1, picBOOK_->width());
    const double y = e->position().y() * 12.0 / std::max(1, picBOOK_->height());
    if (tipo == QEvent::MouseMove)
      picBOOK_MouseMove(x, y);
    else
      picBOOK_MouseUp(e->button() == Qt::RightButton ? 2 : 1, x, y);
    return false;
  }
  // Only the notice gets this far. It has no book under it, so the release is passed without a
  // position.
  if (tipo == QEvent::MouseMove) picBOOK_MouseMove();
  if (tipo == QEvent::MouseButtonRelease)
    picBOOK_MouseUp(static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton ? 2 : 1);
  return false;
}

void LivroQt::MostraRelatorio(bool relatorio) {
  // The book, once painted, stands where the notice would.
  const bool livro = !relatorio && livroPintado_;
  // Report and book share this one label, so the book's picture has to be put back after a report
  // was shown.
  if (livro) picBOOK_->setPixmap(QPixmap::fromImage(imagemLivro_));
  // Exactly one of picture and notice is shown, whichever way this is called.
  picBOOK_->setVisible(relatorio || livro);
  if (aviso_) aviso_->setVisible(!relatorio && !livro);
}

// The message is taken by value because callers pass emPeDados_ or bookDados_, and a reply that
// arrives while a painter's dialog is open may replace those.
void LivroQt::Pinta(bool boleta, std::string mensagem) {
  auto* pintor = j_.Servicos().Extensao<PintorLivro>(kPintorLivro);
  if (!pintor) return;
  Painel painel(*this);
  if (boleta)
    pintor->EmPe(painel, mensagem);
  else
    pintor->DesenhaLivro(painel, mensagem);
}

void LivroQt::Timer1_Timer() {
  if (!fraBook_->isVisible()) return;
  // Each view repaints from its own message, so a ticket message is never given to the book
  // painter. In the index view there is nothing to repaint.
  if (BoletaMarcada()) {
    if (!emPeDados_.empty()) Pinta(true, emPeDados_);
  } else if (!IBOVMarcado() && !bookDados_.empty()) {
    Pinta(false, bookDados_);
  }
}

void LivroQt::TimerBook_Timer() {
  // While the chart is fetching data, this tick does nothing and the timer keeps running.
  if (j_.BuscaEmCurso()) return;
  if (!j_.JanelaQt()->isVisible() || !fraBook_->isVisible()) return;
  if (SessaoAtual().ModoTeste == "Teste") {
    // Off-line there is no book: the panel closes.
    TimerBook_->stop();
    j_.FechaLivro();
    return;
  }
  // Ends the longer first wait, and also brings the pace back after the index view, which sets
  // 1000 again further down at each of its ticks.
  if (TimerBook_->interval() != 250) TimerBook_->setInterval(250);
  if (!j_.LivroMostrado()) {
    TimerBook_->stop();
    return;
  }
  MostraRelatorio(IBOVMarcado());
  if (IBOVMarcado()) {
    TimerBook_->setInterval(1000);
    // The report has its own back-off, so a failing book host does not delay it.
    if (recuo10_.Pode(Agora())) Winsock10_->Inicia("http://" + HostAluguelWeb() + "/site/ibov.asp");
    return;
  }
  // On a normal link the request follows 10 ms after this tick. On a slow one the longer wait set
  // after the last request stands.
  if (!j_.Servicos().Servico<ServicoMenusJanela>().InternetLenta()) TimerBookOculto_->setInterval(10);
  // Started only when idle: a tick each 250 ms that restarted a wait of 1000 ms would never let it
  // fire.
  if (!TimerBookOculto_->isActive()) TimerBookOculto_->start();
}

void LivroQt::TimerBookOculto_Timer() {
  // Nothing is asked while the ended session is being handled.
  if (quedaEmCurso_) return;
  const std::string simbolo = j_.SimboloCarregado();
  if (!SimboloComLivro(simbolo) || !j_.JanelaQt()->isVisible()) {
    // With the mark set, the next TimerBook_ tick goes to the report.
    if (SimboloDeIndiceLivro(simbolo)) j_.Servicos().Servico<ItensMenu>().DefineMarcado("mnuIBOV", -1, true);
    // A symbol that asks no host has no host to blame.
    if (SimboloComLivro(simbolo)) return;
    for (std::string& a : avisoHost_) a.clear();
    MostraAvisoLivro();
    return;
  }
  // A host that failed waits its turn; the chart's next tick asks again.
  TimerBookOculto_->stop();
  if (!recuoBook_.Pode(Agora())) return;
  TimerBookOculto_->setInterval(j_.Servicos().Servico<ServicoMenusJanela>().InternetLenta() ? 1000 : 500);
  // The two hosts take turns: an empty tag becomes "2", and "2" becomes empty. The switch comes
  // after the back-off test, so waiting does not use up a host's turn.
  tagHost_ = tagHost_.empty() ? "2" : "";
  const Sessao& s = SessaoAtual();
  // What the connect event would have checked: nothing is asked in a
  // trade-filter-only session.
  if (s.SoMLP) return;
  // All four marks are read at each request, so a menu change shows in the next reply.
  MarcasLivro m;
  auto& menus = j_.Servicos().Servico<ItensMenu>();
  m.bolClick = menus.Marcado("mnuBolClick", -1);
  m.soNegocios = menus.Marcado("mnuLOi", 6);
  m.resumo = menus.Marcado("mnuLOi", 8);
  m.comNegocios = menus.Marcado("mnuLOi", 5);
  const int n = tagHost_ == "2" ? 2 : 1;
  // Kept for WinsockBook_Error, so that the notice names the host really asked even if the setting
  // changes meanwhile.
  hostPedido_ = HostLivro(n);
  hostConfigurado_ = !LeConfig(kAplicacao, kSecaoServidores, ChaveHostLivro(n)).empty();
  WinsockBook_->Inicia(UrlLivro(hostPedido_, simbolo, CodigoVisaoLivro(m), s.TokenSessao));
}

void LivroQt::WinsockBook_Close(const std::string& Text3) {
  // Any reply that closes normally counts as contact with the host, even one without a book in it.
  recuoBook_.Bom();
  avisoHost_[tagHost_ == "2" ? 1 : 0].clear();
  MostraAvisoLivro();
  const CargaLivro c = LeRespostaLivro(Text3);
  switch (c.tipo) {
    case TipoCargaLivro::Nada:
      return;
    case TipoCargaLivro::SemLivro:
      if (SimboloDeIndiceLivro(j_.SimboloCarregado())) j_.Servicos().Servico<ItensMenu>().DefineMarcado("mnuIBOV", -1, true);
      return;
    case TipoCargaLivro::Desconectado:
      // The message and the session's end run after the socket event.
      QTimer::singleShot(0, this, [this] { QuedaDaSessao(); });
      return;
    case TipoCargaLivro::Mensagem: {
      // To the book painters, which repaint the last message.
      const bool boleta = BoletaMarcada();
      (boleta ? emPeDados_ : bookDados_) = c.mensagem;
      Pinta(boleta, c.mensagem);
      if (!Timer1_->isActive()) Timer1_->start();
      return;
    }
  }
}

void LivroQt::WinsockBook_Error(const std::string& descricao) {
  // The number is the same for each failure; the cause is in the description.
  RegistraErroSocket("Erro-Book-", 10061, descricao, j_.Servicos().Servico<Relogio>());
  LampadaJanela1(j_.Servicos().Servico<GraficosDoProcesso>()).Vermelha();
  // One back-off serves both hosts, so a failure of one also delays the next request to the other.
  recuoBook_.Falhou(Agora());
  // Until a book has come the panel is blank: it says which host failed,
  // and whether that host was ever set (the built-in one was asked instead).
  const int n = tagHost_ == "2" ? 2 : 1;
  avisoHost_[n - 1] = AvisoLivroSemResposta(ChaveHostLivro(n), hostConfigurado_, hostPedido_);
  MostraAvisoLivro();
}

void LivroQt::MostraAvisoLivro() {
  QLabel* aviso = aviso_;
  if (!aviso) return;
  std::string texto;
  for (const std::string& a : avisoHost_)
    if (!a.empty() && texto.find(a) == std::string::npos) texto += (texto.empty() ? "" : "\n") + a;
  // Every book tick comes here: an unchanged text is not set again.
  const QString q = QString::fromStdString(texto);
  if (aviso->text() != q) aviso->setText(q);
}

void LivroQt::Winsock10_Error() { recuo10_.Falhou(Agora()); }

int64_t LivroQt::Agora() const { return static_cast<int64_t>(j_.Servicos().Servico<Relogio>().Tique()); }

void LivroQt::QuedaDaSessao() {
  // A second "Desconectado" while the login is on screen is the same end.
  if (quedaEmCurso_) return;
  quedaEmCurso_ = true;
  // A reference, so the values a new login stores are visible below.
  Sessao& s = SessaoAtual();
  // Cleared before the login, so that an empty HashLogin afterwards means that no new session
  // came.
  s.HashLogin.clear();
  s.HostServidor.clear();
  s.PortaServidor.clear();
  s.ExtraServidor.clear();
  s.TokenSessao.clear();
  // Noted before the loop stops them, so only timers that were running are started again.
  const bool analise = j_.TimerAtivo(TimerGrafico::Analise), fita = j_.TimerAtivo(TimerGrafico::Fita);
  for (TimerGrafico t : {TimerGrafico::Analise, TimerGrafico::Fita, TimerGrafico::Cotacoes}) j_.ParaTimer(t);
  auto& programa = j_.Servicos().Servico<ProgramaDaBusca>();
  bool entrou = false;
  // Only the process of window 1 asks for a login. In the others entrou stays false and they go
  // off-line.
  if (s.NumJanela == 1) {
    programa.FechaFeeder();
    j_.Servicos().Servico<Dialogos>().Mensagem("A sua sessão foi desconectada.", "Sessão desconectada", BotoesMsg::Ok,
                                               IconeMsg::Exclamacao);
    // The login waits in an event loop of its own: the panel and its window
    // may be gone when it returns.
    QPointer<LivroQt> vivo(this);
    entrou = programa.NovoLogin();
    // Past this point members may no longer exist, so nothing is touched on the way out.
    if (!vivo) return;
  }
  if (!entrou || s.HashLogin.empty()) {
    // No new login came: the process goes off-line without asking.
    s.Descon[0] = true;
    programa.ConectarJanela1();
  } else {
    // What the drop stopped runs again.
    if (analise) j_.ReligaTimer(TimerGrafico::Analise);
    if (fita) j_.ReligaTimer(TimerGrafico::Fita);
    // The live quotes follow the new session at once, as after a symbol's
    // load: a logged-in chart that no longer moved would look live and not be.
    j_.LigaTimerQM(1000);
  }
  // Cleared last: until here the book timer asks nothing and a second disconnect is ignored.
  quedaEmCurso_ = false;
}

void LivroQt::FazIBOV(const std::string& Dados) {
  recuo10_.Bom();
  // The report arrived for a closed panel, so its view is switched off and no old picture is left
  // for the next opening.
  if (!fraBook_->isVisible()) {
    j_.Servicos().Servico<ItensMenu>().DefineMarcado("mnuIBOV", -1, false);
    picBOOK_->clear();
    return;
  }
  // The user may have left the index view while the page was on its way.
  if (!IBOVMarcado()) return;
  const auto relatorio = LeRelatorioIBOV(Dados);
  if (!relatorio) return;  // the picture stays as it was
  const QSize tamanho = picBOOK_->size().expandedTo(QSize(1, 1));
  // Apart from imagemLivro_, so the report does not overwrite the book. Old contents do not
  // matter, since the painter clears the picture first.
  if (imagem_.size() != tamanho) imagem_ = QImage(tamanho, QImage::Format_RGB32);
  CanvasQt canvas(&imagem_);
  PintaRelatorioIBOV(canvas, *relatorio);
  canvas.DefineDispositivo(nullptr);
  picBOOK_->setPixmap(QPixmap::fromImage(imagem_));
  MostraRelatorio(true);
}

std::unique_ptr<LivroJanela> FabricaLivroQt::Cria(ComandosGrafico& janela, QFrame* fraBook, QLabel* aviso) {
  return std::make_unique<LivroQt>(janela, fraBook, aviso, acoes_);
}

}  // namespace qv
