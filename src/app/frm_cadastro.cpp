#include "app/frm_cadastro.h"

#include "app/atualiza_estrutura_banco.h"
#include "app/clique_retido.h"
#include "app/passos_apos_pintura.h"
#include "app/controle_inet.h"
#include "app/frm_conecta.h"
#include "app/frm_login.h"
#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/teste_conectividade_qt.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/enderecos.h"
#include "common/envia_mensagem.h"
#include "common/monitores_qt.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/trata_erro.h"
#include "common/versao.h"
#include "data/con_db.h"
#include "data/grava_eventos.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace qv {
namespace {

QPointer<frmCadastro>& CadastroAberto() {
  static QPointer<frmCadastro> atual;
  return atual;
}

// A main database shipped as its replacement copy takes its place.
void UsaReservaDoBanco() {
  const std::string principal = CaminhoPrograma("borvel.mdb");
  const std::string reserva = CaminhoPrograma("borvel2.mdb");
  if (!ExisteArquivo(principal) && ExisteArquivo(reserva)) {
    // Never over a file that appeared meanwhile.
    if (::link(reserva.c_str(), principal.c_str()) == 0) ::unlink(reserva.c_str());
  }
}

// The pictures are drawn here rather than shipped as files.
QPixmap PinturaAnimacao(int i) {
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const int tom = 90 + (i <= 8 ? i : 16 - i) * 18;
  g.setBrush(QColor(0, tom, 60 + tom / 2));
  g.setPen(Qt::NoPen);
  g.drawEllipse(1, 1, 12, 12);
  return p;
}

QPixmap PinturaMenu(int i) {
  static const QColor cores[] = {QColor(0, 102, 204), QColor(0, 153, 102), QColor(204, 102, 0), QColor(102, 51, 153),
                                 QColor(153, 0, 0),   QColor(0, 128, 128),  QColor(90, 90, 90),  QColor(204, 0, 0)};
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(cores[i]);
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(2, 2, 20, 20, 4, 4);
  return p;
}

constexpr int kLargura = 640, kAltura = 300, kColunaMenu = 500;

// The self-test's report in the launcher's box. The box is made when the
// test first writes to it: a text box is the launcher's dearest widget to
// build and stays hidden until a self-test runs, so the launcher shows
// without it. It is still the last widget made, so it lies over the others
// as it always did.
class SaidaTesteNaCaixa : public SaidaTesteConectividade {
 public:
  explicit SaidaTesteNaCaixa(std::function<QPlainTextEdit&()> caixa) : caixa_(std::move(caixa)) {}
  void Texto(const std::string& texto) override {
    // The report's lines end in CR LF; the box wants plain line breaks.
    caixa_().setPlainText(QString::fromStdString(texto).replace("\r\n", "\n"));
  }
  void Mostra() override { caixa_().setVisible(true); }

 private:
  std::function<QPlainTextEdit&()> caixa_;
};

}  // namespace

std::string LegendaMenuLateral(int i) {
  switch (i) {
    case 0: return "Gráficos";
    case 1: return "Cotações";
    case 2: return "Boleta\u00A0Click";
    case 3: return "Robôs";
    case 4: return "Sair";
    case 5: return "Site";
    case 7: return "VUD-MLP";
    default: return {};
  }
}

