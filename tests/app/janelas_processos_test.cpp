// The real program: window 1 of an on-line session and two further chart
// windows, each its own process of build/bin/borvel, started the way the
// program starts them (the session left in the settings store, the command
// line carrying only the window number and the opening key).
#include "support/caminhos_teste.h"
#include "app/instancias.h"
#include "app/texto_sessao.h"
#include "common/abridor_falso.h"
#include "common/entrega_sessao.h"
#include "common/sessao.h"
#include "common/versao.h"
#include "demo/gerador_demo.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/processos.h"
#include "support/pasta_temporaria.h"
#include "platform/relogio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace qv::teste {
namespace {

namespace fs = std::filesystem;

std::string LinhaDeComando(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// True once window n's heartbeat is there and names process `pid`.
bool EsperaBatimento(int n, pid_t pid) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < fim) {
    if (!ProcessoExiste(pid)) return false;
    if (JanelaViva(n) && LeConfig("Quorvex", "GrafAbertPid", std::to_string(n)) == MarcaProcesso(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class JanelasProcessos : public ::testing::Test {
 protected:
  void TearDown() override {
    for (pid_t pid : pids) TerminaProcesso(pid);
    DefineProgramaJanelas("");
  }
  std::vector<pid_t> pids;
};

TEST_F(JanelasProcessos, SessaoOnlineComTresJanelas) {
  const std::string programa = std::string(QUORVEX_BINARY_DIR) + "/bin/borvel";
  if (!fs::exists(programa)) GTEST_SKIP() << "borvel not built";
  PastaTemporaria pasta;
  ASSERT_TRUE(demo::CriaPastasPrograma(PastaPrograma()));
  ASSERT_TRUE(demo::CriaBancoDemo(CaminhoPrograma("borvel.mdb"), demo::UltimoPregao(RelogioSistema{})).ok);
  // A settings store of an earlier run of this version, no service anywhere.
  GravaConfig("Quorvex", "NV", "SB", "1");
  GravaConfig("Quorvex", "Pref", "Versao", VersaoTexto());
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
  DefineProgramaJanelas(programa);

  Sessao s;
  s.Log_Codigo = "cliente-QV7731";
  s.TokenSessao = "token-QV9120457";
  s.HashLogin = "hash-QV5518830";
  s.HostServidor = "127.0.0.1";
  s.PortaServidor = "9";
  const std::vector<std::string> segredos = {s.Log_Codigo, s.TokenSessao, s.HashLogin};

  // Window 1 is the program file itself; the further windows claim their
  // numbers first, as the program does.
  std::vector<int> numeros;
  for (int i = 0; i < 3; ++i) {
    const int n = i == 0 ? (ReservaJanela(RelogioSistema{}, 1) ? 1 : 0) : ReservaNumeroJanela(RelogioSistema{});
    ASSERT_GT(n, 0);
    const std::string chave = GravaEntrega(MontaTextoSessao(s));
    // The opener's placeholder, which a further window removes once its
    // chart is up: the session was taken, not the launcher shown.
    if (n > 1) GravaConfig("Quorvex", "TelaAbre", chave, chave);
    const pid_t pid = AbreInstancia(ArgumentoJanela(n, chave), n);
    ASSERT_GT(pid, 0);
    pids.push_back(pid);
    numeros.push_back(n);
    ASSERT_TRUE(EsperaBatimento(n, pid)) << "window " << n;
    if (n > 1) {
      EXPECT_TRUE(EsperaAte([&] { return LeConfig("Quorvex", "TelaAbre", chave).empty(); }, 30000)) << n;
    }
  }
  EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty()) << "each process took its session and deleted it";

  for (size_t i = 0; i < pids.size(); ++i) {
    const int n = numeros[i];
    // Every window still holds its own heartbeat once all three run.
    EXPECT_TRUE(JanelaViva(n)) << n;
    EXPECT_EQ(LeConfig("Quorvex", "GrafAbertPid", std::to_string(n)), MarcaProcesso(pids[i])) << n;
    const std::string linha = LinhaDeComando(pids[i]);
    ASSERT_FALSE(linha.empty());
    EXPECT_NE(linha.find(NomeProcessoJanela(n)), std::string::npos) << linha;
    for (const std::string& segredo : segredos) EXPECT_EQ(linha.find(segredo), std::string::npos) << n;
  }
  EXPECT_EQ(JanelasVivas(), (std::vector<int>{1, 2, 3}));

  // Each window's support timer rewrites its heartbeat and rectangle.
  for (int n : numeros) {
    const std::string antes = LeConfig("Quorvex", "GrafAbert", std::to_string(n));
    EXPECT_TRUE(EsperaAte([&] { return LeConfig("Quorvex", "GrafAbert", std::to_string(n)) != antes; }, 5000)) << n;
    EXPECT_TRUE(LeTextoRetangulo(LeConfig("Quorvex", "JN_Janela", std::to_string(n)))) << n;
  }
}

}  // namespace
}  // namespace qv::teste
