// Option pricing on 10^6 inputs: price with the five Greeks, and the
// implied volatility, each beside a bare closed-form loop over the same
// inputs (the floor). Goal: within 2x of the floor.
#include "market/black_scholes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace qv;

constexpr int kEntradas = 1000000;

// The list is built on the first call and kept, and the fixed seed makes it the same in every run,
// so the floor and the library loops price identical options. Each benchmark calls this before its
// timed loop, which keeps the building out of the figures.
const std::vector<EntradaOpcao>& Entradas() {
  static const std::vector<EntradaOpcao> v = [] {
    std::mt19937 g(34102);
    // The lower bounds keep the divisors in the closed form above zero: the smallest sigma *
    // sqrt(T) is about 0.1 * 0.224 = 0.022.
    std::uniform_real_distribution<double> uS(5, 200), uK(0.8, 1.2), uV(0.1, 1.0), uR(0, 0.15), uT(0.05, 2);
    std::vector<EntradaOpcao> e(kEntradas);
    for (size_t i = 0; i < e.size(); ++i) {
      const double S = uS(g);
      // The strike is a multiple of the spot, so it stays within 20% of it: S = 100 with a factor
      // of 0.8 gives K = 80. Even positions are calls and odd ones puts.
      e[i] = {S, S * uK(g), uV(g), uR(g), uT(g), 0.02, i % 2 ? TipoOpcao::Put : TipoOpcao::Call};
    }
    return e;
  }();
  return v;
}

// erfc keeps its precision far into the lower tail, where subtracting two nearly equal numbers
// would lose it; N(0) is 0.5.
double N(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
double n(double z) { return std::exp(-z * z / 2) * 0.3989422804014327; }

// The bare closed form: price and the five Greeks with nothing checked.
double Nu(const EntradaOpcao& e) {
  const double rt = std::sqrt(e.T), d1 = (std::log(e.S / e.K) + (e.r - e.q + e.sigma * e.sigma / 2) * e.T) / (e.sigma * rt);
  const double d2 = d1 - e.sigma * rt, eq = std::exp(-e.q * e.T), er = std::exp(-e.r * e.T);
  const bool c = e.tipo == TipoOpcao::Call;
  const double preco = c ? e.S * eq * N(d1) - e.K * er * N(d2) : e.K * er * N(-d2) - e.S * eq * N(-d1);
  // With eq = 1 and N(d1) = 0.6 the call's delta is 0.6 and the put's -0.4.
  const double delta = c ? eq * N(d1) : eq * (N(d1) - 1);
  const double gama = eq * n(d1) / (e.S * e.sigma * rt);
  const double vega = e.S * eq * n(d1) * rt;
  const double theta = -e.S * n(d1) * e.sigma * eq / (2 * rt) +
                       (c ? e.q * e.S * eq * N(d1) - e.r * e.K * er * N(d2) : -e.q * e.S * eq * N(-d1) + e.r * e.K * er * N(-d2));
  const double rho = c ? e.K * e.T * er * N(d2) : -e.K * e.T * er * N(-d2);
  // Summing all six results keeps the compiler from dropping any of them; BM_PrecoGregas adds the
  // same six.
  return preco + delta + gama + vega + theta + rho;
}

void BM_PrecoGregasNu(benchmark::State& st) {
  const auto& v = Entradas();
  for (auto _ : st) {
    double s = 0;
    for (const EntradaOpcao& e : v) s += Nu(e);
    benchmark::DoNotOptimize(s);
  }
  st.SetItemsProcessed(st.iterations() * kEntradas);
}
BENCHMARK(BM_PrecoGregasNu)->Unit(benchmark::kMillisecond);

void BM_PrecoGregas(benchmark::State& st) {
  const auto& v = Entradas();
  for (auto _ : st) {
    double s = 0;
    for (const EntradaOpcao& e : v) {
      const AvaliacaoOpcao a = AvaliaOpcao(e);
      s += *a.preco + *a.delta + *a.gama + *a.vega + *a.theta + *a.rho;
    }
    benchmark::DoNotOptimize(s);
  }
  st.SetItemsProcessed(st.iterations() * kEntradas);
}
BENCHMARK(BM_PrecoGregas)->Unit(benchmark::kMillisecond);

// The market prices the volatility searches start from.
const std::vector<double>& Precos() {
  // Each price comes from the option's own sigma, and the order is that of Entradas, so p[i]
  // belongs to v[i].
  static const std::vector<double> p = [] {
    std::vector<double> r;
    for (const EntradaOpcao& e : Entradas()) r.push_back(*PrecoBlackScholes(e));
    return r;
  }();
  return p;
}

double PrecoNu(const EntradaOpcao& e, double sigma) {
  const double rt = std::sqrt(e.T), d1 = (std::log(e.S / e.K) + (e.r - e.q + sigma * sigma / 2) * e.T) / (sigma * rt);
  const double d2 = d1 - sigma * rt;
  const double s = e.S * std::exp(-e.q * e.T), k = e.K * std::exp(-e.r * e.T);
  return e.tipo == TipoOpcao::Call ? s * N(d1) - k * N(d2) : k * N(-d2) - s * N(-d1);
}

// The bare bisection: the same interval, tolerance and cap, no checks.
void BM_VolatilidadeNu(benchmark::State& st) {
  const auto& v = Entradas();
  const auto& p = Precos();
  for (auto _ : st) {
    double s = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      // The search starts at the middle of the interval, and sigma = 0, which would divide by
      // zero, is not tried first.
      double lo = 0, hi = 2, sigma = 1, diff = p[i] - PrecoNu(v[i], sigma);
      // The tolerance is on the price, not on sigma. Price rises with volatility, so a positive
      // diff moves the lower end up. For a true 0.3 the guesses run 1, 0.5, 0.25, 0.375.
      for (int c = 1; c <= 100 && std::fabs(diff) > 1e-5; ++c) {
        (diff > 0 ? lo : hi) = sigma;
        sigma = (lo + hi) / 2;
        diff = p[i] - PrecoNu(v[i], sigma);
      }
      s += sigma;
    }
    benchmark::DoNotOptimize(s);
  }
  st.SetItemsProcessed(st.iterations() * kEntradas);
}
BENCHMARK(BM_VolatilidadeNu)->Unit(benchmark::kMillisecond);

void BM_Volatilidade(benchmark::State& st) {
  const auto& v = Entradas();
  const auto& p = Precos();
  for (auto _ : st) {
    double s = 0;
    // A search that returns no value adds 0 to the sum.
    for (size_t i = 0; i < v.size(); ++i) s += VolatilidadeImplicita(p[i], v[i]).valor.value_or(0);
    benchmark::DoNotOptimize(s);
  }
  st.SetItemsProcessed(st.iterations() * kEntradas);
}
BENCHMARK(BM_Volatilidade)->Unit(benchmark::kMillisecond);

}  // namespace
