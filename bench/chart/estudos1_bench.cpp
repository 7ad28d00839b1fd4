// The price-pane study kernels over 10,000 bars, no canvas: Parabolic SAR,
// HiLo Activator with its signals, simple and exponential averages, and the
// Didi needle scan over three averages; and all of them together with five
// averages of each kind, the load of a paint with every one of these studies on.
#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_sar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Times the study kernels one by one and then together, on a fixed random price series.
// BarrasEstudos1 builds the series once and every benchmark reads it, while a Saidas object
// supplies output arrays allocated before the timing loop. Bars are numbered from 1, so the arrays
// have one more element than there are bars and element 0 is a filler. The small helper functions
// each run one study, which lets the combined benchmark reuse the code that the single ones time.
constexpr int kBarrasEstudos1 = 10000;

struct SerieEstudos1 {
  // Each vector starts with one filler element, so the first push_back lands on index 1.
  std::vector<double> abert{0}, max{0}, min{0}, fech{0};
};

const SerieEstudos1& BarrasEstudos1() {
  static const SerieEstudos1 s = [] {
    SerieEstudos1 r;
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> passo(-1.0, 1.0), sombra(0.0, 0.8);
    double preco = 50, tendencia = 0.1;
    for (int i = 1; i <= kBarrasEstudos1; ++i) {
      // The drift changes sign at bars 37, 74, 111 and so on, giving the SAR and HiLo kernels
      // trends that turn.
      if (i % 37 == 0) tendencia = -tendencia;
      const double a = preco, c = std::max(1.0, a + tendencia + passo(rng));
      r.abert.push_back(a);
      r.fech.push_back(c);
      r.max.push_back(std::max(a, c) + sombra(rng));
      // Open and close are at least 1, so the floor of 0.5 keeps the low positive without lifting
      // it above either of them.
      r.min.push_back(std::max(0.5, std::min(a, c) - sombra(rng)));
      preco = c;
    }
    return r;
  }();
  return s;
}

struct Saidas {
  // Later members copy a, here and for m1 to m3, so a must stay declared first; members are
  // initialised in declaration order.
  std::vector<double> a = std::vector<double>(kBarrasEstudos1 + 1), b = a, c = a, d = a;
  std::vector<qv::DirecaoSar> direcao = std::vector<qv::DirecaoSar>(kBarrasEstudos1 + 1);
  std::vector<qv::EstadoHiLo> estado = std::vector<qv::EstadoHiLo>(kBarrasEstudos1 + 1);
  std::vector<qv::SinalHiLo> sinal = std::vector<qv::SinalHiLo>(kBarrasEstudos1 + 1);
  std::vector<qv::Agulhada> agulhada = std::vector<qv::Agulhada>(kBarrasEstudos1 + 1);
  std::vector<int> barra = std::vector<int>(kBarrasEstudos1 + 1);
  std::vector<double> m1 = a, m2 = a, m3 = a;
};

void Sar(Saidas& o) {
  const auto& s = BarrasEstudos1();
  benchmark::DoNotOptimize(qv::CalculaSar(s.max, s.min, kBarrasEstudos1, {}, {o.a, o.direcao, o.b}));
}
void HiLo(Saidas& o) {
  const auto& s = BarrasEstudos1();
  benchmark::DoNotOptimize(
      qv::CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, {3, 3, 0}, true, {o.a, o.b, o.estado, o.c, o.sinal}));
}
// Periods are 3k + 1, so five rounds use 4, 7, 10, 13 and 16. Each round overwrites the last one's
// results, since the work is what gets measured.
void Medias(Saidas& o, int quantas) {
  const auto& s = BarrasEstudos1();
  for (int k = 1; k <= quantas; ++k) {
    qv::MediaSimples(s.fech, 3 * k + 1, 1, kBarrasEstudos1, 1, o.a);
    qv::MediaExponencial(s.fech, 3 * k + 1, kBarrasEstudos1, o.b);
  }
}
// The three averages, of 3, 8 and 20 bars, have to be filled before the scan reads them. They have
// arrays of their own, which the other studies do not write to.
void Didi(Saidas& o) {
  const auto& s = BarrasEstudos1();
  qv::MediaSimples(s.fech, 3, 1, kBarrasEstudos1, 1, o.m1);
  qv::MediaSimples(s.fech, 8, 1, kBarrasEstudos1, 1, o.m2);
  qv::MediaSimples(s.fech, 20, 1, kBarrasEstudos1, 1, o.m3);
  qv::AgulhadasDidi(s.abert, s.max, s.min, s.fech, o.m1, o.m2, o.m3, kBarrasEstudos1, {o.agulhada, o.barra});
}

void BM_Sar(benchmark::State& st) {
  Saidas o;
  for (auto _ : st) Sar(o);
}
void BM_HiLo(benchmark::State& st) {
  Saidas o;
  for (auto _ : st) HiLo(o);
}
void BM_MediaSimples(benchmark::State& st) {
  Saidas o;
  const auto& s = BarrasEstudos1();
  for (auto _ : st) qv::MediaSimples(s.fech, 21, 1, kBarrasEstudos1, 1, o.a);
}
void BM_MediaExponencial(benchmark::State& st) {
  Saidas o;
  const auto& s = BarrasEstudos1();
  for (auto _ : st) qv::MediaExponencial(s.fech, 21, kBarrasEstudos1, o.a);
}
void BM_Didi(benchmark::State& st) {
  Saidas o;
  for (auto _ : st) Didi(o);
}
// The studies share one Saidas and overwrite a, b and c in turn. That does no harm because no
// study reads what another left there.
void BM_TodosOsEstudos(benchmark::State& st) {
  Saidas o;
  for (auto _ : st) {
    Sar(o);
    HiLo(o);
    Medias(o, 5);
    Didi(o);
  }
}

}  // namespace

BENCHMARK(BM_Sar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HiLo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MediaSimples)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MediaExponencial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Didi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TodosOsEstudos)->Unit(benchmark::kMicrosecond);
