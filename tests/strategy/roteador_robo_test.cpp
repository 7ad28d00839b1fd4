// Robot commands and click orders as the router receives them, byte for
// byte (code 3, Windows-1252, closing NUL), their identifiers and origin
// records, and the orders that must never go out.
#include "ordens/roteador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/envia_mensagem.h"
#include "common/ligacao_roteador.h"
#include "common/servico_acoes.h"
#include "common/grafico_consultado_falso.h"
#include "common/md5.h"
#include "common/sessao.h"
#include "peer_mensagens/peer_mensagens.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

extern char** environ;

namespace qv {
namespace {

const std::string kFim(kFimOrdem);

TEST(RoteadorRobo, TextosDaOrdemClick) {
  const std::string chave = CalculaMD5("123QVXRZtok");
  struct Caso {
    int16_t venda, stop;
    double preco;
    const char* esperado;  // after the digest
  };
  // The price goes out in hundredths as a whole number; the half in 10.125 (1012.5) isn't rounded
  // up. Only a stop of 1 adds the trigger and type lines: -1 gives the same text as 0.
  for (const Caso& k : std::vector<Caso>{
           {0, 0, 9.87, " WINZ24\r\nPreço: 987\r\nQtde: 2\r\nAuto: 3.20250305-10000Nome: BClick-Graf-3"},
           {0, 1, 9.87, " WINZ24\r\nPreço: 987\r\nQtde: 2\r\nDisparo: 987\r\nTipo: LOSS\r\nAuto: 3.20250305-10000Nome: BClick-Graf-3"},
           {0, -1, 9.87, " WINZ24\r\nPreço: 987\r\nQtde: 2\r\nAuto: 3.20250305-10000Nome: BClick-Graf-3"},
           {1, 0, 10.125, " WINZ24\r\nPreço: 1012\r\nQtde: 2\r\nAuto: 3.20250305-10000Nome: BClick-Graf-3"},
       }) {
    // The symbol comes with blanks around it and in lower case; the order text must carry it
    // trimmed and in capitals.
    PedidoOrdemClick p{"  winz24 ", 2, k.preco, k.venda, k.stop};
    // 00:01:40.00 on 5 March 2025 in window 3.
    const auto o = MontaOrdemClick(p, chave, 3, 20250305, 100.0, std::nullopt);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->texto, std::string(k.venda ? "VENDA " : "COMPRA ") + chave + k.esperado);
    // The identifier is window, date and centiseconds since midnight: 100.0 seconds make 10000.
    EXPECT_EQ(o->Id(), "3.20250305-10000");
  }
  // Two in one centisecond differ.
  const PedidoOrdemClick p{"PETR4", 100, 30, 0, 0};
  const auto a = MontaOrdemClick(p, chave, 3, 20250305, 100.0, std::nullopt);
  // 100.001 seconds still fall in centisecond 10000. Passing the previous order's key is what
  // moves this one on to 10001.
  const auto b = MontaOrdemClick(p, chave, 3, 20250305, 100.001, a->chave);
  EXPECT_EQ(b->Id(), "3.20250305-10001");
  // Orders that never go out.
  for (const PedidoOrdemClick& r : std::vector<PedidoOrdemClick>{
           {"PETR4", 0, 30, 0, 0}, {"PETR4", -5, 30, 0, 0}, {"PETR4", 100, 0, 0, 0}, {"PETR4", 100, -1, 0, 0},
           {"PETR4", 100, 0.004, 0, 0}, {"PETR4", 100, std::nan(""), 0, 0}, {"  ", 100, 30, 0, 0},
           {"PET R4", 100, 30, 0, 0}, {"PETR4\n", 100, 30, 0, 0},
           // Hundredths past what the text's whole number holds: the cast to
           // long long wrapped to -9223372036854775808.
           {"PETR4", 100, 9.3e16, 0, 0}, {"PETR4", 100, 1e300, 0, 0}, {"PETR4", 100, INFINITY, 0, 0}})
    EXPECT_FALSE(MontaOrdemClick(r, chave, 3, 20250305, 100.0, std::nullopt)) << r.simbolo << " " << r.quantidade << " " << r.preco;
}

// The session is global and the order key is computed from its code and token, so it is filled
// before each test and reset afterwards. No router exists unless a test opens one.
struct NoRoteador : ::testing::Test {
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().Log_Codigo = "123";
    SessaoAtual().TokenSessao = "tok";
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  // The click order through a router link of the test's own, its queue
  // run to its end (the retries' pauses on a clock of the queue's).
  std::string Clica(const Relogio& relogio, const PedidoOrdemClick& p, int janela) {
    // The identifier is returned before the queue has run, so having one doesn't mean that the
    // order was delivered. An empty one means it was refused.
    const std::string id = EnviaOrdemClick(roteiro, grafico, relogio, p, janela, ligacao, acoes);
    RelogioFixo tiques;
    // Each round moves the queue's clock on by 20 ticks but sleeps only 1 ms, so long pauses pass
    // quickly while another process still gets real time to answer. The limit of rounds keeps a
    // queue that never empties from hanging the test.
    for (int i = 0; i < 20000 && acoes.Pendentes() > 0; ++i) {
      acoes.Executa(tiques);
      tiques.DefineTique(tiques.Tique() + 20);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return id;
  }
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  teste::GraficoConsultadoFalso grafico{"WINZ24"};
  ServicoAcoes acoes;
  LigacaoRoteador ligacao{TentaRoteador};
};

TEST_F(NoRoteador, ComandoEOrdemChegamComoORoteadorLe) {
  // Takes the router's window name, so messages meant for the router arrive here.
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(roteador.Aberto());
  ASSERT_TRUE(EnviaComandoRobo(roteiro));
  RelogioFixo relogio(DataHora{2025, 3, 5, 0, 1, 40, 0});
  // The last field is the current quote, which the order's price is checked against; 120005 is
  // close to 120000 and on the contract's tick.
  const std::string id = Clica(relogio, {"winz24", 2, 120005, 0, 0, 120000}, 3);
  EXPECT_EQ(id, "3.20250305-10000");
  // The same moment again: a new identifier.
  EXPECT_EQ(Clica(relogio, {"winz24", 2, 120005, 0, 0, 120000}, 3), "3.20250305-10001");
  // The command and the two orders, read below in the order they were sent.
  ASSERT_TRUE(roteador.Espera(3, 5000));
  const auto r = roteador.Recebidas();
  const std::string chave = CalculaMD5("123QVXRZtok");
  EXPECT_EQ(r[0].codigo, 3u);
  EXPECT_EQ(r[0].bytes, "G " + chave + " G");
  EXPECT_TRUE(r[0].terminaEmNul);
  EXPECT_EQ(r[1].codigo, 3u);
  // The expected text is converted to Windows-1252 before comparing, because the bytes received
  // aren't UTF-8. The price is 120005 * 100.
  EXPECT_EQ(r[1].bytes, TextoParaAnsi("COMPRA " + chave + " WINZ24\r\nPreço: 12000500\r\nQtde: 2\r\nAuto: 3.20250305-10000Nome: BClick-Graf-3" + kFim));
  EXPECT_NE(r[1].bytes.find("Pre\xE7o: 12000500"), std::string::npos);  // "ç" as one Windows-1252 byte
  EXPECT_TRUE(r[1].terminaEmNul);
  // The origin record is filed under window and date, with the centiseconds as its key, so both
  // orders of the same moment keep one each.
  EXPECT_EQ(LeConfig("DadosOrdemRbt", "3.20250305", "10000"), "M.ZQOP");
  EXPECT_EQ(LeConfig("DadosOrdemRbt", "3.20250305", "10001"), "M.ZQOP");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST_F(NoRoteador, SemRoteadorOuOrdemInvalidaNadaSai) {
  // No router window and no router process: the offer to open it, answered No.
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  RelogioFixo relogio(DataHora{2025, 3, 5, 0, 1, 40, 0});
  // The order itself is valid, so it gets its identifier; only the delivery fails, and that is
  // told by the message.
  EXPECT_EQ(Clica(relogio, {"WINZ24", 2, 120005, 0, 0, 120000}, 4), "4.20250305-10000");
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_NE(roteiro.Mostrados()[0].texto.find("ESTA ORDEM NÃO SERÁ ENVIADA"), std::string::npos);
  // The command reports failure through its return value alone; the count of messages stays at 1.
  EXPECT_FALSE(EnviaComandoRobo(roteiro));  // the command: nothing said
  EXPECT_EQ(roteiro.Mostrados().size(), 1u);
  // A quantity of 0: refused with a message, no origin record.
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_EQ(Clica(relogio, {"WINZ24", 0, 120005, 0, 0, 120000}, 5), "");
  // The clock hasn't moved, so a record for this order would have stood under 10000 in window 5.
  EXPECT_EQ(LeConfig("DadosOrdemRbt", "5.20250305", "10000"), "");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST_F(NoRoteador, OrdemQueAGuardaRecusaNaoSai) {
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(roteador.Aberto());
  int segundo = 0;
  struct Caso {
    const char* nome;
    PedidoOrdemClick pedido;
    const char* motivo;
  };
  // Each case breaks one rule. For a quote of 30.5 the 20% band runs from 24.4 to 36.6, so 61 is
  // out; 120001 is off the tick although near its quote; 2147483648 is one more than a signed
  // 32-bit integer holds.
  for (const Caso& c : std::vector<Caso>{
           {"sem cotação", {"PETR4", 100, 30.5, 0, 0, 0}, "não há cotação de PETR4"},
           {"cotação NaN", {"PETR4", 100, 30.5, 0, 0, std::nan("")}, "não há cotação de PETR4"},
           {"longe da cotação", {"PETR4", 100, 61, 0, 0, 30.5}, "fora da faixa de 20%"},
           {"um preço enorme", {"PETR4", 100, 9e12, 0, 0, 30.5},
            "fora da faixa"},
           {"fora do tick", {"WINZ24", 2, 120001, 0, 0, 120000}, "fora do tick"},
           {"quantidade além de 32 bits", {"PETR4", 2147483648L, 30.5, 0, 0, 30.5}, "quantidade inválida"},
       }) {
    // The answer must be queued before the click, since the refusal shows its message during that
    // call.
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    const RelogioFixo relogio(DataHora{2025, 3, 5, 0, 1, segundo++, 0});  // a log of its own each
    EXPECT_EQ(Clica(relogio, c.pedido, 7), "") << c.nome;
    ASSERT_FALSE(roteiro.Mostrados().empty()) << c.nome;
    const auto& m = roteiro.Mostrados().back();
    EXPECT_EQ(m.titulo, "Ordem não enviada") << c.nome;
    EXPECT_NE(m.texto.find(c.motivo), std::string::npos) << c.nome << ": " << m.texto;
    EXPECT_NE(m.texto.find("ESTA ORDEM NÃO SERÁ ENVIADA"), std::string::npos) << c.nome;
  }
  // Nothing reached the router, no origin record; each refusal left its log.
  EXPECT_FALSE(roteador.Espera(1, 300));
  EXPECT_TRUE(ListaConfig("DadosOrdemRbt", "7.20250305").empty());
  size_t logs = 0;
  std::error_code ec;
  // With the error code a folder that doesn't exist gives an empty walk instead of an exception,
  // and the count below then fails with 0. The folder's date is that of the fixed clock.
  for (const auto& e : std::filesystem::directory_iterator(PastaPrograma() + "/Ordens/Robo/20250305", ec))
    logs += e.path().filename().string().starts_with("ORDEM RECUSADA(G7) Dadu Dudidor . BClick-Graf-7");
  // One log for each of the six cases.
  EXPECT_EQ(logs, 6u);
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The stand-in router of tools/ with its window, started with its mode.
class RoteadorDeTeste {
 public:
  // Starts the process and waits up to three seconds for its window, so an order sent straight
  // afterwards finds it. If the start fails, pid_ stays 0 and Pronto gives false.
  explicit RoteadorDeTeste(std::vector<std::string> modo) {
    const std::string exe = QuorvexPastaBuild() + "/tools/roteador/rzq.exe";
    std::vector<std::string> args = {exe, "--segundos", "60"};
    // The arguments must be complete before their pointers are taken: a later insertion could move
    // the strings and leave argv dangling.
    args.insert(args.end(), modo.begin(), modo.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    for (int i = 0; i < 300 && pid_ > 0 && !JanelaExiste(kJanelaRoteador); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~RoteadorDeTeste() {
    // Without a process there is nothing to stop, and kill with pid 0 would signal the test's own
    // process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int estado = 0;
    // Waits for the process to end, which also reaps it, so the next block's router doesn't start
    // beside this one.
    waitpid(pid_, &estado, 0);
  }
  bool Pronto() const { return pid_ > 0 && JanelaExiste(kJanelaRoteador); }

 private:
  pid_t pid_ = 0;
};

// Polls for up to three seconds, as the router writes the status from its own process. On a
// timeout it returns what was last read, so the failed comparison shows the real status.
std::string EsperaStatus(const std::string& id, const std::string& status) {
  std::string s;
  for (int i = 0; i < 300; ++i) {
    s = LeConfig("GetExecStatus", id, "Status");
    if (s == status) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return s;
}

TEST_F(NoRoteador, OSubstitutoExecutaRecusaOuSeCala) {
  // The clock stands still, so the four orders in window 6 fall in the same centisecond, 3600000.
  // Their identifiers still have to differ, or a status left by an earlier block would be read as
  // the answer to a later order.
  RelogioFixo relogio(DataHora{2025, 3, 5, 10, 0, 0, 0});
  {
    RoteadorDeTeste rzq({"--executa"});
    ASSERT_TRUE(rzq.Pronto());
    const std::string id = Clica(relogio, {"PETR4", 100, 30.5, 0, 0, 30.4}, 6);
    EXPECT_EQ(EsperaStatus(id, "4"), "4");
    // The execution price is filed under the identifier with the status as its key, in hundredths:
    // 30.5 is 3050. The quantity below is filed the same way but unscaled.
    EXPECT_EQ(LeConfig("GetExec", id, "4"), "3050");
    EXPECT_EQ(LeConfig("GetExecQt", id, "4"), "100");
    EXPECT_NE(LeConfig("GetExecHr", id, "Hora"), "");
  }
  {
    RoteadorDeTeste rzq({"--recusa"});
    ASSERT_TRUE(rzq.Pronto());
    const std::string id = Clica(relogio, {"PETR4", 100, 30.5, 1, 0, 30.4}, 6);
    EXPECT_EQ(EsperaStatus(id, "9"), "9");
  }
  {
    // Late but within the wait: handled, nothing said.
    RoteadorDeTeste rzq({"--executa", "--atraso", "300"});
    ASSERT_TRUE(rzq.Pronto());
    const std::string id = Clica(relogio, {"PETR4", 100, 30.5, 0, 0, 30.4}, 6);
    // Read without polling: Clica returns once the queue is empty, and the wait for the router's
    // answer is part of that queue.
    EXPECT_EQ(LeConfig("GetExecStatus", id, "Status"), "4");
  }
  // Has to come before the silent block, which adds a message of its own.
  EXPECT_TRUE(roteiro.Mostrados().empty());
  {
    // Silent: after the wait the user is told, and the order is not sent again.
    RoteadorDeTeste rzq({"--silencioso"});
    ASSERT_TRUE(rzq.Pronto());
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    // Real time, since the order's clock is fixed and the queue's runs ahead in steps of 20.
    const auto antes = std::chrono::steady_clock::now();
    const std::string id = Clica(relogio, {"PETR4", 100, 30.5, 0, 0, 30.4}, 6);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - antes);
    EXPECT_LT(ms.count(), 8000);
    // The order did go out, so it keeps its identifier even though no answer came; the empty
    // status below shows that none was written.
    EXPECT_NE(id, "");
    ASSERT_EQ(roteiro.Mostrados().size(), 1u);
    EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Ordem não confirmada");
    EXPECT_EQ(LeConfig("GetExecStatus", id, "Status"), "");
  }
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv
