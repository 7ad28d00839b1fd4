// Studies at growing periods: the cost per bar should stay where period 14
// has it. The stochastic runs over bars that only fall: each window's high is
// then its oldest bar, which a kernel that keeps one extreme and searches
// again when it leaves pays for with the whole window at every bar. The
// windowed sums (simple average, Bollinger, RSI) run over a random walk.
#include "indicadores/bollinger.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_ifr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace qv;

constexpr int kBarrasPeriodoLongo = 20000;

void BM_EstocasticoEmQueda(benchmark::State& state) {
  const int periodo = static_cast<int>(state.range(0));
  std::vector<double> max(kBarrasPeriodoLongo + 1), min(kBarrasPeriodoLongo + 1), fech(kBarrasPeriodoLongo + 1);
  for (int i = 0; i <= kBarrasPeriodoLongo; ++i) {
    max[i] = 50000.0 - i;
    min[i] = 49990.0 - i;
    fech[i] = 49995.0 - i + (i % 3);
  }
  std::vector<double> rapido(kBarrasPeriodoLongo + 1), lentoK(kBarrasPeriodoLongo + 1), lentoD(kBarrasPeriodoLongo + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculaEstocastico(max, min, fech, periodo, {rapido, lentoK, lentoD}));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasPeriodoLongo);
}
BENCHMARK(BM_EstocasticoEmQueda)->Arg(14)->Arg(256)->Arg(257)->Arg(1000)->Arg(5000);

const std::vector<double>& Passeio() {
  static const std::vector<double> fech = [] {
    std::mt19937 gerador(7);
    std::normal_distribution<double> passo(0.0, 0.2);
    std::vector<double> f(kBarrasPeriodoLongo + 1);
    double p = 100;
    for (double& v : f) {
      p = std::max(1.0, p + passo(gerador));
      v = std::nearbyint(p * 100) / 100;
    }
    return f;
  }();
  return fech;
}

void BM_MediaSimples(benchmark::State& state) {
  const std::vector<double>& f = Passeio();
  std::vector<double> saida(f.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(MediaSimples(f, static_cast<int>(state.range(0)), 1, kBarrasPeriodoLongo, 1, saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasPeriodoLongo);
}
BENCHMARK(BM_MediaSimples)->Arg(14)->Arg(1000)->Arg(5000);

void BM_Bollinger(benchmark::State& state) {
  const std::vector<double>& f = Passeio();
  std::vector<double> sup(f.size()), med(f.size()), inf(f.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculaBollinger(f, static_cast<int>(state.range(0)), 1, kBarrasPeriodoLongo, sup, med, inf));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasPeriodoLongo);
}
BENCHMARK(BM_Bollinger)->Arg(14)->Arg(1000)->Arg(5000);

void BM_IFR(benchmark::State& state) {
  const std::vector<double>& f = Passeio();
  std::vector<double> saida(f.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculaIFR(f, static_cast<int>(state.range(0)), saida));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasPeriodoLongo);
}
BENCHMARK(BM_IFR)->Arg(14)->Arg(1000)->Arg(5000);

}  // namespace
