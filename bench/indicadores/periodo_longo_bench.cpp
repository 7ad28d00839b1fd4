// The stochastic at growing periods over bars that only fall: each window's
// high is then its oldest bar, which a kernel that keeps one extreme and
// searches again when it leaves pays for with the whole window at every bar.
// The cost per bar should stay where period 14 has it.
#include "indicadores/osc_estocastico.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qv;

constexpr int kBarras = 20000;

void BM_EstocasticoEmQueda(benchmark::State& state) {
  const int periodo = static_cast<int>(state.range(0));
  std::vector<double> max(kBarras + 1), min(kBarras + 1), fech(kBarras + 1);
  for (int i = 0; i <= kBarras; ++i) {
    max[i] = 50000.0 - i;
    min[i] = 49990.0 - i;
    fech[i] = 49995.0 - i + (i % 3);
  }
  std::vector<double> rapido(kBarras + 1), lentoK(kBarras + 1), lentoD(kBarras + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculaEstocastico(max, min, fech, periodo, {rapido, lentoK, lentoD}));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarras);
}
BENCHMARK(BM_EstocasticoEmQueda)->Arg(14)->Arg(256)->Arg(257)->Arg(1000)->Arg(5000);

}  // namespace
