// The back-test of a two-moving-average crossing over 10,000 bars, beside
// the bare loop of the same rule over the same arrays (the floor). The
// averages are computed once, outside the timed loops.
#include "strategy/backtest/backtest.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace qv {
namespace {

// The price arrays and both averages are built once, on the first call of DadosBacktest, and then
// shared read-only by the benchmarks. One benchmark times signal detection plus back-test, another
// reuses a ready signal list to time the back-test alone, and the last does the trades without
// either call.
constexpr int kBarras = 10000;

struct Serie {
  // Element 0 of each array is a placeholder, so bar k sits at index k.
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0}, curta{0}, longa{0};
  Serie() {
    for (int k = 1; k <= kBarras; ++k) {
      char d[48];
      // Days stay within 1 to 28, valid in any month, and a year takes 336 bars: bar 336 is
      // 01/01/01.
      std::snprintf(d, sizeof d, "%02d/%02d/%02d", 1 + k % 28, 1 + (k / 28) % 12, (k / 336) % 100);
      datas.push_back(d);
      const double p = 20 + 5 * std::sin(k * 0.05) + 2 * std::sin(k * 0.013) + (k % 3) * 0.1;
      abe.push_back(p - 0.05);
      fech.push_back(p);
    }
    // Running sum: with a window of 9, bar 10 adds close 10 and drops close 1. Bars before the
    // window fills get NAN, which keeps the indices aligned. The closes must be complete before
    // this is called.
    auto media = [&](int janela, std::vector<double>& m) {
      double soma = 0;
      for (int k = 1; k <= kBarras; ++k) {
        soma += fech[k];
        if (k > janela) soma -= fech[k - janela];
        m.push_back(k >= janela ? soma / janela : NAN);
      }
    };
    media(9, curta);
    media(21, longa);
  }
};

const Serie& DadosBacktest() {
  static const Serie s;
  return s;
}

// The crossing rule as the signal list records it: buy when the short
// average crosses above the long one, sell when it crosses below.
void Cruzamentos(const Serie& s, ListaSinaisExecutados& l) {
  l.clear();
  // Bar 21 is the first with both averages, so 22 is the first that can be compared with a valid
  // predecessor.
  for (int k = 22; k <= kBarras; ++k) {
    const bool acima = s.curta[k] > s.longa[k], antes = s.curta[k - 1] > s.longa[k - 1];
    // Equal averages count as not above, so falling from above to equality already records a sale.
    if (acima == antes) continue;
    l.push_back({acima ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda, k, s.datas[k],
                 std::llrint(s.fech[k] * 100)});
  }
}

void CruzamentoMaisBacktest(benchmark::State& estado) {
  const Serie& s = DadosBacktest();
  EntradaBacktest e;
  e.Aplic = 10000;
  e.booCorret = true;
  e.CorretF = 5;
  const BarrasBacktest barras{s.datas, s.abe, s.fech};
  ListaSinaisExecutados l;
  // A bar yields at most one signal, so the list does not reallocate inside the timed loop.
  l.reserve(kBarras);
  for (auto _ : estado) {
    Cruzamentos(s, l);
    ResultadoBacktest r = Estrategia(e, l, barras);
    benchmark::DoNotOptimize(r.Aplic);
  }
  estado.counters["sinais"] = static_cast<double>(l.size());
  estado.counters["ns_por_barra"] =
      benchmark::Counter(static_cast<double>(kBarras), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(CruzamentoMaisBacktest)->Unit(benchmark::kMicrosecond);

void SoBacktest(benchmark::State& estado) {
  const Serie& s = DadosBacktest();
  EntradaBacktest e;
  e.Aplic = 10000;
  const BarrasBacktest barras{s.datas, s.abe, s.fech};
  ListaSinaisExecutados l;
  Cruzamentos(s, l);
  for (auto _ : estado) {
    ResultadoBacktest r = Estrategia(e, l, barras);
    benchmark::DoNotOptimize(r.Aplic);
  }
}
BENCHMARK(SoBacktest)->Unit(benchmark::kMicrosecond);

// The floor: the same rule and the same capital arithmetic in one bare loop.
void LacoPuro(benchmark::State& estado) {
  const Serie& s = DadosBacktest();
  for (auto _ : estado) {
    double capital = 10000, entrada = 0;
    long lote = 0;
    bool aberta = false;
    for (int k = 22; k <= kBarras; ++k) {
      const bool acima = s.curta[k] > s.longa[k], antes = s.curta[k - 1] > s.longa[k - 1];
      if (acima == antes) continue;
      const double preco = std::nearbyint(s.fech[k] * 100);
      // A sell signal while flat is ignored, so no short position is opened.
      if (acima && !aberta) {
        // Prices are in cents, hence the factor 100. With capital 10000 and price 2037, q is 491
        // and the lot rounds down to 400; the minimum is 100 even when capital does not cover it.
        const double q = std::nearbyint(100 * capital / preco);
        lote = q < 100 ? 100 : static_cast<long>(q / 100) * 100;
        entrada = preco * lote / 100;
        aberta = true;
      } else if (!acima && aberta) {
        // Capital changes only on closing, less a fixed 10 per round trip; a position still open
        // at the last bar is left out.
        capital += preco * lote / 100 - entrada - 10;
        aberta = false;
      }
    }
    benchmark::DoNotOptimize(capital);
  }
  estado.counters["ns_por_barra"] =
      benchmark::Counter(static_cast<double>(kBarras), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(LacoPuro)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
