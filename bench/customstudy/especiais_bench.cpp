// The three built-in custom studies over 10,000 bars, with usual periods and
// with a period of 5,000 bars (the stored variables go up to 32767): the
// cost should not grow with the period.
#include <benchmark/benchmark.h>

#include "../../tests/customstudy/estudo_teste.h"
#include "customstudy/runner/especiais.h"

namespace qv {
namespace {

const SerieBarras& Serie() {
  static const SerieBarras s = teste::SerieCaminhada(10000, 17);
  return s;
}

template <void (*Calcula)(const BarrasEspecial&, const std::array<double, 4>&, std::array<SerieEstudo, 4>&)>
void Roda(benchmark::State& state, double p1, double p2) {
  const BarrasEspecial b{Serie().Maximos(), Serie().Minimos(), Serie().Fechs()};
  std::array<SerieEstudo, 4> L;
  for (auto _ : state) {
    Calcula(b, {p1, p2, 0, 0}, L);
    benchmark::DoNotOptimize(L[0].v[10000]);
  }
}

void BM_Z3aV(benchmark::State& s) { Roda<CalculaZ3aV>(s, static_cast<double>(s.range(0)), 20); }
void BM_StopATR(benchmark::State& s) { Roda<CalculaStopATR>(s, static_cast<double>(s.range(0)), 3); }
void BM_KeltnerBeta(benchmark::State& s) { Roda<CalculaKeltnerBeta>(s, static_cast<double>(s.range(0)), 2); }

BENCHMARK(BM_Z3aV)->Arg(20)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StopATR)->Arg(14)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeltnerBeta)->Arg(20)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
