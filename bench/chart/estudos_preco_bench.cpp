// Every price-pane study of one paint computed over 10,000 daily bars, no
// canvas: Parabolic SAR, HiLo Activator with its signals, five simple and
// five exponential averages, the Didi needle scan, Bollinger bands (period
// 20), the volume average and the pivot levels of every bar from its weekly
// source. This is the computing a strategy search pays per paint.
#include "indicadores/bollinger.h"
#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_sar.h"
#include "chart/pintura/media_volume.h"
#include "chart/pintura/pivos.h"
#include "support/grafico_diario_bench.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qv;

constexpr int kBarrasPreco = bench::kBarrasDiarias;

void BM_TodosOsEstudosDoPainelDePreco(benchmark::State& st) {
  const SerieBarras s = bench::SerieDiaria(true);
  const auto ab = s.Aberts(), ma = s.Maximos(), mi = s.Minimos(), fe = s.Fechs();
  std::vector<double> a(kBarrasPreco + 1), b = a, c = a, d = a, m1 = a, m2 = a, m3 = a, sup = a, med = a, inf = a;
  std::vector<DirecaoSar> direcao(kBarrasPreco + 1);
  std::vector<EstadoHiLo> estado(kBarrasPreco + 1);
  std::vector<SinalHiLo> sinal(kBarrasPreco + 1);
  std::vector<Agulhada> agulhada(kBarrasPreco + 1);
  std::vector<int> barra(kBarrasPreco + 1);
  for (auto _ : st) {
    benchmark::DoNotOptimize(CalculaSar(ma, mi, kBarrasPreco, {}, {a, direcao, b}));
    CalculaHiLo(ab, ma, mi, fe, 1, {3, 3, 0}, true, {a, b, estado, c, sinal});
    for (int k = 1; k <= 5; ++k) {
      MediaSimples(fe, 3 * k + 1, 1, kBarrasPreco, 1, a);
      MediaExponencial(fe, 3 * k + 1, kBarrasPreco, b);
    }
    MediaSimples(fe, 3, 1, kBarrasPreco, 1, m1);
    MediaSimples(fe, 8, 1, kBarrasPreco, 1, m2);
    MediaSimples(fe, 20, 1, kBarrasPreco, 1, m3);
    AgulhadasDidi(ab, ma, mi, fe, m1, m2, m3, kBarrasPreco, {agulhada, barra});
    CalculaBollinger(fe, 20, 0, kBarrasPreco, sup, med, inf);
    MediaMovelVolume(s.ReaisArray(), 21, 0, kBarrasPreco, 2e6, d);
    const FontePivo f = FontePivoSemanal(s);
    if (f.ok) benchmark::DoNotOptimize(CalculaNiveisPivo(f.fech, f.max, f.min).PivotR3);
    benchmark::DoNotOptimize(sup[kBarrasPreco]);
  }
}
BENCHMARK(BM_TodosOsEstudosDoPainelDePreco)->Unit(benchmark::kMicrosecond);

}  // namespace
