// The access window against the stand-in access page: a granted access
// applies the keys, carries the server's statements without running them,
// rewrites borvel.ind and creates chart window 1; a refused one (the
// service's no, an error page, a reply cut short, nothing at all) shows the
// message, records erro.txt for the user alone and leaves borvel.ind and
// Pref\HVerao as they were; the reply is handled once per process.
#include "app/frm_conecta.h"
#include "app/controle_inet.h"

#include "app/arquivos_publicados.h"
#include "app/janelas_notadas.h"
#include "common/abridor_falso.h"
#include "common/entrega_sessao.h"
#include "customstudy/editor/definicao_estudo.h"
#include "customstudy/editor/estudos_comunidade_guardados.h"
#include "app/estudos_comunidade.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "app/resposta_acesso.h"
#include "app/servico_login.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/banco_minimo.h"
#include "support/busca_minima.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::teste {
namespace {

// Supplies a fixed request aimed at the local server. The two texts beside the address come back
// in erro.txt, where the refusal test looks for them.
struct AcessoAoSubstituto : ServicoLogin {
  PedidoAcesso PreparaAcesso() override { return {url, "2024062800", "UkVMQVRPUklP\r\n"}; }
  std::string url;
};

// Keeps the launcher's program from acting on the test process: no folders are made, no update is
// run and a request to end is ignored.
struct ProgramaParado : ProgramaDoLancador {
  using ProgramaDoLancador::ProgramaDoLancador;
  bool GarantePrograma(const std::string&, const std::string&, const std::string&) override { return false; }
  bool AtualizaPrograma() override { return false; }
  void CriaPastas() override {}
  void EncerraPrograma() override {}
  bool OutraInstancia() override { return true; }
};

// Drives the real access window through the event loop against a local web server, with the
// dialogs, chart windows and user's choice noted instead of shown.
class JanelaAcesso : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().SiteServico = servidor.Base();
    SessaoAtual().URLCot[0] = true;
    SessaoAtual().Log_CPF = "12345678901";
    acesso.url = servidor.Base() + "/cotacoes/acc17.asp?Cotad=2024062800&T=Acesso&C=12345678901&Cr=x";
    GravaConfig(kAplicacao, kSecaoServidores, "SiteServicoPadrao", servidor.Base());
    // The auxiliary programs come from the stand-in too (none published: each
    // install fails and the access goes on).
    GravaConfig(kAplicacao, kSecaoServidores, "SitePrincipal", servidor.Base());
    GravaConfig(kAplicacao, kSecaoPref, kChaveHVerao, "antes");
    // An old list under a recognisable name: whether it survives or is replaced tells how the
    // access was handled.
    GravaArquivo(CaminhoPrograma("borvel.ind"), "[MAIN]\r\nINDICES=ANTIGO@\r\n");
    RespostaRoteiro lista;
    lista.corpo = "[MAIN]\r\nINDICES=IBOV@\r\nIBOV=PETR4@VALE3@\r\n";
    servidor.Responde("/cotacoes/borvelind.asp", lista);
    // These times apply to the whole process, which is why TearDown hands over an empty set again.
    DefineTemposPegaURL({2000, 1500});
  }
  void TearDown() override {
    // Windows left over by a test were given the fixture's members, so they are removed while
    // those still exist. The widget list is returned by value, so deleting inside the loop does
    // not disturb it.
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* c = qobject_cast<frmConecta*>(t)) c->UnMe2 = true;
      if (t->objectName() == "frmConecta" || t->objectName() == "frmCadastro") delete t;
    }
    FechaDB();
    DefineTemposPegaURL({});
    JanGrafCarregada().fill(false);
    SessaoAtual() = Sessao{};
  }
  // The pointer becomes null by itself when the window is deleted, so a test can hold it past the
  // window's life.
  QPointer<frmConecta> Abre() { return MostraConecta({acesso, programa, janelas, dialogos, comunidade, banco, teste::BuscaDaMaquina(), escolha, inet}); }
  // Runs the event loop until the window has been deleted; false means that the wait gave up
  // first.
  bool Fechada(const QPointer<frmConecta>& j) { return AguardaEventos([&] { return j.isNull(); }); }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  DialogosRoteiro dialogos;
  ControleInet inet;
  teste::BancoMinimo banco;
  AcessoAoSubstituto acesso;
  AuxiliaresDoProcesso auxiliares;
  // Built from dialogos, inet and auxiliares, which therefore have to be declared above it.
  ProgramaParado programa{dialogos, inet, auxiliares};
  JanelasNotadas janelas;
  EstudosComunidadeNoDisco comunidade;
  EscolhaNotada escolha;
};

