#include "feeds/livro_qt.h"

#include "chart/janela/frm_graphic1.h"
#include "common/chaves_config.h"
#include "common/envia_mensagem.h"
#include "common/sessao.h"
#include "common/shell.h"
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

#include <cmath>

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

std::string Servidor(const char* chave, const char* padrao) {
  const std::string v = LeConfig(kAplicacao, kSecaoServidores, chave);
  return v.empty() ? padrao : v;
}

// The tab strip: three tabs in the scale (0, 0)-(122, 10).
constexpr const char* kAbas[] = {"Book", "Comp IBOV", "Boleta Click"};
class AbasLivro : public QWidget {
 public:
  AbasLivro(QWidget* pai, const std::string& selecionada, const int& x, const int& y, const std::string& carimbo)
      : QWidget(pai), selecionada_(selecionada), x_(x), y_(y), carimbo_(carimbo) {
    setObjectName("picBookAba");
    setMouseTracking(true);
    setFixedHeight(20);
  }
  double X(int px) const { return px * 122.0 / std::max(1, width()); }
  double Y(int py) const { return py * 10.0 / std::max(1, height()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), QColor(64, 64, 64));
    const int sobre = carimbo_ == "0" ? 0 : AbaDoLivro(x_, y_);
    // The captions fit their tabs, however narrow the panel.
    QFont f = font();
    for (int px = height() - 6; px > 6; --px) {
      f.setPixelSize(px);
      if (QFontMetrics(f).horizontalAdvance(kAbas[2]) <= 38 * width() / 122 - 4) break;
    }
    g.setFont(f);
    for (int k = 0; k < 3; ++k) {
      const double x0 = 2 + 40 * k, x1 = 40 + 40 * k;
      const QRectF r(x0 * width() / 122.0, 2 * height() / 10.0, (x1 - x0) * width() / 122.0, 8 * height() / 10.0);
      const bool escolhida = selecionada_ == std::to_string(k + 1);
      g.fillRect(r, escolhida ? QColor(0, 0, 0) : sobre == k + 1 ? QColor(96, 96, 128) : QColor(128, 128, 128));
      g.setPen(escolhida ? QColor(0, 255, 255) : QColor(255, 255, 255));
      g.drawText(r, Qt::AlignCenter, kAbas[k]);
    }
  }

 private:
  const std::string& selecionada_;
  const int& x_;
  const int& y_;
  const std::string& carimbo_;
};

}  // namespace

std::string HostLivro(int n) {
  return n == 2 ? Servidor("HostLivro2", "livro2.quorvex.com.br") : Servidor("HostLivro1", "livro1.quorvex.com.br");
}
std::string HostAluguelWeb() { return Servidor("HostAluguelWeb", "www.varelux.com.br"); }

// A socket's events, handed to the panel.
class LivroQt::Ouvinte : public ClienteHttpBruto::Ouvinte {
 public:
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

LivroQt::LivroQt(frmGraphic1& janela, QFrame* fraBook) : j_(janela), fraBook_(fraBook) {
  picBOOK_ = new QLabel(fraBook_);
  picBOOK_->setObjectName("picBOOK");
  picBOOK_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picBOOK_->setMinimumSize(1, 1);
  picBOOK_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  picBOOK_->hide();
  picBOOK_->setMouseTracking(true);
  picBookAba_ = new AbasLivro(fraBook_, tagAba_, PosX, PosY, tagTimerBookAba_);
  if (auto* l = qobject_cast<QBoxLayout*>(fraBook_->layout())) {
    l->insertWidget(0, picBookAba_);
    l->addWidget(picBOOK_, 1);
  }
  for (QWidget* w : {static_cast<QWidget*>(picBOOK_), picBookAba_}) w->installEventFilter(this);
  if (auto* aviso = fraBook_->findChild<QLabel*>("lblLivroIndisponivel")) aviso->installEventFilter(this);
  TimerBookAba_ = new QTimer(this);
  TimerBookAba_->setObjectName("TimerBookAba");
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
  ouvinteBook_ = std::make_unique<Ouvinte>(*this, false);
  ouvinte10_ = std::make_unique<Ouvinte>(*this, true);
  // Connect within 5 s, silence at most 15 s, as every socket of w.
  const ClienteHttpBruto::Limites limites{5000, 15000, size_t{4} << 20};
  WinsockBook_ = std::make_unique<ClienteHttpBruto>(*ouvinteBook_, limites);
  Winsock10_ = std::make_unique<ClienteHttpBruto>(*ouvinte10_, limites);
}

LivroQt::~LivroQt() {
  for (QObject* o : {static_cast<QObject*>(picBOOK_), static_cast<QObject*>(picBookAba_)}) o->removeEventFilter(this);
  if (auto* aviso = fraBook_->findChild<QLabel*>("lblLivroIndisponivel")) aviso->removeEventFilter(this);
  TimerBookAba_->stop();
  TimerBook_->stop();
  TimerBookOculto_->stop();
  WinsockBook_->Fecha();
  Winsock10_->Fecha();
}

void LivroQt::LigaTimerBook(bool liga) {
  if (liga == TimerBook_->isActive()) return;
  if (liga) {
    TimerBook_->start();
    TimerBookAba_->start();
  } else {
    TimerBook_->stop();
    TimerBookAba_->stop();
  }
}

bool LivroQt::IBOVMarcado() const { return j_.Servicos().menus.MarcaItem("mnuIBOV", -1); }
bool LivroQt::BoletaMarcada() const { return j_.Servicos().menus.MarcaItem("mnuBolClick", -1); }

void LivroQt::TimerBookAba_Timer() {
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

void LivroQt::picBOOK_MouseUp(int botao) {
  // The ticket's own clicks (moClick) belong to the click-order ticket.
  if (botao == 2) j_.MostraMenu(BoletaMarcada() ? "mnuLOclick" : "mnuLo");
}

void LivroQt::picBookAba_MouseMove(double x, double y) {
  tagTimerBookAba_ = CarimboAbaLivro(j_.Servicos().relogio.Agora());
  PosX = static_cast<int>(std::lround(x));
  PosY = static_cast<int>(std::lround(y));
}

void LivroQt::picBookAba_MouseUp(double x, double y) {
  auto& menus = j_.Servicos().menus;
  switch (AbaDoLivro(x, y)) {
    case 1:
      tagAba_ = "1";
      menus.DefineMarcaItem("mnuBolClick", -1, false);
      menus.DefineMarcaItem("mnuIBOV", -1, false);
      picBOOK_->clear();
      break;
    case 2:
      tagAba_ = "2";
      menus.DefineMarcaItem("mnuBolClick", -1, false);
      menus.DefineMarcaItem("mnuIBOV", -1, true);
      picBOOK_->clear();
      break;
    case 3:
      EnviaMensagem(j_.Servicos().dialogos, kPedidoBoleta, kJanelaRoteador, kCodigoBoleta);
      break;
    default:
      break;
  }
  // The painters' cache of the last message goes with any release.
  bookDados_.clear();
  tagTimerBookAba_ = "0";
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
  if (tipo == QEvent::MouseMove) picBOOK_MouseMove();
  if (tipo == QEvent::MouseButtonRelease)
    picBOOK_MouseUp(static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton ? 2 : 1);
  return false;
}

void LivroQt::MostraRelatorio(bool relatorio) {
  picBOOK_->setVisible(relatorio);
  if (auto* aviso = fraBook_->findChild<QLabel*>("lblLivroIndisponivel")) aviso->setVisible(!relatorio);
}

void LivroQt::TimerBook_Timer() {
  if (j_.Estado().buscaEmCurso) return;
  if (!j_.isVisible() || !fraBook_->isVisible()) return;
  if (SessaoAtual().ModoTeste == "Teste") {
    // Off-line there is no book: the panel closes.
    TimerBook_->stop();
    j_.Estado().MostraBook = false;
    j_.frmGraphic1_Resize();
    return;
  }
  if (TimerBook_->interval() != 250) TimerBook_->setInterval(250);
  if (!j_.Estado().MostraBook) {
    TimerBook_->stop();
    return;
  }
  MostraRelatorio(IBOVMarcado());
  if (IBOVMarcado()) {
    TimerBook_->setInterval(1000);
    if (recuo10_.Pode(Agora())) Winsock10_->Inicia("http://" + HostAluguelWeb() + "/site/ibov.asp");
    return;
  }
  if (!j_.Servicos().menus.InternetLenta()) TimerBookOculto_->setInterval(10);
  if (!TimerBookOculto_->isActive()) TimerBookOculto_->start();
}

void LivroQt::TimerBookOculto_Timer() {
  // Nothing is asked while the ended session is being handled.
  if (quedaEmCurso_) return;
  const std::string simbolo = j_.TagTicker;
  if (!SimboloComLivro(simbolo) || !j_.isVisible()) {
    if (SimboloDeIndiceLivro(simbolo)) j_.Servicos().menus.DefineMarcaItem("mnuIBOV", -1, true);
    return;
  }
  // A host that failed waits its turn; the chart's next tick asks again.
  TimerBookOculto_->stop();
  if (!recuoBook_.Pode(Agora())) return;
  TimerBookOculto_->setInterval(j_.Servicos().menus.InternetLenta() ? 1000 : 500);
  tagHost_ = tagHost_.empty() ? "2" : "";
  const Sessao& s = SessaoAtual();
  // What the connect event would have checked: nothing is asked in a
  // trade-filter-only session.
  if (s.SoMLP) return;
  MarcasLivro m;
  auto& menus = j_.Servicos().menus;
  m.bolClick = menus.MarcaItem("mnuBolClick", -1);
  m.soNegocios = menus.MarcaItem("mnuLOi", 6);
  m.resumo = menus.MarcaItem("mnuLOi", 8);
  m.comNegocios = menus.MarcaItem("mnuLOi", 5);
  WinsockBook_->Inicia(UrlLivro(HostLivro(tagHost_ == "2" ? 2 : 1), simbolo, CodigoVisaoLivro(m), s.TokenSessao));
}

void LivroQt::WinsockBook_Close(const std::string& Text3) {
  recuoBook_.Bom();
  const CargaLivro c = LeRespostaLivro(Text3);
  switch (c.tipo) {
    case TipoCargaLivro::Nada:
      return;
    case TipoCargaLivro::SemLivro:
      if (SimboloDeIndiceLivro(j_.TagTicker)) j_.Servicos().menus.DefineMarcaItem("mnuIBOV", -1, true);
      return;
    case TipoCargaLivro::Desconectado:
      // The message and the session's end run after the socket event.
      QTimer::singleShot(0, this, [this] { QuedaDaSessao(); });
      return;
    case TipoCargaLivro::Mensagem: {
      // To the book painters, which repaint the last message.
      std::string mensagem = c.mensagem;
      auto* pintor = j_.Servicos().extensoes.Extensao<PintorLivro>(kPintorLivro);
      if (BoletaMarcada()) {
        emPeDados_ = mensagem;
        if (pintor) pintor->EmPe(SessaoAtual().NumJanela, mensagem);
      } else {
        bookDados_ = mensagem;
        if (pintor) pintor->DesenhaLivro(SessaoAtual().NumJanela, mensagem);
      }
      return;
    }
  }
}

void LivroQt::WinsockBook_Error(const std::string& descricao) {
  RegistraErroSocket("Erro-Book-", 10061, descricao, j_.Servicos().relogio);
  LampadaJanela1().Vermelha();
  recuoBook_.Falhou(Agora());
}

void LivroQt::Winsock10_Error() { recuo10_.Falhou(Agora()); }

int64_t LivroQt::Agora() const { return static_cast<int64_t>(j_.Servicos().relogio.Tique()); }

void LivroQt::QuedaDaSessao() {
  // A second "Desconectado" while the login is on screen is the same end.
  if (quedaEmCurso_) return;
  quedaEmCurso_ = true;
  Sessao& s = SessaoAtual();
  s.HashLogin.clear();
  s.HostServidor.clear();
  s.PortaServidor.clear();
  s.ExtraServidor.clear();
  s.TokenSessao.clear();
  const bool analise = j_.TimerAtivo(TimerGrafico::Analise), fita = j_.TimerAtivo(TimerGrafico::Fita);
  for (TimerGrafico t : {TimerGrafico::Analise, TimerGrafico::Fita, TimerGrafico::Cotacoes}) j_.ParaTimer(t);
  auto& programa = j_.Servicos().busca;
  bool entrou = false;
  if (s.NumJanela == 1) {
    programa.FechaFeeder();
    j_.Servicos().dialogos.Mensagem("A sua sessão foi desconectada.", "Sessão desconectada", BotoesMsg::Ok,
                                    IconeMsg::Exclamacao);
    // The login waits in an event loop of its own: the panel and its window
    // may be gone when it returns.
    QPointer<LivroQt> vivo(this);
    entrou = programa.NovoLogin();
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
  quedaEmCurso_ = false;
}

void LivroQt::FazIBOV(const std::string& Dados) {
  recuo10_.Bom();
  if (!fraBook_->isVisible()) {
    j_.Servicos().menus.DefineMarcaItem("mnuIBOV", -1, false);
    picBOOK_->clear();
    return;
  }
  if (!IBOVMarcado()) return;
  const auto relatorio = LeRelatorioIBOV(Dados);
  if (!relatorio) return;  // the picture stays as it was
  const QSize tamanho = picBOOK_->size().expandedTo(QSize(1, 1));
  if (imagem_.size() != tamanho) imagem_ = QImage(tamanho, QImage::Format_RGB32);
  CanvasQt canvas(&imagem_);
  PintaRelatorioIBOV(canvas, *relatorio);
  canvas.DefineDispositivo(nullptr);
  picBOOK_->setPixmap(QPixmap::fromImage(imagem_));
  MostraRelatorio(true);
}

std::unique_ptr<LivroJanela> FabricaLivroQt::Cria(frmGraphic1& janela, QFrame* fraBook) {
  return std::make_unique<LivroQt>(janela, fraBook);
}

}  // namespace qv