frmCadastro::frmCadastro(const ServicosLancador& servicos, QWidget* pai, bool bancoAposPintura)
    : QWidget(pai), servicos_(servicos) {
  setObjectName("frmCadastro");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(kAplicacao));
  setFixedSize(kLargura, kAltura);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(245, 247, 250));
  setPalette(paleta);

  auto* titulo = new QLabel(QString::fromUtf8(kAplicacao), this);
  QFont grande = titulo->font();
  grande.setPointSize(20);
  grande.setBold(true);
  titulo->setFont(grande);
  titulo->setGeometry(PixelsDeTwips(240), 14, 300, 36);

  lblVersao = new QLabel(this);
  lblVersao->setGeometry(PixelsDeTwips(240), 52, 200, 18);
  lGraf = new QLabel(this);
  lGraf->setGeometry(kColunaMenu - 60, 14, 50, 18);
  lGraf->setAlignment(Qt::AlignRight);
  lblTexto = new QLabel(this);
  lblTexto->setGeometry(PixelsDeTwips(240), 90, kColunaMenu - PixelsDeTwips(240) - 10, 22);

  for (int i = 0; i < 17; ++i) {
    imgAni[i] = new QLabel(this);
    imgAni[i]->setGeometry(PixelsDeTwips(240) + i * 26, 130, 14, 14);
    MostraPassoAnimacao(i, i == 8);
  }

  cmdOnline = new QPushButton("&ON - LINE", this);
  cmdZQBroker = new QPushButton("DA Duzuve", this);
  cmdTestar = new QPushButton("O&FF - LINE", this);
  cmdSair = new QPushButton("&SAIR", this);
  cmdOnline->setGeometry(PixelsDeTwips(1000), 180, 110, 34);
  cmdZQBroker->setGeometry(PixelsDeTwips(1000), 180, 110, 34);
  cmdZQBroker->setVisible(false);
  cmdTestar->setGeometry(PixelsDeTwips(3000), 180, 110, 34);
  cmdSair->setGeometry(PixelsDeTwips(6000), 240, 90, 34);

  for (int i = 0; i < 8; ++i) {
    Img[i] = new QLabel(this);
    Img[i]->setPixmap(PinturaMenu(i));
    Img[i]->setGeometry(kColunaMenu + 6, 10 + i * 35, 24, 24);
    lblGraf[i] = new QLabel(QString::fromStdString(" " + LegendaMenuLateral(i)), this);
    // Item 6 lies over its picture: the picture is what the user clicks.
    lblGraf[i]->setGeometry(i == 6 ? kColunaMenu + 6 : kColunaMenu + 34, 10 + i * 35, i == 6 ? 24 : 96, 24);
    lblGraf[i]->setFrameShape(QFrame::Box);
    lblGraf[i]->installEventFilter(this);
  }

  TimerB = new QTimer(this);
  TimerB->setInterval(80);
  connect(TimerB, &QTimer::timeout, this, [this] { TimerB_Timer(); });
  saidaTeste_ = std::make_unique<SaidaTesteNaCaixa>([this]() -> QPlainTextEdit& {
    if (!txtTeste) {
      txtTeste = new QPlainTextEdit(this);
      txtTeste->setGeometry(PixelsDeTwips(240), 120, kColunaMenu - PixelsDeTwips(240) - 10, 50);
      txtTeste->setReadOnly(true);
      txtTeste->setVisible(false);
    }
    return *txtTeste;
  });
  // A tick that comes while the launcher waits for the service is skipped;
  // the step runs at a later one.
  teste_ = std::make_unique<TimerTesteConectividade>(
      *saidaTeste_, servicos_.busca, 1000, [this](const std::function<void()>& passo) {
        if (!abrindoBanco_) EsperaServico(passo);
      });
  Timer1 = &teste_->Timer1();

  connect(cmdOnline, &QPushButton::clicked, this, [this] { cmdOnline_Click(); });
  connect(cmdZQBroker, &QPushButton::clicked, this, [this] { cmdZQBroker_Click(); });
  connect(cmdTestar, &QPushButton::clicked, this, [this] { cmdTestar_Click(); });
  connect(cmdSair, &QPushButton::clicked, this, [this] { cmdSair_Click(); });

  // The load.
  CadastroAberto() = this;
  Sessao& s = SessaoAtual();
  lblVersao->setText(QString::fromStdString("Versão " + VersaoTexto()));
  lGraf->setText(QString::fromStdString("G" + std::to_string(s.NumJanela)));
  if (JanGrafCarregada()[1]) {
    descarregado_ = true;
    Descarrega();
    return;
  }
  // A database that needs telling the user about is dealt with before the
  // launcher shows, as always.
  // (A replacement copy put in place is no such database: the rest, which
  // may wait for the service, comes after the paint.)
  if (bancoAposPintura) UsaReservaDoBanco();
  if (bancoAposPintura && BancoPrincipalEmOrdem())
    bancoPendente_ = true;
  else
    AbreBanco();
  lblTexto->setText("Escolha abaixo a sua opção de acesso:");
  cmdSair->setText("&SAIR");
  QFont negrito = cmdSair->font();
  negrito.setBold(true);
  negrito.setPointSize(12);
  cmdSair->setFont(negrito);
  cmdOnline->move(PixelsDeTwips(240), cmdOnline->y());
  cmdZQBroker->move(cmdOnline->geometry().right() + 1 + PixelsDeTwips(50), cmdZQBroker->y());
  cmdZQBroker->setVisible(true);
  cmdSair->move(cmdSair->x() - PixelsDeTwips(120), cmdSair->y());
  cmdTestar->move(PixelsDeTwips(3720), cmdTestar->y());
}

