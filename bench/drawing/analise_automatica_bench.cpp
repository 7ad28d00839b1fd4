// The whole automatic analysis of one repaint over 10,000 daily bars, every
// bar visible, with every option on ("A111TT"): the Fibonacci passes with
// the analysis' own layer (retracement, mirror and fans built as records),
// the five triangle and five head-and-shoulders terms drawn on a canvas that
// draws nothing, and the layer painted as the drawn-object pass paints it.
#include "drawing/marcas_desenho.h"
#include "drawing/camada_analise.h"
#include "drawing/pintura_objetos.h"
#include "studies/auto_analise.h"
#include "studies/auto_figuras_janela.h"
#include "support/grafico_diario_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qv;

constexpr int kBarras = bench::kBarrasDiarias;

void BM_AnaliseAutomaticaCompleta(benchmark::State& st) {
  bench::GraficoDiario g;
  JanelaPintura& j = g.j;
  DadosLegendasEstudos& d = g.d;
  j.grafico.tagTicker = "PETR4";
  j.menus.mnuEstudos[0] = true;
  d.ConfigAnal = "A111TT";
  FabricaCamadaDesenhos fabrica;
  Registro servicos;
  servicos.Registra<FabricaCamadaAuto>(fabrica);
  FigurasDaJanela figuras(servicos);
  bool fibo = false;
  for (auto _ : st) {
    ContextoPintura c(j, g.P);
    c.W = 100.0 / kBarras;
    fibo = AutoAnalise(c, d, figuras).fibonacci;
    PintaObjetosPreco(c, j.grafico.objetosAnalise, MarcasDesenho{});
  }
  st.counters["fibonacci"] = fibo;
  st.counters["raios"] = static_cast<double>(j.grafico.objetosAnalise.retas.size());
}
BENCHMARK(BM_AnaliseAutomaticaCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
