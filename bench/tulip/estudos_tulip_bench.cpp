// Each price-pane study kernel beside the Tulip Indicators kernel that
// computes the same thing, on the same random-walk series of 10^3 to 10^6
// bars, in one run. Both report bars per second: the pairs compare speed,
// and the figures across sizes show whether the cost per bar stays flat.
// Our kernels take series indexed by bar number (entry 0 the empty bar before
// the series); Tulip's start at entry 0, so it reads the same closes from
// entry 1 on.
#include "indicadores/bollinger.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_sar.h"
#include "chart/pintura/media_volume.h"
#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osc_ifr.h"
#include "indicadores/osc_momento.h"
#include "indicadores/osc_obv.h"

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

struct Serie {
  std::vector<double> abert, max, min, fech, vol;
};

// Daily bars of a price that moves by a random percentage each day (a
// multiplicative random walk, pulled back towards 30 so gently that it
// wanders between about 10 and 90 for a million bars), quoted in two-decimal
// ticks. Its moves keep their size against the price over any length, so a
// study that turns on the size of the moves (the SAR) does as much per bar on
// a short series as on a long one.
const Serie& SerieDe(int n) {
  static std::vector<std::pair<int, Serie>> feitas;
  for (const auto& [tam, s] : feitas)
    if (tam == n) return s;
  std::mt19937 gerador(11);
  std::normal_distribution<double> retorno(0.0, 0.015);
  std::uniform_real_distribution<double> sombra(0.0, 0.01), volume(0.0, 0.3);
  const double centro = std::log(30.0);
  const auto tick = [](double p) { return std::max(0.01, std::nearbyint(p * 100) / 100); };
  Serie s;
  for (auto* v : {&s.abert, &s.max, &s.min, &s.fech, &s.vol}) v->assign(static_cast<size_t>(n) + 1, 0.0);
  double logPreco = centro;
  for (int i = 1; i <= n; ++i) {
    s.abert[i] = tick(std::exp(logPreco));
    logPreco += 0.001 * (centro - logPreco) + retorno(gerador);
    s.fech[i] = tick(std::exp(logPreco));
    s.max[i] = tick(std::max(s.abert[i], s.fech[i]) * (1 + sombra(gerador)));
    s.min[i] = tick(std::min(s.abert[i], s.fech[i]) * (1 - sombra(gerador)));
    s.vol[i] = 1e5 * (1 + volume(gerador));
  }
  feitas.emplace_back(n, std::move(s));
  return feitas.back().second;
}

std::vector<double> Saida(int n) { return std::vector<double>(static_cast<size_t>(n) + 1); }

void Bares(benchmark::State& st, int n) { st.SetItemsProcessed(st.iterations() * n); }