void frmCadastro::AbreBanco() {
  bancoPendente_ = false;
  // A missing file is asked of the service; the launcher stays usable
  // meanwhile and says what it waits for.
  const QString texto = lblTexto->text();
  lblTexto->setText("Aguarde - obtendo os bancos de dados do servidor...");
  QApplication::setOverrideCursor(Qt::BusyCursor);
  EsperaServico([this] {
    {
      const EsperaBancosComEventos espera;
      ConDB(servicos_.banco, "");
    }
    AtualizaEstruturaBanco(ConexaoDB());
  });
  QApplication::restoreOverrideCursor();
  lblTexto->setText(texto);
}

// Runs passo, which may wait for the service, with the user's choices held
// (abrindoBanco_). False when a choice came meanwhile: it ended the wait and
// runs next, so the caller goes no further.
bool frmCadastro::EsperaServico(const std::function<void()>& passo) {
  if (abrindoBanco_) {  // a step of a wait already under way: that wait holds the choices
    passo();
    return !(acaoAdiada_ && *acaoAdiada_);
  }
  abrindoBanco_ = true;
  struct Fim {
    bool& b;
    ~Fim() { b = false; }
  } fim{abrindoBanco_};
  {
    const EsperaInetComEventos espera;
    passo();
  }
  const std::optional<std::function<void()>> acao = std::exchange(acaoAdiada_, std::nullopt);
  if (!acao || !*acao) return true;
  QTimer::singleShot(0, this, *acao);
  return false;
}

void frmCadastro::AbreBancoPendente() {
  if (!bancoPendente_ || abrindoBanco_) return;
  acaoAdiada_.emplace();
  AbreBanco();
}

// Not inside another local wait (the pause of a version's first start):
// there a download could only block the window; it comes after that wait.
void frmCadastro::AbreBancoAposPintura() {
  if (!bancoPendente_ || abrindoBanco_) return;
  if (EmEsperaLocal()) {
    QTimer::singleShot(50, this, [this] { AbreBancoAposPintura(); });
    return;
  }
  AbreBanco();
}

bool frmCadastro::AdiaDuranteBanco(std::function<void()> acao) {
  if (!abrindoBanco_) return false;
  if (!acaoAdiada_) {
    acaoAdiada_ = std::move(acao);
    CancelaEsperasDeRede();
  }
  return true;
}

bool frmCadastro::event(QEvent* evento) {
  const bool r = QWidget::event(evento);
  // After the paint's flush, once the event loop is back; the start's
  // chores first, as they ran before the launcher showed.
  if (evento->type() == QEvent::Paint && !aquecimentoIniciado_) QTimer::singleShot(0, this, [] { FazPassosAdiados(); });
  if (evento->type() == QEvent::Paint && bancoPendente_)
    QTimer::singleShot(0, this, [this] { AbreBancoAposPintura(); });
  if (evento->type() == QEvent::Paint && !aquecimentoIniciado_) {
    aquecimentoIniciado_ = true;
    QTimer::singleShot(0, this, [this] {
      PoeMaosNoMenu();
      AqueceJanela1();
    });
  }
  return r;
}

// The hand over the side menu's items. The window system reads its
// pointer from the theme's files the first time, so it comes once the
// launcher is on the screen.
void frmCadastro::PoeMaosNoMenu() {
  for (QLabel* item : lblGraf) item->setCursor(Qt::PointingHandCursor);
}

// While the user looks at the launcher, what the chart window's first paint
// needs is prepared a short step at a time, so that a click waits at most
// one step; the steps end with the launcher.
void frmCadastro::AqueceJanela1() {
  if (descarregado_ || JanGrafCarregada()[1]) return;
  if (servicos_.janelas.AqueceJanela1()) QTimer::singleShot(0, this, [this] { AqueceJanela1(); });
}

frmCadastro::~frmCadastro() {
  if (CadastroAberto() == this) CadastroAberto() = nullptr;
  if (aquecimentoIniciado_) servicos_.janelas.EncerraAquecimento();
}

void frmCadastro::Descarrega() {
  LiberaFechamento = true;
  if (CadastroAberto() == this) CadastroAberto() = nullptr;
  close();
}

void frmCadastro::closeEvent(QCloseEvent* evento) {
  if (!LiberaFechamento) {
    evento->ignore();
    return;
  }
  evento->accept();
}

void frmCadastro::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
    cmdOnline->setFocus();
    if (TagTimerB.empty()) TimerB->start();
  }
}

