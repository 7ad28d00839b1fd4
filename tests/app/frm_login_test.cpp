// The login window against the stand-in login pages: the CPF first, then
// the password; the session values of a success; each failure with its
// message, counted or not, and nothing stored (a wrong password counts; a
// service that is silent, down, or answers a page of no login form says so
// and counts nothing); the service's own login and password submitted
// again; the password change; the forgotten password; the third failure
// at the start, beside a chart window and after the File menu's Conectar.
#include "app/frm_login.h"
#include "app/controle_inet.h"

#include "app/carga_login.h"
#include "app/janelas_notadas.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "app/resposta_login.h"
#include "app/servico_login.h"
#include "common/chaves_config.h"
#include "common/md5.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "servidor_web/login_servico.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/banco_minimo.h"
#include "support/busca_minima.h"
#include "support/espera_eventos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace qv::teste {
namespace {

// Eleven digits without punctuation, the form the window sends and stores: the first test types
// 123.456.789-01 and expects the box to hold this value afterwards.
const std::string kCpf = "12345678901";

// The access window a success opens; these tests stop at its showing.
struct AcessoNotado : ServicoLogin {
  PedidoAcesso PreparaAcesso() override { return {}; }
};

// Counts the requests to end the program instead of ending the process, so the third failure can
// be checked and the test goes on. GarantePrograma answers false whatever program it is asked for.
struct ProgramaNotado : ProgramaDoLancador {
  using ProgramaDoLancador::ProgramaDoLancador;
  bool GarantePrograma(const std::string&, const std::string&, const std::string&) override { return false; }
  void EncerraPrograma() override { ++encerrou; }
  int encerrou = 0;
};

// The session, the failure counter and the chart window flags belong to the process and not to a
// window, so they outlive each test. SetUp gives them known values and TearDown clears them again,
// even after an ASSERT has left a test halfway.
class JanelaLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    frmLogin::Tentativas() = 0;
    Janela1JaCriada() = false;
    // The account that most tests log in with. The tests that need a forced password change, or a
    // service that sends the login back, call Conta again with further flags.
    servico.Conta(kCpf, {"abc123"});
    servico.Instala(servidor);
    RespostaRoteiro corretoras;
    corretoras.corpo = "1;XP|2;Clear";
    servidor.Responde("/corret.asp", corretoras);
    // The address goes both here and into the session below, so whichever of the two is read leads
    // to the local test server.
    GravaConfig(kAplicacao, kSecaoServidores, "SiteServicoPadrao", servidor.Base());
    // As the launcher's on-line start leaves the session.
    SessaoAtual().SiteServico = servidor.Base();
    SessaoAtual().URLCot[0] = true;
    DefineTemposPegaURL({2000, 1500});
  }
  void TearDown() override {
    // A login that succeeded has already unloaded its window; the QPointer is null then, and
    // nothing is deleted twice.
    if (janela) delete janela.data();
    // The code under test creates these windows and the fixture holds no pointer to them, so they
    // are found by object name. A visible frmConecta left behind would make Aberta true in the
    // next test before any login.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmConecta" || t->objectName() == "frmGraphic1") delete t;
    // The access window opened the main database.
    FechaDB();
    DefineTemposPegaURL({});
    // Ends a reply that is still held back, as when an ASSERT leaves the silent server case before
    // the loop reaches its own release.
    servidor.LiberaAtrasos();
    frmLogin::Tentativas() = 0;
    Janela1JaCriada() = false;
    JanGrafCarregada()[1] = false;
    SessaoAtual() = Sessao{};
  }

  // The fixture remembers only the last window opened. A test that calls this in a loop must
  // delete the window, or see it unload, before the next call, or TearDown will not find the
  // earlier one.
  frmLogin& Abre(ClienteHttpBruto::Limites limites = {}) {
    janela = new frmLogin({acesso, programa, janelas, dialogos, comunidade, banco, {busca, relogio}, escolha, inet}, nullptr, limites);
    janela->show();
    janela->activateWindow();
    // The tests send keys to the widget with the focus, and Qt gives the focus only inside the
    // active window, so the window is made active before txtLogin takes the focus.
    QApplication::setActiveWindow(janela);
    janela->txtLogin->setFocus();
    return *janela;
  }
  // Types into the box (the focus there first) and presses Enter where the
  // focus is.
  void Digita(QLineEdit* caixa, const std::string& texto) {
    caixa->setFocus();
    // With the old text selected, typing replaces it. The failure test types into the same box up
    // to three times, and without this the new text would be added to whatever the box still
    // holds.
    caixa->selectAll();
    DigitaNoFoco(QString::fromStdString(texto));
  }
  void Entra() { TeclaNoFoco(Qt::Key_Return); }
  // The count covers the whole test, so the wait after the second Enter passes 2, not 1. A
  // recorded request only shows that the server received it; cmdOK enabled again shows that the
  // window has dealt with the reply. If the window has unloaded, the condition stays false and the
  // wait fails.
  bool EsperaPedidos(size_t n) {
    return AguardaEventos([&] { return servico.Recebidos().size() >= n && janela && janela->cmdOK->isEnabled(); });
  }
  bool Aberta(const char* nome) const {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == nome && t->isVisible()) return true;
    return false;
  }
  // Looks at the session, the stored configuration and the screen, since a success writes to all
  // three. TokenSessao is not among these checks; the failure test compares it separately.
  void SemNadaGuardado() const {
    const Sessao& s = SessaoAtual();
    EXPECT_EQ(s.HostServidor, "");
    EXPECT_EQ(s.PortaServidor, "");
    EXPECT_EQ(s.AutoAc, "");
    EXPECT_EQ(LeConfig(kAplicacao, "LOGIN", "LOGIN"), "");
    EXPECT_EQ(LeConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras), "");
    EXPECT_FALSE(Aberta("frmConecta"));
  }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  LoginServico servico;
  DialogosRoteiro dialogos;
  ControleInet inet;
  RelogioFixo relogio{DataHora{2024, 6, 28, 12, 30, 5, 530}};
  teste::BancoMinimo banco;
  teste::BuscaMinima busca;
  AcessoNotado acesso;
  AuxiliaresDoProcesso auxiliares;
  // Members are built in the order of their declaration, so dialogos, inet and auxiliares must
  // stand above this line, which hands them to the constructor.
  ProgramaNotado programa{dialogos, inet, auxiliares};
  JanelasNotadas janelas;
  ComunidadeNotada comunidade;
  EscolhaNotada escolha;
  // Qt sets this to null when the window is destroyed, which is how the tests see that the login
  // has closed. It does not own the window, so TearDown deletes one that is still open while the
  // objects passed to it still exist.
  QPointer<frmLogin> janela;
};

TEST_F(JanelaLogin, CpfDepoisSenhaAbremOAcessoComASessao) {
  frmLogin& j = Abre();
  EXPECT_EQ(j.windowTitle(), "Login - Quorvex");
  EXPECT_EQ(j.lblLabels[0]->text(), "&CPF:");
  EXPECT_TRUE(j.txtSenha->isHidden());
  Digita(j.txtLogin, "123.456.789-01");
  Entra();
  ASSERT_TRUE(EsperaPedidos(1));
  EXPECT_EQ(j.txtLogin->text().toStdString(), kCpf);
  EXPECT_TRUE(j.txtSenha->isVisible()) << "the service asked for the password";
  EXPECT_TRUE(j.txtSenha->hasFocus());
  Digita(j.txtSenha, "abc123");
  Entra();
  ASSERT_TRUE(AguardaEventos([&] { return Aberta("frmConecta"); }));
  const auto pedidos = servico.Recebidos();
  ASSERT_EQ(pedidos.size(), 2u);
  // The first request goes out before any password is typed: it has the mark $ and the digest of a
  // fixed sentinel. The second has the mark # and the digest of the typed password.
  EXPECT_EQ(pedidos[0].marca, '$');
  EXPECT_EQ(pedidos[0].digest, CalculaMD5(kSentinelaSemSenha));
  EXPECT_EQ(pedidos[0].cpf, kCpf);
  EXPECT_EQ(pedidos[1].marca, '#');
  EXPECT_EQ(pedidos[1].digest, CalculaMD5("abc123"));
  EXPECT_FALSE(pedidos[1].mlp);
  const Sessao& s = SessaoAtual();
  // The token with its first three characters moved to its end.
  EXPECT_EQ(s.TokenSessao, servico.token.substr(3) + servico.token.substr(0, 3));
  EXPECT_EQ(s.HostServidor, servico.host);
  EXPECT_EQ(s.RotaServidor, servico.rota);
  EXPECT_EQ(s.PortaServidor, servico.porta);
  EXPECT_EQ(s.ExtraServidor, servico.extra);
  EXPECT_EQ(s.HashLogin, kCpf + "-" + CalculaMD5("abc123"));
  EXPECT_EQ(s.Log_CPF, kCpf);
  EXPECT_EQ(s.AutoAc, "S");
  EXPECT_EQ(LeConfig(kAplicacao, "LOGIN", "LOGIN"), kCpf);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras), "1;XP|2;Clear");
  // The access window is already visible while the login window may still exist, so its unloading
  // needs a wait of its own.
  EXPECT_TRUE(AguardaEventos([&] { return janela.isNull(); })) << "the login window unloads";
  EXPECT_EQ(frmLogin::Tentativas(), 0);
  EXPECT_FALSE(dialogos.HouveInesperado());
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

