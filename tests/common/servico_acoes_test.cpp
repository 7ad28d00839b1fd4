#include "common/servico_acoes.h"

#include "platform/relogio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace qv {
namespace {

TEST(ServicoAcoes, WindowActionsRunAtTheTickInOrderAndReportBack) {
  RelogioFixo relogio;
  ServicoAcoes acoes;
  std::vector<std::string> ordem;

  acoes.Enfileira("som", "a", [&] { ordem.push_back("a"); return ResultadoAcao{true, "1"}; },
                  [&](const ResultadoAcao& r) { ordem.push_back("conclui a " + r.texto); });
  acoes.Enfileira("email", "b", [&] { ordem.push_back("b"); return ResultadoAcao{false, "2"}; });
  EXPECT_TRUE(ordem.empty()) << "queuing carries nothing out";
  EXPECT_EQ(acoes.Pendentes(), 2u);

  EXPECT_EQ(acoes.Executa(relogio), 2);
  EXPECT_EQ(ordem, (std::vector<std::string>{"a", "conclui a 1", "b"}));
  std::vector<std::string> registradas;
  for (const RegistroAcao& r : acoes.Historico()) registradas.push_back(r.tipo + ":" + r.resultado.texto);
  EXPECT_EQ(registradas, (std::vector<std::string>{"som:1", "email:2"}));
  EXPECT_EQ(acoes.Pendentes(), 0u);
  ASSERT_EQ(acoes.Historico().size(), 2u);
  EXPECT_FALSE(acoes.Historico()[1].resultado.ok);
}

TEST(ServicoAcoes, DelayedActionWaitsForTheProgramClock) {
  RelogioFixo relogio;
  ServicoAcoes acoes;
  int vezes = 0;
  acoes.Enfileira("aluguel", "retry", [&] { ++vezes; return ResultadoAcao{true, {}}; }, {}, OndeExecuta::Janela,
                  1000);
  EXPECT_EQ(acoes.Executa(relogio), 0);
  relogio.Avanca(999);
  EXPECT_EQ(acoes.Executa(relogio), 0);
  relogio.Avanca(1);
  EXPECT_EQ(acoes.Executa(relogio), 1);
  EXPECT_EQ(vezes, 1);
}

TEST(ServicoAcoes, BackgroundWorkReportsOnTheCallingThreadAtALaterTick) {
  const RelogioFixo relogio;
  ServicoAcoes acoes;
  const auto principal = std::this_thread::get_id();
  std::thread::id trabalhou, concluiu;
  acoes.Enfileira(
      "web", "pedido",
      [&] {
        trabalhou = std::this_thread::get_id();
        return ResultadoAcao{true, "resposta"};
      },
      [&](const ResultadoAcao& r) {
        concluiu = std::this_thread::get_id();
        EXPECT_EQ(r.texto, "resposta");
      },
      OndeExecuta::Fundo);
  ASSERT_TRUE(acoes.ExecutaAteTerminar(relogio, 5000));
  EXPECT_NE(trabalhou, principal);
  EXPECT_EQ(concluiu, principal);
}

TEST(ServicoAcoes, FailuresAreResultsAndNestedTicksDoNothing) {
  const RelogioFixo relogio;
  ServicoAcoes acoes;
  ResultadoAcao visto{true, {}};
  int aninhado = -1;
  acoes.Enfileira("ordem", "x", []() -> ResultadoAcao { throw std::runtime_error("quebrou"); },
                  [&](const ResultadoAcao& r) { visto = r; });
  acoes.Enfileira("som", "y", [&] {
    aninhado = acoes.Executa(relogio);
    // Queued from inside an action: carried out at the next tick.
    acoes.Enfileira("som", "z", [] { return ResultadoAcao{true, "z"}; });
    return ResultadoAcao{true, {}};
  });
  EXPECT_EQ(acoes.Executa(relogio), 2);
  EXPECT_FALSE(visto.ok);
  EXPECT_EQ(visto.texto, "quebrou");
  EXPECT_EQ(aninhado, 0);
  EXPECT_EQ(acoes.Pendentes(), 1u);
  EXPECT_EQ(acoes.Executa(relogio), 1);
}

TEST(ServicoAcoes, BackgroundActionsRunSideBySideAndTheWorkersOutliveThem) {
  const RelogioFixo relogio;
  ServicoAcoes acoes;
  // Each of these waits until all have started: it ends only when none
  // waits for a worker another one holds.
  constexpr int kJuntas = 8;
  std::atomic<int> comecaram{0};
  std::atomic<int> concluidas{0};
  auto espera = [&] {
    ++comecaram;
    const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (comecaram.load() < kJuntas && std::chrono::steady_clock::now() < ate) std::this_thread::yield();
    return ResultadoAcao{comecaram.load() >= kJuntas, {}};
  };
  for (int rodada = 0; rodada < 3; ++rodada) {
    comecaram = 0;
    for (int i = 0; i < kJuntas; ++i)
      acoes.Enfileira("web", "junta", espera, [&](const ResultadoAcao& r) { concluidas += r.ok ? 1 : 0; },
                      OndeExecuta::Fundo);
    ASSERT_TRUE(acoes.ExecutaAteTerminar(relogio, 10000));
  }
  EXPECT_EQ(concluidas.load(), 3 * kJuntas);
}

TEST(ServicoAcoes, ShutDownWaitsForRunningWorkAndReturns) {
  const RelogioFixo relogio;
  std::atomic<int> feitas{0};
  {
    ServicoAcoes acoes;
    for (int i = 0; i < 3; ++i)
      acoes.Enfileira("web", "lenta", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++feitas;
        return ResultadoAcao{true, {}};
      }, {}, OndeExecuta::Fundo);
    acoes.Executa(relogio);  // handed to the workers, not yet reported
    // Never reached a tick: dropped with the service, never run.
    acoes.Enfileira("web", "na fila", [&] { feitas += 100; return ResultadoAcao{true, {}}; }, {},
                    OndeExecuta::Fundo);
  }
  EXPECT_EQ(feitas.load(), 3);
  // An idle service ends at once.
  { ServicoAcoes ocioso; }
}

}  // namespace
}  // namespace qv
