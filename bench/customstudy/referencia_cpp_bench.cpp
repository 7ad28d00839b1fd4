// The floor of the four-line custom study of compila_formula_bench.cpp: the
// same four formulas over the same 10,000 bars written directly in C++,
// with the engine's own roundings (fields and inner expressions as their
// texts read back, built-in results to 6 decimals) and each line's value
// written as the engine's text into the lines' text series. Before it is
// timed, every text is compared with what the engine writes the compiled
// way: the run stops with an error at the first one that differs, so the
// floor is the same work and not an easier one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "../../tests/customstudy/estudo_teste.h"
#include "customstudy/textos_formula.h"

namespace qv {
namespace {

constexpr int kRefBarras = 10000;
constexpr int kRefPeriodo = 20;

struct RefEntradas {
  std::vector<double> mediaMaxMin, fechAbert, amplitude, fech;  // per bar, 1-based
};

RefEntradas RefLeEntradas(const SerieBarras& s) {
  RefEntradas e;
  const int n = s.n();
  for (auto* v : {&e.mediaMaxMin, &e.fechAbert, &e.amplitude, &e.fech}) v->assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    const double ma = Arredonda15(s.Max(i)), mi = Arredonda15(s.Min(i));
    const double fe = Arredonda15(s.Fech(i)), ab = Arredonda15(s.Abert(i));
    e.mediaMaxMin[i] = Arredonda15((ma + mi) / 2);
    e.fechAbert[i] = Arredonda15(fe - ab);
    e.amplitude[i] = Arredonda15(ma - mi);
    e.fech[i] = fe;
  }
  return e;
}

// What a built-in result reads as once written to 6 decimals.
double RefGuardado(double v) {
  double numero;
  Arredonda6(v, numero);
  return numero;
}

// The four lines, bar 1 to n, into `L` (kPosicoesEstudo texts each).
void RefQuatroLinhas(const RefEntradas& e, int n, std::array<std::vector<std::string>, 4>& L,
                     std::array<std::vector<double>, 4>& lido) {
  const int p = kRefPeriodo;
  for (int l = 0; l < 4; ++l) {
    L[l].assign(kPosicoesEstudo, std::string());
    lido[l].assign(static_cast<size_t>(n) + 1, 0);
  }
  // The exponential average starts from the first bar's value, taken again
  // for the warm-up bars before it (all but the one the average skips).
  const double v1 = e.fechAbert[1];
  double mme = v1 / p;
  for (int j = 1 - 6 * p; j <= 0; ++j)
    if (j != 1 - p) mme = mme + (v1 - mme) * 2 / (p + 1);
  for (int b = 1; b <= n; ++b) {
    double mms = 0, maximo = 0, minimo = 0;
    if (b >= p) {
      double soma = 0;
      for (int j = 0; j < p; ++j) soma += e.mediaMaxMin[b - j];
      mms = RefGuardado(soma / p);
      maximo = minimo = e.amplitude[b];
      for (int j = 1; j < p; ++j) {
        const double x = e.amplitude[b - j];
        if (x > maximo) maximo = x;
        if (x < minimo) minimo = x;
      }
      maximo = RefGuardado(maximo);
      minimo = RefGuardado(minimo);
    }
    mme = mme + (e.fechAbert[b] - mme) * 2 / (p + 1);
    const double mmeLida = RefGuardado(mme);
    double numero;
    L[0][b] = TextoValor(mms * 2 - e.fech[b], numero);
    lido[0][b] = numero;
    L[1][b] = TextoValor(mmeLida + lido[0][b] / 100, numero);
    lido[1][b] = numero;
    L[2][b] = TextoValor(maximo - minimo, numero);
    lido[2][b] = numero;
    const double l3b = b > 1 ? lido[2][b - 1] : 0;
    L[3][b] = TextoValor((lido[0][b] + lido[1][b]) / 2 + lido[2][b] * std::fabs(l3b), numero);
    lido[3][b] = numero;
  }
}

// The floor the engine is held to: the same four lines as plain C++ over
// the bars' own doubles (no rounding of fields, inner expressions or
// built-in results), each line's value written as the engine's text.
void PlanoQuatroLinhas(const SerieBarras& s, std::array<std::vector<std::string>, 4>& L,
                       std::array<std::vector<double>, 4>& v) {
  const int n = s.n(), p = kRefPeriodo;
  for (int l = 0; l < 4; ++l) {
    L[l].assign(kPosicoesEstudo, std::string());
    v[l].assign(static_cast<size_t>(n) + 1, 0);
  }
  double somaMedia = 0;
  double mme = s.Fech(1) - s.Abert(1);
  for (int b = 1; b <= n; ++b) {
    somaMedia += (s.Max(b) + s.Min(b)) / 2;
    if (b > p) somaMedia -= (s.Max(b - p) + s.Min(b - p)) / 2;
    double mms = 0, maximo = 0, minimo = 0;
    if (b >= p) {
      mms = somaMedia / p;
      maximo = minimo = s.Max(b) - s.Min(b);
      for (int j = 1; j < p; ++j) {
        const double x = s.Max(b - j) - s.Min(b - j);
        maximo = std::max(maximo, x);
        minimo = std::min(minimo, x);
      }
    }
    mme += (s.Fech(b) - s.Abert(b) - mme) * 2 / (p + 1);
    v[0][b] = mms * 2 - s.Fech(b);
    v[1][b] = mme + v[0][b] / 100;
    v[2][b] = maximo - minimo;
    v[3][b] = (v[0][b] + v[1][b]) / 2 + v[2][b] * std::fabs(b > 1 ? v[2][b - 1] : 0);
    for (int l = 0; l < 4; ++l) L[l][b] = TextoValor(v[l][b]);
  }
}

void BM_EstudoQuatroLinhas_PlanoCpp(benchmark::State& state) {
  teste::EstudoTeste e(teste::SerieCaminhada(kRefBarras, 21));
  std::array<std::vector<std::string>, 4> L;
  std::array<std::vector<double>, 4> v;
  for (auto _ : state) {
    PlanoQuatroLinhas(e.serie, L, v);
    benchmark::DoNotOptimize(L[3][kRefBarras]);
  }
}

BENCHMARK(BM_EstudoQuatroLinhas_PlanoCpp)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The study of compila_formula_bench.cpp, run once the compiled way; false
// (and the benchmark stopped) when the reference writes a different text.
bool PreparaEIgual(benchmark::State& state, teste::EstudoTeste& e, std::array<std::vector<std::string>, 4>& L,
                   std::array<std::vector<double>, 4>& lido) {
  e.g.Co = 1;
  e.g.Cf = e.serie.n();
  e.Linhas("MMS[(Ma_A + Mi_A) / 2; 20] * 2 - Fe_A", "MME[Fe_A - Ab_A; 20] + L1_A / 100",
           "MAX[Ma_A - Mi_A; 20] - MIN[Ma_A - Mi_A; 20]", "(L1_A + L2_A) / 2 + L3_A * Abs(L3_B)");
  e.Roda(1, CaminhoAvaliacao::Compilado);
  const RefEntradas entradas = RefLeEntradas(e.serie);
  RefQuatroLinhas(entradas, kRefBarras, L, lido);
  for (int l = 0; l < 4; ++l)
    for (int b = 1; b <= kRefBarras; ++b)
      if (L[l][b] != e.g.ValoresL[l][b]) {
        state.SkipWithError(("a referência difere do motor na linha " + std::to_string(l + 1) + ", barra " +
                             std::to_string(b) + ": " + L[l][b] + " contra " + e.g.ValoresL[l][b])
                                .c_str());
        return false;
      }
  return true;
}

void BM_EstudoQuatroLinhas_ReferenciaCpp(benchmark::State& state) {
  teste::EstudoTeste e(teste::SerieCaminhada(kRefBarras, 21));
  std::array<std::vector<std::string>, 4> L;
  std::array<std::vector<double>, 4> lido;
  if (!PreparaEIgual(state, e, L, lido)) return;
  for (auto _ : state) {
    // The inputs are read from the bars inside the run, as the engine does.
    const RefEntradas ent = RefLeEntradas(e.serie);
    RefQuatroLinhas(ent, kRefBarras, L, lido);
    benchmark::DoNotOptimize(L[3][kRefBarras]);
  }
}

BENCHMARK(BM_EstudoQuatroLinhas_ReferenciaCpp)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The engine's compiled way, the reference and the plain floor in turn,
// each iteration one of each, so that all meet the same load on a shared
// machine; the counters give each side's fastest run and the ratios of the
// fastest and middle runs (razao_*: against the reference with the engine's
// roundings; razao_plano_*: against the plain floor, the one held to 1.5).
void BM_EstudoQuatroLinhas_CompiladoLadoALado(benchmark::State& state) {
  teste::EstudoTeste e(teste::SerieCaminhada(kRefBarras, 21));
  std::array<std::vector<std::string>, 4> L;
  std::array<std::vector<double>, 4> lido;
  if (!PreparaEIgual(state, e, L, lido)) return;
  std::vector<double> motor, referencia, plano;
  std::array<std::vector<std::string>, 4> Lp;
  std::array<std::vector<double>, 4> vp;
  using Relogio = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Relogio::now();
    e.Roda(1, CaminhoAvaliacao::Compilado);
    benchmark::DoNotOptimize(e.g.ValoresL[3][kRefBarras]);
    const auto t1 = Relogio::now();
    const RefEntradas ent = RefLeEntradas(e.serie);
    RefQuatroLinhas(ent, kRefBarras, L, lido);
    benchmark::DoNotOptimize(L[3][kRefBarras]);
    const auto t2 = Relogio::now();
    PlanoQuatroLinhas(e.serie, Lp, vp);
    benchmark::DoNotOptimize(Lp[3][kRefBarras]);
    const auto t3 = Relogio::now();
    motor.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    referencia.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    plano.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
  }
  auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double m0 = *std::min_element(motor.begin(), motor.end());
  const double r0 = *std::min_element(referencia.begin(), referencia.end());
  state.counters["motor_min_ms"] = m0;
  state.counters["ref_min_ms"] = r0;
  state.counters["razao_min"] = m0 / r0;
  state.counters["razao_mediana"] = mediana(motor) / mediana(referencia);
  const double p0 = *std::min_element(plano.begin(), plano.end());
  state.counters["plano_min_ms"] = p0;
  state.counters["razao_plano_min"] = m0 / p0;
  state.counters["razao_plano_mediana"] = mediana(motor) / mediana(plano);
}

BENCHMARK(BM_EstudoQuatroLinhas_CompiladoLadoALado)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace qv
