// The threads that run a run's jobs, kept by the process between runs, and
// the spinning waits of its workers for one another.
#include "strategy/corridas/trabalhos_paralelos.h"
#include "strategy/corridas/uma_vez.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qv {
namespace {

// Counts its jobs and notes the cores they ran on.
class TarefaContada : public TarefaTrabalhos {
 public:
  explicit TarefaContada(size_t total) : vezes(std::make_unique<std::atomic<int>[]>(total)) {}
  void Executa(size_t j) override {
    vezes[j].fetch_add(1, std::memory_order_relaxed);
    const int cpu = sched_getcpu();
    if (cpu >= 0 && cpu < 1024) nucleos[static_cast<size_t>(cpu)].store(true, std::memory_order_relaxed);
  }
  std::unique_ptr<std::atomic<int>[]> vezes;
  std::atomic<bool> nucleos[1024] = {};
};

// Runs started one after another from several threads at once, as the
// threads of one run go back to sleep and the next run takes them: every
// job of every run once, and the run ends only after its last job.
TEST(TrabalhosParalelos, CorridasSeguidasDeVariosDonosFazemCadaTrabalhoUmaVez) {
  constexpr size_t kTotal = 40;
  std::vector<std::thread> donos;
  std::atomic<int> falhas{0};
  for (int d = 0; d < 6; ++d)
    donos.emplace_back([&, d] {
      for (int corrida = 0; corrida < 30; ++corrida) {
        TarefaContada tarefa(kTotal);
        {
          TrabalhosParalelos t;
          t.Inicia(tarefa, kTotal, 1 + static_cast<unsigned>((d + corrida) % 4));
          t.Espera();
          if (!t.Terminou()) falhas.fetch_add(1);
          for (size_t k = 0; k < kTotal; ++k)
            if (!t.Concluido(k)) falhas.fetch_add(1);
        }
        for (size_t k = 0; k < kTotal; ++k)
          if (tarefa.vezes[k].load() != 1) falhas.fetch_add(1);
      }
    });
  for (std::thread& t : donos) t.join();
  EXPECT_EQ(falhas.load(), 0);
}

// A kept thread takes the cores of the thread that starts the run, as a
// thread started by it would: a run started on one core after a run on
// every core stays on that core.
TEST(TrabalhosParalelos, ThreadGuardadoTomaOsNucleosDeQuemIniciaACorrida) {
  cpu_set_t todos;
  CPU_ZERO(&todos);
  ASSERT_EQ(sched_getaffinity(0, sizeof todos, &todos), 0);
  int um = -1;
  for (int c = 0; c < CPU_SETSIZE && um < 0; ++c)
    if (CPU_ISSET(c, &todos)) um = c;
  ASSERT_GE(um, 0);
  {
    TarefaContada tarefa(64);
    TrabalhosParalelos t;
    t.Inicia(tarefa, 64, 4);
    t.Espera();
  }
  std::thread([&] {
    cpu_set_t c;
    CPU_ZERO(&c);
    CPU_SET(um, &c);
    ASSERT_EQ(sched_setaffinity(0, sizeof c, &c), 0);
    TarefaContada tarefa(256);
    TrabalhosParalelos t;
    t.Inicia(tarefa, 256, 4);
    t.Espera();
    for (int k = 0; k < 1024; ++k) EXPECT_EQ(tarefa.nucleos[k].load(), k == um) << k;
  }).join();
}

TEST(UmaVez, FeitaUmaVezPorQuemChegaPrimeiroEOsOutrosEsperam) {
  for (int rodada = 0; rodada < 20; ++rodada) {
    UmaVez u;
    std::atomic<int> feitas{0}, viramFeito{0};
    int valor = 0;
    std::latch largada(8);
    std::vector<std::thread> v;
    for (int k = 0; k < 8; ++k)
      v.emplace_back([&] {
        largada.arrive_and_wait();
        u.Faz([&] {
          std::this_thread::sleep_for(std::chrono::microseconds(300));
          valor = 42;
          feitas.fetch_add(1);
        });
        if (valor == 42) viramFeito.fetch_add(1);
      });
    for (std::thread& t : v) t.join();
    EXPECT_EQ(feitas.load(), 1);
    EXPECT_EQ(viramFeito.load(), 8);
    EXPECT_TRUE(u.Feito());
  }
}

TEST(UmaVez, UmaFalhaDeixaOProximoTentarEFazSeLivreNaoEspera) {
  UmaVez u;
  EXPECT_THROW(u.Faz([] { throw std::runtime_error("falhou"); }), std::runtime_error);
  EXPECT_FALSE(u.Feito());
  // Another thread makes it, slowly: FazSeLivre leaves it to that thread.
  std::atomic<bool> comecou{false}, solta{false};
  std::thread fazendo([&] {
    u.Faz([&] {
      comecou = true;
      while (!solta) std::this_thread::yield();
    });
  });
  while (!comecou) std::this_thread::yield();
  bool chamada = false;
  EXPECT_FALSE(u.FazSeLivre([&] { chamada = true; }));
  EXPECT_FALSE(chamada);
  solta = true;
  fazendo.join();
  EXPECT_TRUE(u.FazSeLivre([&] { chamada = true; }));
  EXPECT_FALSE(chamada);
  // Free: FazSeLivre does it.
  UmaVez livre;
  EXPECT_TRUE(livre.FazSeLivre([&] { chamada = true; }));
  EXPECT_TRUE(chamada);
}

}  // namespace
}  // namespace qv