TEST_F(JanelaLogin, SoMLP) {
  frmLogin& j = Abre();
  // The window is already on screen when the flag changes, so AplicaModo is called to bring the
  // title and the colour into line with it.
  j.MLPlog = true;
  j.AplicaModo();
  EXPECT_EQ(j.windowTitle(), "VUD Exclusivo - MLP OFF-LINE");
  EXPECT_EQ(j.palette().color(QPalette::Window), QColor(200, 0, 0));
  Digita(j.txtLogin, kCpf);
  Entra();
  ASSERT_TRUE(EsperaPedidos(1));
  Digita(j.txtSenha, "abc123");
  Entra();
  ASSERT_TRUE(AguardaEventos([&] { return Aberta("frmConecta"); }));
  // Both requests must carry the flag, the one sent before the password as well as the one with
  // it.
  for (const LoginRecebido& l : servico.Recebidos()) EXPECT_TRUE(l.mlp);
  // "999" and the login's last five characters.
  EXPECT_EQ(SessaoAtual().Log_CPF, "99978901");
  EXPECT_TRUE(SessaoAtual().SoMLP);
}

TEST_F(JanelaLogin, FalhasMostramOQueHouveENadaGuardam) {
  // A server started and stopped at once yields a port number on which this test no longer
  // listens, so a connection to it is refused instead of left waiting.
  const int recusada = [] {
    ServidorWebTeste fechado;
    const int porta = fechado.Porta();
    fechado.Para();
    return porta;
  }();
  const std::string aleatorio = [] {
    // The fixed seed gives the same 65536 bytes on every run, so a failure with them can be
    // repeated.
    std::mt19937 gerador(7);
    std::string bytes(64 * 1024, '\0');
    for (char& b : bytes) b = static_cast<char>(gerador() & 0xFF);
    return bytes;
  }();
  // Replaces the login page's reply. With corta left at -1 the body goes out whole; the value 4 in
  // one case below ends the body after four bytes, which the window must report as incomplete.
  const auto responde = [&](int status, const std::string& corpo, long corta = -1) {
    RespostaRoteiro r;
    r.status = status;
    r.corpo = corpo;
    r.cortaAposBytes = corta;
    servidor.Responde("/login/auti.asp", r);
  };
  struct Caso {
    const char* nome;
    // The failure comes with the password; otherwise with the CPF, before
    // any password was typed.
    bool naSenha;
    std::function<void()> prepara;
    // The message, or its beginning where the reason depends on the bytes.
    std::string mensagem;
    // Sets both the expected counter and the number of rounds: a counted failure is tried once, an
    // uncounted one three times in the same window.
    bool contada;
  };
  const std::string morto = "http://127.0.0.1:" + std::to_string(recusada);
  const std::string invalida = MensagemRespostaInvalida("");
  // The silent server first: releasing its delay ends every later one.
  for (const Caso& c : std::vector<Caso>{
           {"servidor calado", false,
            [&] {
              RespostaRoteiro calado;
              // Far longer than the 10000 given to Abre below, so the window gives up before this
              // reply is released.
              calado.atrasoMs = 60000;
              servidor.Responde("/login/auti.asp", calado);
            },
            MensagemServicoSemResposta(), false},
           {"senha errada", true, [] {}, MensagemRegraSenha(), true},
           {"servidor fora do ar", false,
            [&] {
              // Both places that hold the address are changed, so neither can lead back to the
              // server that still answers.
              SessaoAtual().SiteServico = morto;
              GravaConfig(kAplicacao, kSecaoServidores, "SiteServicoPadrao", morto);
            },
            MensagemServicoSemResposta(), false},
           {"página de erro com #", false, [&] { responde(500, "<html><body>#erro interno</body></html>"); },
            MensagemRespostaInvalida("status 500"), false},
           {"página de manutenção", false,
            [&] { responde(200, "<html><body style=\"color:#333\">Servidor em manutenção</body></html>"); },
            MensagemRespostaInvalida("token com caractere inválido"), false},
           {"64 KiB aleatórios", false, [&] { responde(200, aleatorio); }, invalida.substr(0, invalida.find('(')),
            false},
           {"fecha no meio", false, [&] { responde(200, servico.token + "#" + servico.host, 4); },
            MensagemRespostaInvalida("corpo incompleto"), false},
           // Past the socket's cap; the fallback fetch refuses it too.
           {"cabeçalho de 4 MiB", false,
            [&] {
              RespostaRoteiro r;
              r.corpo = servico.token + "#" + servico.host;
              // The header value is 4 << 20 = 4194304 bytes, four times the 1 << 20 = 1048576
              // passed to Abre for these cases.
              r.cabecalhos = {{"X-Enorme", std::string(size_t{4} << 20, 'x')}};
              servidor.Responde("/login/auti.asp", r);
            },
            MensagemServicoSemResposta(), false},
       }) {
    SCOPED_TRACE(c.nome);
    // A case may have left the dead address in the session and the configuration, so both are
    // written afresh before the window opens.
    SessaoAtual() = Sessao{};
    SessaoAtual().SiteServico = servidor.Base();
    SessaoAtual().URLCot[0] = true;
    GravaConfig(kAplicacao, kSecaoServidores, "SiteServicoPadrao", servidor.Base());
    frmLogin::Tentativas() = 0;
    dialogos.Limpa();
    frmLogin& j = Abre({10000, 300, size_t{1} << 20});
    if (c.naSenha) {
      Digita(j.txtLogin, kCpf);
      Entra();
      ASSERT_TRUE(AguardaEventos([&] { return j.txtSenha->isVisible() && j.cmdOK->isEnabled(); }));
    }
    // Runs after the CPF step, so in a case that fails at the password the service has already
    // answered the CPF normally.
    c.prepara();
    // The window was opened before prepara could change the address, so its prefix is set again
    // from the session. Without this the dead server case would not be sure to reach the dead
    // address.
    j.PrefixoLogin = SessaoAtual().SiteServico + "/login/";
    // A fault of the service counts nothing: three in a row end nothing.
    for (int vez = 1; vez <= (c.contada ? 1 : 3); ++vez) {
      // The dialogs of earlier rounds stay in the list, so the wait below looks for growth and not
      // merely for a dialog.
      const size_t antes = dialogos.Mostrados().size();
      if (c.naSenha) {
        Digita(j.txtSenha, "errada1");
      } else {
        Digita(j.txtLogin, kCpf);
      }
      Entra();
      ASSERT_TRUE(AguardaEventos([&] { return dialogos.Mostrados().size() > antes; })) << vez;
      const DialogoMostrado& d = dialogos.Mostrados().back();
      EXPECT_TRUE(d.texto.starts_with(c.mensagem)) << d.texto;
      EXPECT_EQ(d.titulo, "Erro");
      EXPECT_EQ(d.icone, IconeMsg::Critico);
      EXPECT_EQ(frmLogin::Tentativas(), c.contada ? 1 : 0);
      // The dialog is recorded before the window has finished with the failure. The next round
      // presses Enter, so it must wait until cmdOK is enabled again.
      ASSERT_TRUE(AguardaEventos([&] { return j.cmdOK->isEnabled(); }));
    }
    EXPECT_EQ(j.txtSenha->isVisible(), c.naSenha) << "the window stays in its mode";
    EXPECT_EQ(SessaoAtual().TokenSessao, "");
    SemNadaGuardado();
    EXPECT_EQ(programa.encerrou, 0);
    EXPECT_TRUE(janela) << "the login window stays";
    delete janela.data();
    // The case's scripted replies go first, then held replies are released, and only then is the
    // login service installed again, so that the next case finds it answering.
    servidor.RespondeSequencia("/login/auti.asp", {});
    servidor.LiberaAtrasos();
    servico.Instala(servidor);
  }
}

TEST_F(JanelaLogin, CpfNaoNumericoOuCurto) {
  struct Caso {
    const char* login;
    std::string mensagem, titulo;
    int tentativas;
  };
  // Six digits give a warning that counts nothing, while a login with a letter in it gets the
  // password rule message and counts as a failure.
  for (const Caso& c : {Caso{"999999", "CPF inválido.", "Advertência", 0},
                        Caso{"12a4567", MensagemRegraSenha(), "Erro", 1}}) {
    frmLogin::Tentativas() = 0;
    dialogos.Limpa();
    frmLogin& j = Abre();
    Digita(j.txtLogin, c.login);
    Entra();
    // Checked without waiting: the refusal is decided in the window itself, so the message is
    // there once Entra returns.
    ASSERT_EQ(dialogos.Mostrados().size(), 1u) << c.login;
    EXPECT_EQ(dialogos.Mostrados()[0].texto, c.mensagem);
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, c.titulo);
    EXPECT_EQ(frmLogin::Tentativas(), c.tentativas);
    EXPECT_TRUE(j.cmdOK->isEnabled());
    EXPECT_TRUE(servico.Recebidos().empty()) << "nothing sent";
    delete janela.data();
  }
}

TEST_F(JanelaLogin, OServicoDevolveLoginESenhaQueVoltamSozinhos) {
  // With this account the reply to the CPF brings back the login and the password, so a single
  // Enter leads to two requests and the password is never typed.
  servico.Conta(kCpf, {"abc123", false, true});
  frmLogin& j = Abre();
  Digita(j.txtLogin, kCpf);
  Entra();
  ASSERT_TRUE(AguardaEventos([&] { return Aberta("frmConecta"); }));
  const auto pedidos = servico.Recebidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].marca, '#');
  EXPECT_EQ(pedidos[1].digest, CalculaMD5("abc123"));
  EXPECT_EQ(SessaoAtual().HostServidor, servico.host);
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

