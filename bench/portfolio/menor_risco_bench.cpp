// The minimum-risk search over the statistics of generated stocks (20
// symbols x 2,500 days of returns; the first ten in use, "10%", no short
// selling: 10^9 candidates) against a plain loop of the rule's formula
// (every candidate's squares and pair terms summed afresh), per candidate.
// Goal: the search no slower per candidate than the plain loop (wall time;
// the search shares the outer loop among the cores).
#include "portfolio/menor_risco.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace qv;

EstatisticasRisco Estatisticas() {
  constexpr int kSimbolos = 20, kDias = 2500;
  std::mt19937 g(2500);
  std::normal_distribution<double> normal;
  std::vector<std::vector<double>> r(kSimbolos, std::vector<double>(kDias));
  for (int d = 0; d < kDias; ++d) {
    const double mercado = normal(g);
    for (int s = 0; s < kSimbolos; ++s)
      r[static_cast<size_t>(s)][static_cast<size_t>(d)] = 0.01 * (0.6 * mercado + normal(g)) * (1 + s * 0.05);
  }
  auto media = [&](int s) {
    double m = 0;
    for (double x : r[static_cast<size_t>(s)]) m += x;
    return m / kDias;
  };
  auto cov = [&](int a, int b) {
    const double ma = media(a), mb = media(b);
    double c = 0;
    for (int d = 0; d < kDias; ++d)
      c += (r[static_cast<size_t>(a)][static_cast<size_t>(d)] - ma) * (r[static_cast<size_t>(b)][static_cast<size_t>(d)] - mb);
    return c / (kDias - 1);
  };
  EstatisticasRisco e;
  for (int i = 0; i < kAtivosRisco; ++i) e.dp[static_cast<size_t>(i)] = 100 * std::sqrt(cov(i, i));
  for (int i = 0; i < kAtivosRisco; ++i)
    for (int j = i + 1; j < kAtivosRisco; ++j)
      e.c[static_cast<size_t>(i)][static_cast<size_t>(j)] = cov(i, j) / std::sqrt(cov(i, i) * cov(j, j));
  return e;
}

void BM_BuscaMenorRisco(benchmark::State& state) {
  const EstatisticasRisco e = Estatisticas();
  const ParametrosBuscaRisco p{static_cast<int>(state.range(0)), 10, false};
  uint64_t avaliados = 0;
  for (auto _ : state) {
    const ResultadoBuscaRisco r = BuscaMenorRisco(e, p);
    benchmark::DoNotOptimize(r.risco);
    avaliados += r.avaliados;
  }
  state.SetItemsProcessed(static_cast<int64_t>(avaliados));
}
// Wall time: the search shares the candidates among the cores.
BENCHMARK(BM_BuscaMenorRisco)->Arg(7)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The plain loop: nested loop values, the last weight by subtraction, the
// variance summed from all ten assets' terms for every candidate.
void BM_LacoSimples(benchmark::State& state) {
  const EstatisticasRisco e = Estatisticas();
  const int n = static_cast<int>(state.range(0));
  uint64_t avaliados = 0;
  for (auto _ : state) {
    std::vector<int> i(static_cast<size_t>(n - 1), 1);
    double w[kAtivosRisco] = {};
    double melhor = 100;
    while (true) {
      for (int l = 0; l < n - 1; ++l) w[l] = i[static_cast<size_t>(l)] / 100.0;
      double ultimo = 1;
      for (int l = n - 2; l >= 0; --l) ultimo -= w[l];
      w[n - 1] = ultimo;
      double v = 0;
      for (int k = 0; k < kAtivosRisco; ++k) v += (w[k] * e.dp[static_cast<size_t>(k)]) * (w[k] * e.dp[static_cast<size_t>(k)]);
      for (int a = 0; a < kAtivosRisco; ++a)
        for (int b = a + 1; b < kAtivosRisco; ++b)
          v += 2 * w[a] * w[b] * e.dp[static_cast<size_t>(a)] * e.dp[static_cast<size_t>(b)] *
               e.c[static_cast<size_t>(a)][static_cast<size_t>(b)];
      const double risco = std::sqrt(v);
      if (risco < melhor && ultimo > 0.01) melhor = risco;
      ++avaliados;
      int l = n - 2;
      while (l >= 0 && (i[static_cast<size_t>(l)] += 11) > 100) i[static_cast<size_t>(l--)] = 1;
      if (l < 0) break;
    }
    benchmark::DoNotOptimize(melhor);
  }
  state.SetItemsProcessed(static_cast<int64_t>(avaliados));
}
BENCHMARK(BM_LacoSimples)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