void Tamanhos(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 100000, 1000000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

// --- Simple average, period 20 ------------------------------------------
void BM_Quorvex_MediaSimples20(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  for (auto _ : st) {
    MediaSimples(s.fech, 20, 1, n, 1, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_MediaSimples20)->Apply(Tamanhos);

void BM_Tulip_sma20(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {20};
  double* saida[] = {out.data()};
  for (auto _ : st) {
    ti_sma(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_sma20)->Apply(Tamanhos);

// --- Exponential average, period 20 -------------------------------------
void BM_Quorvex_MediaExponencial20(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  for (auto _ : st) {
    MediaExponencial(s.fech, 20, n, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_MediaExponencial20)->Apply(Tamanhos);

void BM_Tulip_ema20(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {20};
  double* saida[] = {out.data()};
  for (auto _ : st) {
    ti_ema(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_ema20)->Apply(Tamanhos);

// --- Bollinger bands, periods 20 and 200 --------------------------------
void BM_Quorvex_Bollinger(benchmark::State& st, int periodo) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto sup = Saida(n), med = Saida(n), inf = Saida(n);
  for (auto _ : st) {
    CalculaBollinger(s.fech, periodo, 1, n, sup, med, inf);
    benchmark::DoNotOptimize(sup.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK_CAPTURE(BM_Quorvex_Bollinger, 20, 20)->Apply(Tamanhos);
BENCHMARK_CAPTURE(BM_Quorvex_Bollinger, 200, 200)->Apply(Tamanhos);

void BM_Tulip_bbands(benchmark::State& st, int periodo) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto sup = Saida(n), med = Saida(n), inf = Saida(n);
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {static_cast<double>(periodo), 2};
  double* saida[] = {inf.data(), med.data(), sup.data()};
  for (auto _ : st) {
    ti_bbands(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(sup.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK_CAPTURE(BM_Tulip_bbands, 20, 20)->Apply(Tamanhos);
BENCHMARK_CAPTURE(BM_Tulip_bbands, 200, 200)->Apply(Tamanhos);

// --- Parabolic SAR, step 0.02, maximum 0.2 ------------------------------
void BM_Quorvex_Sar(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto marca = Saida(n), reversao = Saida(n);
  std::vector<DirecaoSar> direcao(static_cast<size_t>(n) + 1);
  for (auto _ : st) {
    benchmark::DoNotOptimize(CalculaSar(s.max, s.min, n, {}, {marca, direcao, reversao}));
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_Sar)->Apply(Tamanhos);

void BM_Tulip_psar(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  const double* entrada[] = {s.max.data() + 1, s.min.data() + 1};
  const double opcoes[] = {0.02, 0.2};
  double* saida[] = {out.data()};
  for (auto _ : st) {
    ti_psar(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_psar)->Apply(Tamanhos);

// The SAR turns on every reversal, new extreme and cap, which a random series
// does not foretell. A short series walked again and again lets the branch
// predictor learn all of them, as a chart never does; these runs take one
// of 64 different stretches of a longer series each time instead.
constexpr int kTrechos = 64;

void TrechosCurtos(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

void BM_Quorvex_SarTrechosNovos(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(kTrechos * n);
  auto marca = Saida(n), reversao = Saida(n);
  std::vector<DirecaoSar> direcao(static_cast<size_t>(n) + 1);
  int trecho = 0;
  for (auto _ : st) {
    const size_t de = static_cast<size_t>(trecho) * n;
    trecho = (trecho + 1) % kTrechos;
    benchmark::DoNotOptimize(CalculaSar(std::span(s.max).subspan(de, n + 1), std::span(s.min).subspan(de, n + 1), n,
                                        {}, {marca, direcao, reversao}));
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_SarTrechosNovos)->Apply(TrechosCurtos);

void BM_Tulip_psarTrechosNovos(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(kTrechos * n);
  auto out = Saida(n);
  const double opcoes[] = {0.02, 0.2};
  double* saida[] = {out.data()};
  int trecho = 0;
  for (auto _ : st) {
    const size_t de = static_cast<size_t>(trecho) * n;
    trecho = (trecho + 1) % kTrechos;
    const double* entrada[] = {s.max.data() + de + 1, s.min.data() + de + 1};
    ti_psar(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_psarTrechosNovos)->Apply(TrechosCurtos);

// --- HiLo Activator, period 3: averages of the highs and of the lows ----
void BM_Quorvex_HiLo3(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto alta = Saida(n), baixa = Saida(n), preco = Saida(n);
  std::vector<EstadoHiLo> estado(static_cast<size_t>(n) + 1);
  std::vector<SinalHiLo> sinal(static_cast<size_t>(n) + 1);
  for (auto _ : st) {
    CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, {3, 1, 0}, false, {alta, baixa, estado, preco, sinal});
    benchmark::DoNotOptimize(alta.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_HiLo3)->Apply(Tamanhos);

void BM_Tulip_sma3_maximas_e_minimas(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto alta = Saida(n), baixa = Saida(n);
  const double* maximas[] = {s.max.data() + 1};
  const double* minimas[] = {s.min.data() + 1};
  const double opcoes[] = {3};
  double* saidaAlta[] = {alta.data()};
  double* saidaBaixa[] = {baixa.data()};
  for (auto _ : st) {
    ti_sma(n, maximas, opcoes, saidaAlta);
    ti_sma(n, minimas, opcoes, saidaBaixa);
    benchmark::DoNotOptimize(alta.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_sma3_maximas_e_minimas)->Apply(Tamanhos);

// --- Volume average of the volume pane, period 21 -----------------------
void BM_Quorvex_MediaVolume21(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  for (auto _ : st) {
    MediaMovelVolume(s.vol, 21, 1, n, 3e5, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Quorvex_MediaVolume21)->Apply(Tamanhos);

void BM_Tulip_ema21_volume(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  auto out = Saida(n);
  const double* entrada[] = {s.vol.data() + 1};
  const double opcoes[] = {21};
  double* saida[] = {out.data()};
  for (auto _ : st) {
    ti_ema(n, entrada, opcoes, saida);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}
BENCHMARK(BM_Tulip_ema21_volume)->Apply(Tamanhos);

}  // namespace

// --- Oscillators of the auxiliary panes ----------------------------------
// Each beside Tulip's kernel of the same name. The formulas differ where the
// chart's own do (momentum divided by its period, RSI on plain sums, CCI on
// the closes' deviation, the stochastics' three-bar sums): the pairs compare
// the cost of one pass over the same bars. Elder's force index has no Tulip
// twin and runs alone.
template <typename Corpo>
void Roda(benchmark::State& st, Corpo&& corpo) {
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    corpo(n);
    benchmark::ClobberMemory();
  }
  Bares(st, n);
}

void BM_Quorvex_Momento10(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  Roda(st, [&](int n) { benchmark::DoNotOptimize(CalculaMomento(s.fech, 10, 1, n, out)); });
}
BENCHMARK(BM_Quorvex_Momento10)->Apply(Tamanhos);

void BM_Tulip_mom10(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {10};
  double* saida[] = {out.data()};
  Roda(st, [&](int n) { benchmark::DoNotOptimize(ti_mom(n, entrada, opcoes, saida)); });
}
BENCHMARK(BM_Tulip_mom10)->Apply(Tamanhos);

void BM_Quorvex_ForcaElder13(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  Roda(st, [&](int n) { benchmark::DoNotOptimize(CalculaForcaElder(s.fech, s.vol, 13, 1, out)); });
}
BENCHMARK(BM_Quorvex_ForcaElder13)->Apply(Tamanhos);

void BM_Quorvex_IFR14(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  Roda(st, [&](int) { benchmark::DoNotOptimize(CalculaIFR(s.fech, 14, out)); });
}
BENCHMARK(BM_Quorvex_IFR14)->Apply(Tamanhos);

void BM_Tulip_rsi14(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  const double* entrada[] = {s.fech.data() + 1};
  const double opcoes[] = {14};
  double* saida[] = {out.data()};
  Roda(st, [&](int n) { benchmark::DoNotOptimize(ti_rsi(n, entrada, opcoes, saida)); });
}
BENCHMARK(BM_Tulip_rsi14)->Apply(Tamanhos);

void BM_Quorvex_CCI20(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  Roda(st, [&](int) { benchmark::DoNotOptimize(CalculaCCI(s.max, s.min, s.fech, 20, out)); });
}
BENCHMARK(BM_Quorvex_CCI20)->Apply(Tamanhos);

void BM_Tulip_cci20(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  const double* entrada[] = {s.max.data() + 1, s.min.data() + 1, s.fech.data() + 1};
  const double opcoes[] = {20};
  double* saida[] = {out.data()};
  Roda(st, [&](int n) { benchmark::DoNotOptimize(ti_cci(n, entrada, opcoes, saida)); });
}
BENCHMARK(BM_Tulip_cci20)->Apply(Tamanhos);

void BM_Quorvex_Estocastico14(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto rapido = Saida(static_cast<int>(st.range(0))), lentoK = rapido, lentoD = rapido;
  Roda(st, [&](int) {
    benchmark::DoNotOptimize(CalculaEstocastico(s.max, s.min, s.fech, 14, {rapido, lentoK, lentoD}));
  });
}
BENCHMARK(BM_Quorvex_Estocastico14)->Apply(Tamanhos);

void BM_Tulip_stoch14_3_3(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto k = Saida(static_cast<int>(st.range(0))), d = k;
  const double* entrada[] = {s.max.data() + 1, s.min.data() + 1, s.fech.data() + 1};
  const double opcoes[] = {14, 3, 3};
  double* saida[] = {k.data(), d.data()};
  Roda(st, [&](int n) { benchmark::DoNotOptimize(ti_stoch(n, entrada, opcoes, saida)); });
}
BENCHMARK(BM_Tulip_stoch14_3_3)->Apply(Tamanhos);

void BM_Quorvex_OBV(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  Roda(st, [&](int) { benchmark::DoNotOptimize(CalculaOBV(s.fech, s.vol, out)); });
}
BENCHMARK(BM_Quorvex_OBV)->Apply(Tamanhos);

void BM_Tulip_obv(benchmark::State& st) {
  const Serie& s = SerieDe(static_cast<int>(st.range(0)));
  auto out = Saida(static_cast<int>(st.range(0)));
  const double* entrada[] = {s.fech.data() + 1, s.vol.data() + 1};
  double* saida[] = {out.data()};
  Roda(st, [&](int n) { benchmark::DoNotOptimize(ti_obv(n, entrada, nullptr, saida)); });
}
BENCHMARK(BM_Tulip_obv)->Apply(Tamanhos);
