// Optimisations over the studies whose sources walk the bars against each
// job's pass or evaluate a custom study's formulas, as the program runs
// them, on one thread and on every core: 100 sets x 10,000 bars of the
// MACD histogram's divergences (attenuator 0) and of the price pane's Didi
// needles, and 100 sets x 2,000 bars of a custom study of two averages of
// the close with a buy rule and a sell rule, whose formulas the engine
// evaluates afresh for every set.
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_preco.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "support/estudo_pers_cruzamento.h"
#include "support/parametros_corrida.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace qv {
namespace {

// A walk with swings of every size, so that every study trades.
SerieBarras SerieBench(int n) {
  SerieBarras s;
  s.Reserva(n);
  const int64_t base = DiasDesdeEpoca(1990, 1, 2);
  uint32_t x = 777;
  double preco = 30;
  for (int k = 1; k <= n; ++k) {
    x = x * 1664525u + 1013904223u;
    const double r = (x >> 8) / double(1u << 24);
    preco = std::max(5.0, preco + (r - 0.5) * 1.2 + 0.3 * std::sin(k / 12.0));
    int a, m, d;
    DataDosDias(base + k - 1, a, m, d);
    Barra b;
    b.data = DataBarra{a * 10000 + m * 100 + d, 0, FormaData::Dia};
    b.abert = std::round((preco - (r - 0.5)) * 100) / 100;
    b.fech = std::round(preco * 100) / 100;
    b.max = std::max(b.abert, b.fech) + 0.2;
    b.min = std::min(b.abert, b.fech) - 0.2;
    s.Acrescenta(b);
  }
  return s;
}

void Corrida(benchmark::State& state, const FonteLeituras& fonte, int painel, int barras,
             std::array<int16_t, 4> (*conjunto)(int, int)) {
  EstrategiaCorrida e;
  e.passe.Strat = true;
  std::array<bool, 4> slot{};
  slot[static_cast<size_t>(painel)] = true;
  MCompVend(e.passe.mascaras, slot, slot, slot, slot);
  e.backtest.txtAplica = "10000";
  e.estudos = {{painel, &fonte}};
  std::vector<SimboloCorrida> lista(1);
  lista[0].simbolo = "SIM";
  lista[0].titulo = "SIM (D) - BENCH";
  lista[0].serie = SerieBench(barras);
  std::vector<ConjuntoParametros> grade;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      ConjuntoParametros c{};
      c[static_cast<size_t>(painel)] = conjunto(a, b);
      grade.push_back(c);
    }
  OpcoesCorrida op;
  op.threads = static_cast<unsigned>(state.range(0));
  long entradas = 0;
  for (auto _ : state) {
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, lista, grade, op);
    c.ExecutaAteOFim();
    entradas = 0;
    for (const LinhaRelatorioConjunto& l : c.Resultado().relatorio.linhas) entradas += l.OperEntr;
    benchmark::DoNotOptimize(entradas);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(grade.size()));
  state.counters["threads"] = op.threads == 0 ? TrabalhosParalelos::ThreadsPadrao() : op.threads;
  state.counters["entradas"] = static_cast<double>(entradas);
}

void BM_OtimizacaoHistograma(benchmark::State& s) {
  const DivergenciaHistograma fonte(false, 0);
  Corrida(s, fonte, 0, 10000, [](int a, int b) { return bench::Quatro(5 + a, 20 + b, 9); });
}
void BM_OtimizacaoAgulhadasDidi(benchmark::State& s) {
  const AgulhadasDidiPreco fonte(false);
  Corrida(s, fonte, 3, 10000, [](int a, int b) { return bench::Quatro(2 + a % 3, 6 + b, 15 + a); });
}
void BM_OtimizacaoEstudoPers(benchmark::State& s) {
  const EstudoPersSemTela e = bench::EstudoPersCruzamentoMedias();
  const SlotCorrida slot = SlotDoEstudo(0, "Cruza", "EstPers " + TextoEstudoPersSemTela(e), 0);
  if (!slot.fonte) return s.SkipWithError("o estudo não se refez do seu ajuste");
  Corrida(s, *slot.fonte, 0, 2000, [](int a, int b) { return bench::Quatro(2 + a, 15 + 2 * b, 0); });
}
BENCHMARK(BM_OtimizacaoHistograma)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OtimizacaoAgulhadasDidi)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OtimizacaoEstudoPers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
