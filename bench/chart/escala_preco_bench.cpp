// Placing every visible price of a repaint: 10,000 prices through PrecoParaY
// on the linear and the log scale (the painters call it several times per
// bar), and the interpolation the mouse tools run on every move.
#include "chart/escala/escala_preco.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qv;

std::vector<double> Precos() {
  std::vector<double> p(10000);
  for (size_t i = 0; i < p.size(); ++i) p[i] = 20 + static_cast<double>(i % 997) * 0.01;
  return p;
}

void BM_PrecoParaY(benchmark::State& state) {
  const bool log = state.range(0) != 0;
  const std::vector<double> precos = Precos();
  EscalaPreco e{.log = log, .chkLogTag = 1};
  e.Minimo = log ? LogEscala(20, 1) : 20;
  e.Maximo = log ? LogEscala(30, 1) : 30;
  e.Fator = FatorEscala(e.Maximo, e.Minimo);
  for (auto _ : state) {
    double soma = 0;
    for (double p : precos) soma += PrecoParaY(p, e);
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(precos.size()));
}
BENCHMARK(BM_PrecoParaY)->Arg(0)->Arg(1);

void BM_InterpolaYLog(benchmark::State& state) {
  EscalaPreco e{.log = true, .chkLogTag = 1};
  e.Minimo = LogEscala(20, 1);
  e.Maximo = LogEscala(30, 1);
  e.Fator = FatorEscala(e.Maximo, e.Minimo);
  double t = 0.382;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InterpolaY(20, 90, t, e));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InterpolaYLog);

}  // namespace
