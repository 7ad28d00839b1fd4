// The automatic price-pane studies over 10,000 daily bars, every bar
// visible, on a canvas that draws nothing: tops and bottoms (period 4),
// channels (period 20), gaps, trend lines in immediate and growing mode,
// and the automatic analysis with every option on (the six Fibonacci passes
// and the five triangle and five head-and-shoulders terms), its pivot scans
// handed to hooks that take nothing. This is what one repaint pays.
#include "studies/auto_analise.h"
#include "studies/auto_canais.h"
#include "studies/auto_gaps.h"
#include "studies/auto_linhas_tendencia.h"
#include "studies/auto_topos_fundos.h"
#include "support/grafico_diario_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

constexpr int kBarrasAutoEstudos = bench::kBarrasDiarias;

// The studies' own items ticked: the analysis and the trend lines.
struct Janela : bench::GraficoDiario {
  Janela() : GraficoDiario(0) { j.menus.mnuEstudos[0] = j.menus.mnuEstudos[3] = true; }
};

void BM_EstudosAutomaticos(benchmark::State& st) {
  Janela w;
  FigurasAnaliseAuto nada;
  for (auto _ : st) {
    ContextoPintura c(w.j, w.P);
    c.W = 100.0 / kBarrasAutoEstudos;
    w.d.TopFund = 4;
    MarcaTopoFundo(c, w.d);
    w.d.PeriodoCanal = 20;
    TracaCanais(c, w.d);
    MarcaGaps(c, c.W);
    for (int LTend1 : {2, 10}) {
      w.d.LTend1 = LTend1;
      w.j.menus.mnuEstudos[3] = true;
      TracaLinhasTendencia(c, w.d);
    }
    w.d.ConfigAnal = "A111TT";
    benchmark::DoNotOptimize(AutoAnalise(c, w.d, nada));
  }
}
BENCHMARK(BM_EstudosAutomaticos)->Unit(benchmark::kMillisecond);

void BM_AnaliseAutomaticaVarreduras(benchmark::State& st) {
  Janela w;
  FigurasAnaliseAuto nada;
  w.d.ConfigAnal = "A111TT";
  for (auto _ : st) {
    ContextoPintura c(w.j, w.P);
    c.W = 100.0 / kBarrasAutoEstudos;
    benchmark::DoNotOptimize(AutoAnalise(c, w.d, nada));
  }
}
BENCHMARK(BM_AnaliseAutomaticaVarreduras)->Unit(benchmark::kMillisecond);

}  // namespace
