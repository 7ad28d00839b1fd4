// The oscillator kernels of the DMI, Trix and MACD panes beside Tulip
// Indicators' kernels of the same name, over 1,000,000 bars of a random
// walk, in one run; all report bars per second. Tulip's DMI is two kernels
// (di gives DI+ and DI-, adx the ADX), timed together against ours, which
// gives all three lines in one pass. Our series are indexed by bar number
// (entry 0 the empty bar before the series); Tulip reads from entry 1 on.
#include "indicadores/osciladores_kernels.h"

#include <benchmark/benchmark.h>

extern "C" {
#include "indicators.h"
}

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace qv;

constexpr int kBarras = 1000000;

struct Serie {
  std::vector<double> max, min, fech;
};

// Daily bars of a price moving by a random percentage a day, pulled gently
// towards 30, in two-decimal ticks.
const Serie& SerieFixa() {
  static const Serie s = [] {
    std::mt19937 gerador(17);
    std::normal_distribution<double> retorno(0.0, 0.015);
    std::uniform_real_distribution<double> sombra(0.0, 0.01);
    const double centro = std::log(30.0);
    const auto tick = [](double p) { return std::max(0.01, std::nearbyint(p * 100) / 100); };
    Serie r;
    for (auto* v : {&r.max, &r.min, &r.fech}) v->assign(kBarras + 1, 0.0);
    double logPreco = centro;
    for (int i = 1; i <= kBarras; ++i) {
      const double abert = tick(std::exp(logPreco));
      logPreco += 0.001 * (centro - logPreco) + retorno(gerador);
      r.fech[i] = tick(std::exp(logPreco));
      r.max[i] = tick(std::max(abert, r.fech[i]) * (1 + sombra(gerador)));
      r.min[i] = tick(std::min(abert, r.fech[i]) * (1 - sombra(gerador)));
    }
    return r;
  }();
  return s;
}

std::vector<double> Saida() { return std::vector<double>(kBarras + 1); }

template <class F>
void Roda(benchmark::State& st, F&& f) {
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kBarras);
}

void BM_Quorvex_DMI14(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida(), c = Saida();
  Roda(st, [&] { CalculaDMI(s.max, s.min, s.fech, 14, a, b, c); });
}
BENCHMARK(BM_Quorvex_DMI14)->Unit(benchmark::kMillisecond);

void BM_Tulip_di14_adx14(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida(), c = Saida();
  const double* entrada[] = {s.max.data() + 1, s.min.data() + 1, s.fech.data() + 1};
  const double opcoes[] = {14};
  double* di[] = {a.data(), b.data()};
  double* adx[] = {c.data()};
  Roda(st, [&] {
    ti_di(kBarras, entrada, opcoes, di);
    ti_adx(kBarras, entrada, opcoes, adx);
  });
}
BENCHMARK(BM_Tulip_di14_adx14)->Unit(benchmark::kMillisecond);

void BM_Quorvex_Trix14(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida();
  Roda(st, [&] { CalculaTrix(s.fech, 14, a, b); });
}
BENCHMARK(BM_Quorvex_Trix14)->Unit(benchmark::kMillisecond);

void BM_Tulip_trix14(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida();
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {14};
  double* saida[] = {a.data()};
  Roda(st, [&] { ti_trix(kBarras, entrada, opcoes, saida); });
}
BENCHMARK(BM_Tulip_trix14)->Unit(benchmark::kMillisecond);

void BM_Quorvex_MACD12_26_9(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida(), c = Saida();
  Roda(st, [&] { CalculaMACD(s.fech, 12, 26, 9, a, b, c); });
}
BENCHMARK(BM_Quorvex_MACD12_26_9)->Unit(benchmark::kMillisecond);

void BM_Tulip_macd12_26_9(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida(), c = Saida();
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {12, 26, 9};
  double* saida[] = {a.data(), b.data(), c.data()};
  Roda(st, [&] { ti_macd(kBarras, entrada, opcoes, saida); });
}
BENCHMARK(BM_Tulip_macd12_26_9)->Unit(benchmark::kMillisecond);

void BM_Quorvex_OscDidi3_8_20(benchmark::State& st) {
  const Serie& s = SerieFixa();
  auto a = Saida(), b = Saida(), c = Saida();
  Roda(st, [&] { CalculaOscDidi(s.fech, 3, 8, 20, a, b, c); });
}
BENCHMARK(BM_Quorvex_OscDidi3_8_20)->Unit(benchmark::kMillisecond);

}  // namespace
