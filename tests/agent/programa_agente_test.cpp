// The agent as a program: one at a time, its commands, its start at logon.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/mensagens.h"
#include "peer_mensagens/peer_mensagens.h"
#include "servidor_web/paginas_agente.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"

extern char** environ;

namespace qv {
namespace {

pid_t IniciaAgente() {
  const std::string programa = QuorvexPastaBuild() + "/bin/BorvelAgt";
  char* argv[] = {const_cast<char*>(programa.c_str()), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

// The exit code, or -1 when the process is still running after the time.
int EsperaFim(pid_t pid, int ms) {
  for (int i = 0; i < ms / 20; ++i) {
    int st = 0;
    if (::waitpid(pid, &st, WNOHANG) == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

template <class F>
bool EsperaQue(F condicao, int ms) {
  for (int i = 0; i < ms / 20; ++i) {
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condicao();
}

// The agent is deaf while it works (it listens under another title then):
// a command goes once it listens again, as a sender would retry.
ResultadoEnvio EnviaQuandoOuve(const std::string& texto) {
  ResultadoEnvio r = ResultadoEnvio::Falha;
  EsperaQue([&] { return (r = EnviaCopyData("BorvelAgt", 3, texto)) == ResultadoEnvio::Enviado; }, 20000);
  return r;
}

class ProgramaAgenteTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir(pasta.PastaPrograma().c_str(), 0755);
    xdg = pasta.Arquivo("config");
    const char* antes = std::getenv("XDG_CONFIG_HOME");
    if (antes) xdgAntes = antes;
    setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    paginas.Instala(servidor);
    paginas.Relogio("20240103|10:00:00-03/01/2024");
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base());
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
    FechaConfig();
    BancoDados b;
    ASSERT_TRUE(b.Abre(pasta.PastaPrograma() + "/borvel.mdb", true));
    CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal);
  }
  void TearDown() override {
    for (pid_t p : pids)
      if (EsperaFim(p, 0) < 0) {
        ::kill(p, SIGKILL);
        EsperaFim(p, 2000);
      }
    if (xdgAntes.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", xdgAntes.c_str(), 1);
  }
  pid_t Inicia() {
    const pid_t p = IniciaAgente();
    pids.push_back(p);
    return p;
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  teste::PaginasAgente paginas;
  std::string xdg, xdgAntes;
  std::vector<pid_t> pids;
};

TEST_F(ProgramaAgenteTeste, UmAgentePorVezEComandoSairEncerra) {
  const pid_t primeiro = Inicia();
  ASSERT_GT(primeiro, 0);
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  // The first start registered the start at logon.
  EXPECT_EQ(::access((xdg + "/autostart/BorvelAgt.desktop").c_str(), F_OK), 0);
  EXPECT_EQ(LeConfig("BorvelAgt", "Pref", "StartUp"), "True");

  const pid_t segundo = Inicia();
  EXPECT_EQ(EsperaFim(segundo, 10000), 1);
  EXPECT_EQ(EsperaFim(primeiro, 0), -1);  // the running one is not touched

  // Commands run in arrival order, none lost: "2" asks the service again,
  // then "Sair" ends the agent.
  servidor.LimpaRequisicoes();
  EXPECT_EQ(EnviaQuandoOuve("2"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EnviaQuandoOuve("sair"), ResultadoEnvio::Enviado);  // not a command
  EXPECT_TRUE(servidor.EsperaRequisicoes(1, 20000));
  EXPECT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  EXPECT_EQ(EnviaQuandoOuve("Sair"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EsperaFim(primeiro, 20000), 1);
  EXPECT_FALSE(JanelaExiste("BorvelAgt"));
}

TEST_F(ProgramaAgenteTeste, ReinicioPedidoPelaBandejaPassaUmaVez) {
  const pid_t primeiro = Inicia();
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  GravaConfig("BorvelAgt", "SAIR", "SAIR", "COT");
  FechaConfig();
  const pid_t segundo = Inicia();
  // Let through and the permission used up: a third start ends at once.
  EXPECT_TRUE(EsperaQue([] { return LeConfig("BorvelAgt", "SAIR", "SAIR", "x").empty(); }, 20000));
  EXPECT_EQ(EsperaFim(segundo, 500), -1);
  const pid_t terceiro = Inicia();
  EXPECT_EQ(EsperaFim(terceiro, 10000), 1);
  EXPECT_EQ(EsperaFim(primeiro, 0), -1);
}

TEST_F(ProgramaAgenteTeste, MonitorDeCotacoesEscreveNaPlanilha) {
  for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{
           {"CHK0", "1"}, {"Ativo0", "PETR4"}, {"Fech0", "B-2"}, {"Max0", "C-2"}, {"CHK1", "0"},
           {"Arquivo", pasta.Arquivo("nao-existe.xls")}})
    GravaConfig("Quorvex", "DDE", k, v);
  FechaConfig();
  servidor.Responde("/qmv3.asp", {200, servidor.Base() + "/cotacao.asp?P=[QM]"});
  const std::string celula = "<td align=\"right\"><font size=\"2\"" + std::string(16, ' ') + ">";
  ASSERT_EQ(celula.size(), 49u);
  servidor.Responde("/cotacao.asp?P=PETR4",
                    {200, "<td><b><font face=\"Arial\" size=\"2\">PETR4</font></b></td>" + celula +
                              "37,10</td>Lote:M&aacute;ximo" + celula + "38,20</td>"});
  const pid_t p = Inicia();
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  const std::string csv = pasta.PastaPrograma() + "/Arquivos/Planilhas/Plan1.csv";
  EXPECT_EQ(EnviaQuandoOuve("QM-"), ResultadoEnvio::Enviado);
  EXPECT_TRUE(EsperaQue([&] { return teste::LeArquivo(csv).find("37,1") != std::string::npos; }, 20000));
  EXPECT_EQ(teste::LeArquivo(csv), ";;\r\n;37,1;38,2\r\n");
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacao.asp?P=PETR4"), 1u);
  EXPECT_EQ(EnviaQuandoOuve("QMoff"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EnviaQuandoOuve("Sair"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EsperaFim(p, 20000), 1);
}

// The history swap while the chart program holds the database: the notices
// reach the window "BorvelAgt2", and "BaseOK" finishes once it is free.
TEST_F(ProgramaAgenteTeste, AvisosETrocaComBaseOK) {
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(pasta.PastaPrograma() + "/borvel.mdb"));
    b.Executa("INSERT INTO tblCot (Papel, Data, Neg) VALUES ('TSPP4', '20050103', '1')");
  }
  const std::string hist = pasta.Arquivo("hist.sih");
  {
    BancoDados h;
    ASSERT_TRUE(h.Abre(hist, true));
    CriaTabelasConhecidas(h, PapelBanco::BancoPrincipal);
    h.Executa("INSERT INTO tblCot (Papel, Data, Neg) VALUES ('TSPP4', '20050103', '1')");
    h.Executa("INSERT INTO tblCot (Papel, Data, Neg) VALUES ('IBOV', '20240103', '1')");
    h.Executa("PRAGMA journal_mode=DELETE");
  }
  paginas.Lista(std::string("tsih010.zip\xA3"));
  paginas.Publica("tsih010.zip", teste::PaginasAgente::Zip({{"tsih.sih", teste::LeArquivo(hist)}}));
  teste::PeerMensagensTeste avisos("BorvelAgt2");
  ASSERT_TRUE(avisos.Aberto());
  const int fd = ::open((pasta.PastaPrograma() + "/borvel.mdb.trava").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  const pid_t p = Inicia();
  ASSERT_TRUE(avisos.Espera(2, 20000));
  EXPECT_EQ(avisos.Recebidas()[0].bytes, "Bloq");
  EXPECT_EQ(avisos.Recebidas()[1].bytes, "SF11");
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  ::close(fd);
  EXPECT_EQ(EnviaQuandoOuve("BaseOK"), ResultadoEnvio::Enviado);
  ASSERT_TRUE(avisos.Espera(3, 20000));
  EXPECT_EQ(avisos.Recebidas()[2].bytes, "DBloq");
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(pasta.PastaPrograma() + "/borvel.mdb"));
    EXPECT_FALSE(b.ConsultaValor("SELECT 1 FROM tblCot WHERE Papel = 'IBOV' AND Data = '20240103'").EhNulo());
  }
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  EXPECT_EQ(EnviaQuandoOuve("Sair"), ResultadoEnvio::Enviado);
  EXPECT_EQ(EsperaFim(p, 20000), 1);
}

TEST_F(ProgramaAgenteTeste, SemBancoDeDadosNaoFica) {
  ::unlink((pasta.PastaPrograma() + "/borvel.mdb").c_str());
  EXPECT_EQ(EsperaFim(Inicia(), 20000), 1);
  // The copy a swap set aside is taken back.
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.PastaPrograma() + "/borvel2.mdb", true));
  CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal);
  b.Fecha();
  const pid_t p = Inicia();
  ASSERT_TRUE(EsperaQue([] { return JanelaExiste("BorvelAgt"); }, 20000));
  EXPECT_EQ(::access((pasta.PastaPrograma() + "/borvel.mdb").c_str(), F_OK), 0);
  EXPECT_EQ(EsperaFim(p, 0), -1);
}

}  // namespace
}  // namespace qv