TEST_F(JanelaLogin, TrocaDeSenha) {
  // The second value makes the service accept the password but demand a new one, which puts the
  // window into its change mode instead of opening the access window.
  servico.Conta(kCpf, {"abc123", true});
  frmLogin& j = Abre();
  Digita(j.txtLogin, kCpf);
  Entra();
  ASSERT_TRUE(EsperaPedidos(1));
  Digita(j.txtSenha, "abc123");
  Entra();
  ASSERT_TRUE(EsperaPedidos(2));
  // 2865 twips are 191 pixels at 96 dpi, where a pixel is 15 twips.
  EXPECT_EQ(j.AlturaTwips(), 2865);
  EXPECT_TRUE(j.txtNSenha1->isVisible());
  EXPECT_FALSE(j.txtSenha->isEnabled());
  EXPECT_TRUE(j.cmdEsqueci->isHidden());
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, MensagemRegraSenha("A sua senha deve ser alterada agora"));
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Informação");
  // Different, then equal to the old one, then accepted.
  struct Passo {
    const char *n1, *n2, *mensagem;
  };
  // Both pairs are refused in turn, and txtNSenha1 is emptied each time. The second pair matches
  // itself, so it passes the first check and fails only because it equals the old password.
  for (const Passo& p : {Passo{"nova12", "nova13", "As senhas não conferem, redigite-as."},
                         Passo{"abc123", "abc123", "A senha não pode ser a mesma anterior."}}) {
    j.txtNSenha1->setText(p.n1);
    j.txtNSenha2->setText(p.n2);
    dialogos.Limpa();
    j.cmdOK->click();
    ASSERT_FALSE(dialogos.Mostrados().empty()) << p.mensagem;
    EXPECT_EQ(dialogos.Mostrados().back().texto, p.mensagem);
    EXPECT_EQ(j.txtNSenha1->text(), "");
  }
  j.txtNSenha1->setText("nova12");
  j.txtNSenha2->setText("nova12");
  j.cmdOK->click();
  ASSERT_TRUE(AguardaEventos([&] { return Aberta("frmConecta"); }));
  EXPECT_EQ(servico.Recebidos().back().marca, '@');
  // The service holds the new password as a digest with the prefix md5:, not as the typed text.
  EXPECT_EQ(servico.Senha(kCpf), "md5:" + CalculaMD5("nova12"));
  // The two refused new passwords above did not count as failed logins.
  EXPECT_EQ(frmLogin::Tentativas(), 0);
}

