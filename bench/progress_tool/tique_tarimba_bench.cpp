// One tick of the progress tool over a live section: the read of the run's
// section from the settings store and the figures worked out from it, while
// another process writes the section every 100 ms as a run does. The tick
// runs every 100 ms; the counter is its share of that
// period in per cent, "pct_do_periodo" (the goal is under 1 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "../platform/pasta_bench.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "progress_tool/secao_tarimba.h"
#include "progress_tool/tique_tarimba.h"

namespace {

constexpr const char* kId = "20261219.372456";

// The run: the keys of one step after another, every 100 ms, until killed.
[[noreturn]] void Escritor() {
  for (long passo = 1;; ++passo) {
    const std::string ni = std::to_string(passo % 5000 + 1);
    qv::GravaConfig("TarimbaID", kId, "Tarimba", "PETR4 - 1(" + ni + ") 2(12, 26, 9) ");
    qv::GravaConfig("TarimbaID", kId, "Conj", "False");
    qv::GravaConfig("TarimbaID", kId, "NiT", "5000");
    qv::GravaConfig("TarimbaID", kId, "Ni", ni);
    qv::GravaConfig("TarimbaID", kId, "NroPap", "1");
    qv::GravaConfig("TarimbaID", kId, "TiT", "2500");
    qv::GravaConfig("TarimbaID", kId, "Ti", std::to_string(passo % 2500 + 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void BM_TiqueSobreSecaoViva(benchmark::State& state) {
  PastaBench pasta;
  setenv("QUORVEX_SETTINGS", pasta.Arquivo("settings.sqlite").c_str(), 1);
  for (auto [k, v] : {std::pair{"Left", "1470"}, {"Top", "900"}, {"Inicio", "19/12/2026 10:00:00"}, {"sAPN", "1"}})
    qv::GravaConfig("TarimbaID", kId, k, v);
  // The store's connection is opened again in the child: nothing inherited
  // is used there.
  qv::FechaConfig();
  const pid_t escritor = fork();
  if (escritor == 0) Escritor();
  qv::SecaoTarimbaConfig secao(kId);
  qv::RelogioSistema relogio;
  qv::ProgressoTarimba progresso(secao.Le(), {relogio.Agora(), static_cast<int64_t>(relogio.Tique())});
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const qv::ValoresSecao valores = secao.Le();
    const qv::FimTique fim = progresso.Tique(valores, {relogio.Agora(), static_cast<int64_t>(relogio.Tique())});
    benchmark::DoNotOptimize(fim);
    benchmark::DoNotOptimize(progresso.Visor().lblX[7]);
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  kill(escritor, SIGKILL);
  waitpid(escritor, nullptr, 0);
  // Seconds per tick over the 0.1 s period, in per cent.
  if (state.iterations() > 0)
    state.counters["pct_do_periodo"] = segundos / static_cast<double>(state.iterations()) / 0.1 * 100;
}
BENCHMARK(BM_TiqueSobreSecaoViva)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
