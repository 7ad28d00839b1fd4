// The full automatic test of stops ("AutoTeste Gain/Loss/Aj") as the user
// runs it: 2,000 index-futures trades with their bar records, the six
// sweeps and the last adjusted-gain sweep with their coarse-to-fine passes,
// every candidate a whole simulation, the progress keys written to a
// settings store, the best combination restored and run. Timed on one
// thread and on every core this process may use (the machine's share),
// beside a bare loop of the same runs: the same candidates with the same
// boxes, pass by pass, on a plain pool of threads with an atomic index,
// each thread on its own copy of the state, nothing merged, scored or
// written. The test's speed-up over its own one-thread time is set beside
// the bare loop's over its own; goal: the ratio at least 0.9. The four are
// run one after another in every iteration, so the machine's moods fall
// on all of them alike, and each counts its best iteration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/armazem_config.h"
#include "simulator/lista_aleatoria_mlp.h"
#include "simulator/nucleo/autoteste_mlp.h"
#include "simulator/nucleo/preparo_mlp.h"
#include "strategy/corridas/trabalhos_paralelos.h"

namespace {

using namespace qv;

constexpr double kMetaRazao = 0.9;

// The channel over a real settings store, as the window writes it.
class CanalAutoTeste : public AmbienteTesteMLP {
 public:
  void Grava(const std::string& c, const std::string& v) override { GravaConfig("TarimbaMLP", "1.202519", c, v); }
  void GravaVarias(const std::vector<std::pair<std::string, std::string>>& chaves) override {
    std::vector<ValorConfig> valores;
    for (const auto& c : chaves) valores.push_back({"1.202519", c.first, c.second, {}});
    GravaConfigLote("TarimbaMLP", valores);
  }
  std::string Le(const std::string& c) override { return LeConfig("TarimbaMLP", "1.202519", c); }
  void GravaID() override { GravaConfig("TarimbaMLP", "ID", "202519", "1.202519"); }
  void AbreTarimba() override {}
  double Segundos() override { return static_cast<double>(Tique()) / 1000; }
  uint64_t Tique() override {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }
  void PerguntaOtimizado(double&, double) override {}
};

struct MassaAutoTeste {
  EstadoMLP estado;
  OpcoesMLP opcoes;
  std::vector<std::vector<OpcoesMLP>> passadas;  // what the test ran, pass by pass
};

MassaAutoTeste MontaAutoTeste() {
  MassaAutoTeste m;
  m.estado = teste_mlp::ListaAleatoriaMLP(42, 2000, 0);
  m.opcoes.txtCorret = "10";
  m.opcoes.DataFinal = "31/12/2022";
  // The window's load runs once before any test.
  RodaMLP(m.estado, m.opcoes);
  return m;
}

double CompletoAutoTeste(const MassaAutoTeste& m, unsigned threads, std::vector<std::vector<OpcoesMLP>>* passadas) {
  EstadoMLP e = m.estado;
  OpcoesMLP o = m.opcoes;
  CanalAutoTeste canal;
  AutoTesteMLP t(e, o, canal);
  t.threads = threads;
  t.compara = ComparaMLP::R2SQN;
  if (passadas) t.aoPasso = [passadas](const std::vector<OpcoesMLP>& l, bool) { passadas->push_back(l); };
  const auto t0 = std::chrono::steady_clock::now();
  t.ExecutaCompleto();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  benchmark::DoNotOptimize(o.txtGain);
  return ms;
}

// The same runs on a plain pool: the threads made once, before the clock
// starts, each on its own state copy; pass after pass, an atomic index
// hands out the candidates and a barrier waits for the pass's last one;
// the result dropped.
double LacoNuAutoTeste(const MassaAutoTeste& m, unsigned threads) {
  std::vector<std::unique_ptr<EstadoMLP>> copias;
  for (unsigned k = 0; k < threads; ++k) copias.push_back(std::make_unique<EstadoMLP>(m.estado));
  std::vector<double> totais(threads, 0);
  std::atomic<size_t> proximo{0};
  // Every pass ends at `fim`; the index starts again for the next pass
  // while the others wait at `inicio`.
  std::barrier fim(static_cast<std::ptrdiff_t>(threads)), inicio(static_cast<std::ptrdiff_t>(threads));
  const auto trabalha = [&](unsigned k) {
    for (const std::vector<OpcoesMLP>& passada : m.passadas) {
      for (size_t i; (i = proximo.fetch_add(1)) < passada.size();) {
        OpcoesMLP o = passada[i];
        totais[k] += RodaMLP(*copias[k], o).Total;
      }
      fim.arrive_and_wait();
      if (k == 0) proximo.store(0);
      inicio.arrive_and_wait();
    }
  };
  std::barrier largada(static_cast<std::ptrdiff_t>(threads));
  std::vector<std::thread> pool;
  for (unsigned k = 1; k < threads; ++k)
    pool.emplace_back([&, k] {
      largada.arrive_and_wait();
      trabalha(k);
    });
  const auto t0 = std::chrono::steady_clock::now();
  largada.arrive_and_wait();
  trabalha(0);
  for (std::thread& t : pool) t.join();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  double soma = 0;
  for (double x : totais) soma += x;
  benchmark::DoNotOptimize(soma);
  return ms;
}

void AutoTesteCompleto(benchmark::State& estado) {
  const std::string pasta = "/tmp/quorvex-bench-autoteste-" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
  MassaAutoTeste m = MontaAutoTeste();
  PreparaMLP(m.estado);
  CompletoAutoTeste(m, 1, &m.passadas);
  size_t runs = 0;
  for (const auto& p : m.passadas) runs += p.size();
  const unsigned n = TrabalhosParalelos::ThreadsPadrao();
  // The best of each over the iterations: on a shared machine the others'
  // load only ever adds time, so the least time is the one to compare.
  double um = 1e300, todos = 1e300, nu1 = 1e300, nuN = 1e300;
  for (auto _ : estado) {
    um = std::min(um, CompletoAutoTeste(m, 1, nullptr));
    todos = std::min(todos, CompletoAutoTeste(m, n, nullptr));
    nu1 = std::min(nu1, LacoNuAutoTeste(m, 1));
    nuN = std::min(nuN, LacoNuAutoTeste(m, n));
  }
  const double ganho = todos > 0 ? um / todos : 0, ganhoNu = nuN > 0 ? nu1 / nuN : 0;
  estado.counters["nucleos"] = n;
  estado.counters["rodadas"] = static_cast<double>(runs);
  estado.counters["teste_1_ms"] = um;
  estado.counters["teste_n_ms"] = todos;
  estado.counters["laco_nu_1_ms"] = nu1;
  estado.counters["laco_nu_n_ms"] = nuN;
  estado.counters["ganho_teste"] = ganho;
  estado.counters["ganho_laco_nu"] = ganhoNu;
  estado.counters["razao_ganhos"] = ganhoNu > 0 ? ganho / ganhoNu : 0;
  estado.counters["meta_razao"] = kMetaRazao;
  std::filesystem::remove_all(pasta);
}
BENCHMARK(AutoTesteCompleto)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