TEST_F(JanelaAcesso, AcessoConcedidoAbreAJanela1) {
  RespostaRoteiro r;
  // "PegaCPF=" ends in the letters of "CPF=" and comes first, so a loose search for the key would
  // take 999 as the user's number. The footer likewise comes before the address that must be put
  // into it.
  r.corpo = EscreveRespostaAcesso({{"Auto=", "S"},
                                   {"Nome=", "Maria"},
                                   {"PegaCPF=", "999"},
                                   {"CPF=", "12345678901"},
                                   {"HVerao=", "1020240101"},
                                   {"Off=", "0"},
                                   {"Rodape=", "Escreva para [EMAIL]"},
                                   {"Email=", "maria@exemplo"},
                                   {"SQL=", "DELETE FROM tblEX"},
                                   {"TZQBook=", "2.0"}});
  servidor.Responde("/cotacoes/acc17.asp", r);
  DefinicaoEstudo alfa;
  alfa.Linha[0] = "C";
  RespostaRoteiro estudos;
  // The service speaks Windows-1252.
  estudos.corpo = TextoParaAnsi(EscreveItensComunidade({{"Alfa", "Tendência", ConteudoArquivoEsp(alfa)}}));
  servidor.Responde("/comunidade/download2.asp", estudos);
  RespostaRoteiro codigos;
  codigos.corpo = EscreveItensComunidade({{"Alfa", "Tendência", "10"}});
  servidor.Responde("/comunidade/download3.asp", codigos);
  // The folder is made here because ProgramaParado creates none, and the studies need a place to
  // be written.
  std::filesystem::create_directories(CaminhoPrograma("Arquivos/Layout"));
  QPointer<frmConecta> j = Abre();
  ASSERT_TRUE(Fechada(j));
  const Sessao& s = SessaoAtual();
  EXPECT_EQ(LeArquivo(CaminhoPrograma("Arquivos/Layout/Alfa.esp")), ConteudoArquivoEsp(alfa));
  EXPECT_EQ(LeConfig(kAplicacao, "CategoriaEstPers", "Alfa.esp"), "Tendência");
  EXPECT_EQ(LeConfig(kAplicacao, "EstPersFlag", "Alfa"), "10");
  EXPECT_TRUE(s.AcessoVerificado);
  EXPECT_EQ(s.AutoAc, "S");
  EXPECT_EQ(s.NomeUsuario, "Maria");
  EXPECT_EQ(s.Log_CPF, "12345678901");
  // The mark in the footer is replaced by the value of "Email=", which stands after it in the
  // reply, so the replacement cannot be done while the keys are still being read in order.
  EXPECT_EQ(s.MsgServidor, "Escreva para maria@exemplo");
  // The statement is stored with a closing "£" after it.
  EXPECT_EQ(s.SQL_Arq, "DELETE FROM tblEX£") << "carried, never run";
  EXPECT_EQ(s.TZQBook, "2.0");
  EXPECT_TRUE(s.NewCot);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoPref, kChaveHVerao), "1020240101");
  EXPECT_EQ(LeArquivo(CaminhoPrograma("borvel.ind")), "[MAIN]\r\nINDICES=IBOV@\r\nIBOV=PETR4@VALE3@\r\n");
  EXPECT_EQ(janelas.pedidos, (std::vector<std::string>{"cria", "ferramentas 1"}));
  EXPECT_TRUE(JanGrafCarregada()[1]);
  EXPECT_TRUE(dialogos.Mostrados().empty());
  const auto pedidos = servidor.Requisicoes();
  // The studies, codes and index list are fetched from the same server, so the access has to be
  // picked out by its path.
  const auto acesso = std::find_if(pedidos.begin(), pedidos.end(),
                                   [](const auto& p) { return p.caminho == "/cotacoes/acc17.asp"; });
  ASSERT_NE(acesso, pedidos.end());
  EXPECT_TRUE(acesso->alvoAbsoluto) << "the access goes out on the window's own socket";
  JanGrafCarregada()[1] = false;
}

// The access that first installs the order-book program starts it and the
// quote feeder at its end, and puts the order-book program's launchers in
// the user's menu; robots chosen instead, neither starts here.
TEST_F(JanelaAcesso, AcessoQueInstalaOLivroIniciaLivroEFeeder) {
  // Sends the menu entries into the temporary folder, so the test does not write to the menu of
  // the user running it.
  const std::string dados = pasta.Arquivo("xdg-dados");
  ::setenv("XDG_DATA_HOME", dados.c_str(), 1);
  for (const bool robos : {false, true}) {
    SCOPED_TRACE(robos ? "robôs" : "manual");
    // Emptying the folder and forgetting the stored version makes the second turn a first
    // installation again.
    std::filesystem::remove_all(PastaPrograma());
    std::filesystem::create_directories(PastaPrograma());
    ApagaConfig(kAplicacao, kSecaoPref, "VersaoZQBook");
    escolha = {};
    escolha.robos = robos;
    janelas.pedidos.clear();
    // With an access already verified the window sends no request, so the second turn would never
    // see the reply.
    SessaoAtual().AcessoVerificado = false;
    JanGrafCarregada().fill(false);
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().HashLogin = "hash";
    // The published programs are scripts that write their arguments to a file named after them
    // plus ".args", which is how the test sees that they were started and with what.
    teste::PublicaArquivo(servidor, pasta, "zqbookb.zip", {{"zqbook.exe", teste::ScriptPrograma("livro")}});
    teste::PublicaArquivo(servidor, pasta, "zqfeederb.zip", {{"zqfeeder.exe", teste::ScriptPrograma("feeder")}});
    RespostaRoteiro r;
    r.corpo = EscreveRespostaAcesso({{"Auto=", "S"}, {"TZQBook=", "2.6"}, {"ZQFEED=", "4.0"}});
    servidor.Responde("/cotacoes/acc17.asp", r);
    QPointer<frmConecta> j = Abre();
    ASSERT_TRUE(Fechada(j));
    EXPECT_EQ(escolha.perguntas, 1);
    EXPECT_EQ(janelas.pedidos, (std::vector<std::string>{"cria", "ferramentas 1"}));
    const std::string livro = CaminhoPrograma("zqbook.exe.args"), feeder = CaminhoPrograma("zqfeeder.exe.args");
    if (!robos) {
      // The started programs run on their own and may write their files after the window has
      // closed, so both are waited for.
      ASSERT_TRUE(teste::EsperaAte([&] { return std::filesystem::exists(livro) && std::filesystem::exists(feeder); }));
      EXPECT_EQ(LeArquivo(livro), "0");
      // The feeder's command line holds only a key. Taking the hand-over under it gives the token,
      // the hash and four empty fields, in that order.
      EXPECT_EQ(TomaEntrega(LeArquivo(feeder)), "tok,hash,,,,") << "the session goes under a one-time key";
      EXPECT_TRUE(std::filesystem::exists(dados + "/applications/quorvex-livro-de-ofertas.desktop"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(livro));
    }
  }
  ::unsetenv("XDG_DATA_HOME");
  JanGrafCarregada()[1] = false;
}

TEST_F(JanelaAcesso, AcessoRecusadoNadaGuardaEAvisa) {
  struct Caso {
    const char* nome;
    RespostaRoteiro resposta;
  };
  RespostaRoteiro nao;
  nao.corpo = EscreveRespostaAcesso({{"Auto=", "N"}, {"Nome=", "Maria"}});
  RespostaRoteiro erro;
  erro.status = 500;
  // The body would grant the access if it were read, so the status has to be judged before the
  // text.
  erro.corpo = "<html>Auto=S\r\n</html>";
  RespostaRoteiro cortada;
  cortada.corpo = "Auto=S\r\nNome=Maria\r\n";
  // The body is 20 bytes long and 400 are announced. Its lines look complete, and only the length
  // shows that the reply was cut short.
  cortada.cabecalhos = {{"Content-Length", "400"}};
  for (const Caso& c : {Caso{"o serviço recusa", nao}, Caso{"página de erro", erro}, Caso{"resposta cortada", cortada}}) {
    SCOPED_TRACE(c.nome);
    // The three cases share one process, so what the previous one changed in the session, settings
    // and files is put back first.
    SessaoAtual().AcessoVerificado = false;
    SessaoAtual().Log_CPF = "12345678901";
    SessaoAtual().NomeUsuario.clear();
    GravaConfig(kAplicacao, kSecaoPref, kChaveHVerao, "antes");
    GravaArquivo(CaminhoPrograma("borvel.ind"), "[MAIN]\r\nINDICES=ANTIGO@\r\n");
    // Only the plain refusal is a whole reply whose keys are read. It may change the session's
    // name and number, so the checks for untouched values apply to the other two.
    const bool lida = std::string(c.nome) == "o serviço recusa";
    dialogos.Limpa();
    ::unlink(CaminhoPrograma("erro.txt").c_str());
    servidor.Responde("/cotacoes/acc17.asp", c.resposta);
    QPointer<frmConecta> j = Abre();
    ASSERT_TRUE(Fechada(j));
    ASSERT_EQ(dialogos.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos.Mostrados()[0].texto, "Por favor, tente efetuar o login novamente.");
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Informação");
    const std::string registro = LeArquivo(CaminhoPrograma("erro.txt"));
    // A reply read sets the CPF from its keys (here none).
    EXPECT_TRUE(registro.starts_with("Erro:\r\n\r\n2024062800\r\n" + std::string(lida ? "" : "12345678901") + "\r\n" +
                                     servidor.Base() +
                                     "\r\n\r\nUkVMQVRPUklP\r\n\r\n\r\n"))
        << registro;
    struct stat st {};
    ASSERT_EQ(::stat(CaminhoPrograma("erro.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(SessaoAtual().AutoAc, "S");
    if (!lida) {
      EXPECT_EQ(LeConfig(kAplicacao, kSecaoPref, kChaveHVerao), "antes");
      EXPECT_EQ(LeArquivo(CaminhoPrograma("borvel.ind")), "[MAIN]\r\nINDICES=ANTIGO@\r\n");
      EXPECT_EQ(SessaoAtual().NomeUsuario, "");
    }
    EXPECT_TRUE(janelas.pedidos.empty());
    // The launcher is looked for among the application's open windows, since the access window
    // opens it without handing it back.
    bool lancador = false;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmCadastro" && t->isVisible()) lancador = true;
    EXPECT_TRUE(lancador) << "back to the launcher";
    // Without this the next case would find the launcher of this one and pass even if it opened
    // none.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmCadastro") delete t;
  }
}

TEST_F(JanelaAcesso, RespostaTratadaUmaVezPorProcesso) {
  RespostaRoteiro lenta;
  lenta.corpo = "Auto=S";
  // Holds the reply back for a minute, so the window is still waiting while the test acts on it;
  // the server lets it go later on request.
  lenta.atrasoMs = 60000;
  servidor.Responde("/cotacoes/acc17.asp", lenta);
  QPointer<frmConecta> j = Abre();
  // The access request itself: the window's database check may ask the
  // service first, and a busy machine runs the window's start after it.
  ASSERT_TRUE(AguardaEventos([&] { return servidor.ContaRequisicoes("/cotacoes/acc17.asp") > 0; }));
  j->close();
  EXPECT_TRUE(j) << "the user cannot close it";
  // The first call stands for the reply and the second for a repeated one. The server's held reply
  // is then released as a third, and the two noted requests stay at two.
  j->ProcessaAcesso("Auto=S");
  j->ProcessaAcesso("Auto=S");
  EXPECT_EQ(janelas.pedidos, (std::vector<std::string>{"cria", "ferramentas 1"})) << "handled once";
  servidor.LiberaAtrasos();
  ASSERT_TRUE(Fechada(j));
  EXPECT_EQ(janelas.pedidos.size(), 2u) << "the late reply is not handled again";
}

TEST_F(JanelaAcesso, LoginDepoisDoAcessoVaiAJanela1SemNovoPedido) {
  // A login after the process's access (Conectar once the session went
  // off-line): no second request, chart window 1 all the same.
  SessaoAtual().AcessoVerificado = true;
  QPointer<frmConecta> j = Abre();
  ASSERT_TRUE(Fechada(j));
  // The window still opens and closes by itself, but the verified access in the session stands in
  // for the request.
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/acc17.asp"), 0u);
  EXPECT_EQ(janelas.pedidos, (std::vector<std::string>{"cria", "ferramentas 1"}));
  JanGrafCarregada()[1] = false;
}

}  // namespace
}  // namespace qv::teste