TEST_F(JanelaLogin, EsqueciMinhaSenha) {
  struct Caso {
    const char* cpf;
    std::string mensagem;
    int tentativas;
  };
  // Here a CPF that is too short counts as a failure, unlike on the login box, where 999999 is
  // refused without being counted.
  for (const Caso& c : {Caso{"123.456.789-01", "Uma nova senha lhe foi enviada por e-mail.", 0},
                        Caso{"999", "CPF inválido.", 1}}) {
    frmLogin::Tentativas() = 0;
    dialogos.Limpa();
    // Both answers must be queued before the key is pressed, because the question and the CPF
    // entry appear while Escape is being handled. The third dialog is the result.
    dialogos.RespondeMensagem(RespostaMsg::Sim);
    dialogos.RespondeEntrada(std::string(c.cpf));
    Abre();
    TeclaNoFoco(Qt::Key_Escape);
    ASSERT_EQ(dialogos.Mostrados().size(), 3u) << c.cpf;
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Envio de Senha");
    EXPECT_EQ(dialogos.Mostrados()[1].titulo, "Informe CPF");
    EXPECT_EQ(dialogos.Mostrados()[2].texto, c.mensagem);
    EXPECT_EQ(frmLogin::Tentativas(), c.tentativas);
    delete janela.data();
  }
}

TEST_F(JanelaLogin, TerceiraFalha) {
  // At the start the program ends; beside a chart window the login closes
  // off-line and the charts go on; after the File menu's Conectar closed
  // the off-line chart, the program goes back to it, off-line.
  enum class Onde { Inicio, JuntoAoGrafico, Reconexao };
  for (Onde onde : {Onde::Inicio, Onde::JuntoAoGrafico, Onde::Reconexao}) {
    SCOPED_TRACE(static_cast<int>(onde));
    programa.encerrou = 0;
    janelas.pedidos.clear();
    // Starts one short of the limit, so a single refused login is the third failure.
    frmLogin::Tentativas() = 2;
    SessaoAtual().ModoTeste.clear();
    Janela1JaCriada() = onde != Onde::Inicio;
    auto grafico = std::make_unique<QWidget>();
    // The widget exists in all three cases, but only here does it bear the name by which a chart
    // window is recognised. It is destroyed at the end of each pass, so the next case does not
    // find it.
    if (onde == Onde::JuntoAoGrafico) grafico->setObjectName("frmGraphic1");
    frmLogin& j = Abre();
    // This login is refused without asking the service and is counted, so the counter and the end
    // of the program can be checked straight after Enter.
    Digita(j.txtLogin, "12a4567");
    Entra();
    EXPECT_EQ(frmLogin::Tentativas(), 3);
    EXPECT_EQ(programa.encerrou, onde == Onde::Inicio ? 1 : 0);
    if (onde == Onde::Inicio) {
      EXPECT_TRUE(janelas.pedidos.empty());
      // The program double only counts the request to end, so the login window is still there and
      // must be removed before the next case opens another.
      delete janela.data();
      continue;
    }
    AguardaEventos([&] { return janela.isNull(); });
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(SessaoAtual().ModoTeste, "Teste");
    EXPECT_EQ(SessaoAtual().HashLogin, "");
    if (onde == Onde::Reconexao) {
      // The order matters as well as the content: the chart window is created first, then its
      // tools, then the agent.
      EXPECT_EQ(janelas.pedidos, (std::vector<std::string>{"cria", "ferramentas 1", "agente"}));
      EXPECT_TRUE(JanGrafCarregada()[1]);
    } else {
      EXPECT_TRUE(janelas.pedidos.empty());
    }
    // The reconnection case sets this flag for the whole process, so it is cleared before anything
    // else can read it.
    JanGrafCarregada()[1] = false;
  }
}

}  // namespace
}  // namespace qv::teste