bool frmCadastro::eventFilter(QObject* objeto, QEvent* evento) {
  for (int i = 0; i < 8; ++i) {
    if (objeto != lblGraf[i]) continue;
    if (evento->type() == QEvent::MouseButtonPress) {
      lblGraf[i]->setFrameShape(QFrame::NoFrame);
      return true;
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
      lblGraf[i]->setFrameShape(QFrame::Box);
      lblGraf_Click(i);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Each step's picture is drawn the first time the animation shows it.
void frmCadastro::MostraPassoAnimacao(int i, bool visivel) {
  if (visivel && imgAni[i]->pixmap().isNull()) imgAni[i]->setPixmap(PinturaAnimacao(i));
  imgAni[i]->setVisible(visivel);
}

void frmCadastro::TimerB_Timer() {
  if (TagTimerB.empty()) TagTimerB = "0";
  int passo = 0;
  try {
    passo = std::stoi(TagTimerB);
  } catch (...) {
    passo = 0;
  }
  if (passo < 0 || passo > 16) passo = 0;
  const int k = passo <= 8 ? passo : 17 - passo;
  auto mostra = [this](std::initializer_list<int> itens, bool visivel) {
    for (int i : itens) MostraPassoAnimacao(i, visivel);
  };
  if (k == 0) {
    mostra({0, 16}, true);
    mostra({1, 15}, false);
    TimerB->setInterval(100);
  } else if (k == 8) {
    mostra({8}, true);
    mostra({7, 9}, false);
    TimerB->setInterval(750);
  } else {
    mostra({k, 16 - k}, true);
    mostra({k - 1, 17 - k, k + 1, 15 - k}, false);
    if (k == 1 || k == 7) TimerB->setInterval(80);
  }
  TagTimerB = passo + 1 >= 17 ? "0" : std::to_string(passo + 1);
}

void frmCadastro::cmdOnline_Click() {
  FazPassosAdiados();
  if (AdiaDuranteBanco([this] { cmdOnline_Click(); })) return;
  SessaoAtual().ModoBroker[0] = false;
  OnlineClick(false);
}

void frmCadastro::cmdZQBroker_Click() {
  FazPassosAdiados();
  if (AdiaDuranteBanco([this] { cmdZQBroker_Click(); })) return;
  SessaoAtual().ModoBroker[0] = true;
  OnlineClick(false);
}

void frmCadastro::OnlineClick(bool mlp) {
  if (AdiaDuranteBanco([this, mlp] { OnlineClick(mlp); })) return;
  AbreBancoPendente();
  Sessao& s = SessaoAtual();
  TimerB->stop();
  for (QLabel* img : imgAni) img->setVisible(false);
  lblTexto->setText("Preparando conexão...");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The on-line start is under way (the self-test stops below): the user's
  // later choices are not taken while the update may be fetched.
  acaoAdiada_.emplace();
  EsperaServico([this] { PreparaConexao(); });
  if (s.Atualizando) return;  // the update mover takes over; the program ends
  teste_->Para();
  const std::string feeder = mlp ? std::string() : LeConfig(kAplicacao, kSecaoArgv, kChaveArgvFeeder);
  if (!mlp && !feeder.empty() && ProcuraProcesso("zqfeeder.exe") != 0) {
    s.TextoTemp = feeder;
    LeSessaoFeeder(s.TextoTemp);
    const std::string corretoras = PegaURL(servicos_.busca, s.SiteServico + "/corret.asp", "1", false);
    if (!corretoras.empty()) GravaConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras, corretoras);
    s.AutoAc = "S";
    MostraConecta(servicos_);
  } else {
    MostraLogin(servicos_, mlp);
  }
  Descarrega();
}

void frmCadastro::PreparaConexao() {
  const bool outra = servicos_.programa.OutraInstancia();
  if (!outra) EnviaMensagem(servicos_.dialogos, "Sair", "BorvelAgt", 3);
  PreparaAmbiente();
  auto& erro = ErroAtual();
  erro.ErroLocal = "frmConecta";
  erro.ErroIndice = -1;
  SessaoAtual().Log_CPF.clear();
  QApplication::restoreOverrideCursor();
}

void frmCadastro::PreparaAmbiente() {
  Sessao& s = SessaoAtual();
  ProgramaDoLancador& programa = servicos_.programa;
  s.AvisouSemConexao = false;
  s.SiteServico = SiteServicoEspelho();
  s.URLCot[0] = true;
  s.Atualizando = false;
  if (programa.AtualizaPrograma()) {
    s.Atualizando = true;
    EncerraPrograma();
    return;
  }
  programa.CriaPastas();
  // The agent is installed with the program and never fetched: when it is
  // missing there is nothing to ensure here.
  UsaReservaDoBanco();
  DesembaralhaDescricoes();
}

void frmCadastro::cmdTestar_Click() {
  FazPassosAdiados();
  if (AdiaDuranteBanco([this] { cmdTestar_Click(); })) return;
  AbreBancoPendente();
  lblTexto->setText("Abrindo off-line...");
  AbreOffline(servicos_.janelas);
  Descarrega();
}

void frmCadastro::cmdSair_Click() {
  FazPassosAdiados();
  if (AdiaDuranteBanco([this] { cmdSair_Click(); })) return;
  FechaDB();
  Descarrega();
  ApagaBatimento(SessaoAtual().NumJanela);
  EncerraPrograma();
}

void frmCadastro::EncerraPrograma() {
  servicos_.programa.EncerraPrograma();
}

void frmCadastro::FazTeste() { teste_->FazTeste(); }

QLineEdit& frmCadastro::CaixaZip() {
  if (!txtZip) {
    txtZip = new QLineEdit(this);
    txtZip->setVisible(false);
  }
  return *txtZip;
}

void frmCadastro::AbreCotacoes() {
  const std::string programa = CaminhoPrograma("zqbook.exe");
  bool existe = false;
  // Given up for another choice: that choice runs, with nothing told here.
  if (!EsperaServico([&] { existe = servicos_.programa.GarantePrograma("zqbook.exe", "zqbookb.zip", "zqbook2.exe"); }))
    return;
  if (existe && ExisteArquivo(programa)) {
    ExecutaShell(programa, "Open", "0", 1);
    Descarrega();
    EncerraPrograma();
    return;
  }
  servicos_.dialogos.Mensagem(
      "Não foi possível encontrar esta função, por favor entre em contato para solucionar este erro.",
      "Erro Função Não Encontrada", BotoesMsg::Ok, IconeMsg::Critico);
  ExecutaShell(SitePrincipal() + "/borvel/default.asp?Page=contato", "Open", "0", 1);
}

void frmCadastro::lblGraf_Click(int i) {
  FazPassosAdiados();
  if (AdiaDuranteBanco([this, i] { lblGraf_Click(i); })) return;
  AbreBancoPendente();
  switch (i) {
    case 0:
      cmdOnline_Click();
      break;
    case 1:
      AbreCotacoes();
      break;
    case 2: {
      if (!EsperaServico([this] { servicos_.programa.GarantePrograma("ZQSIM.exe", "zqsim.zip", "ZQSIM2.exe"); }))
        return;
      SessaoAtual().ModoBroker[1] = true;
      cmdZQBroker_Click();
      break;
    }
    case 3:
      cmdZQBroker_Click();
      break;
    case 4:
      cmdSair_Click();
      break;
    case 5:
      ExecutaShell(SitePrincipal(), "Open", "0", 1);
      break;
    case 6:
      cmdTestar_Click();
      break;
    case 7:
      SessaoAtual().ModoBroker[0] = false;
      OnlineClick(true);
      break;
    default:
      break;
  }
}

void frmCadastro::Ocupado(bool ocupado) {
  setEnabled(!ocupado);
  if (ocupado) {
    if (!cliqueRetido_) cliqueRetido_ = std::make_unique<CliqueRetido>(*this);
    return;
  }
  if (!cliqueRetido_) return;
  cliqueRetido_->Solta();
  cliqueRetido_.reset();
}

frmCadastro* CadastroAtual() { return CadastroAberto().data(); }

void MostraCadastro(const ServicosLancador& servicos) {
  frmCadastro* lancador = CadastroAtual();
  if (!lancador) lancador = new frmCadastro(servicos, nullptr, true);
  if (lancador->Descarregado()) {
    FazPassosAdiados();
    return;
  }
  lancador->show();
  lancador->raise();
  lancador->activateWindow();
}

void CadastroOcupado(const ServicosLancador& servicos, bool ocupado) {
  // Called in pairs (busy, then usable) around the pause.
  if (ocupado) {
    MostraCadastro(servicos);
    if (frmCadastro* lancador = CadastroAtual()) lancador->Ocupado(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return;
  }
  QApplication::restoreOverrideCursor();
  if (frmCadastro* lancador = CadastroAtual()) lancador->Ocupado(false);
}

}  // namespace qv
