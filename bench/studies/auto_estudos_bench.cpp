// The automatic price-pane studies over 10,000 daily bars, every bar
// visible, on a canvas that draws nothing: tops and bottoms (period 4),
// channels (period 20), gaps, trend lines in immediate and growing mode,
// and the automatic analysis with every option on (the six Fibonacci passes
// and the five triangle and five head-and-shoulders terms), its pivot scans
// handed to hooks that take nothing. This is what one repaint pays.
#include "chart/legendas/legendas_estudos.h"
#include "chart/paint/contexto_pintura.h"
#include "chart/serie_barras.h"
#include "platform/canvas_nulo.h"
#include "platform/relogio.h"
#include "studies/auto_analise.h"
#include "studies/auto_canais.h"
#include "studies/auto_gaps.h"
#include "studies/auto_linhas_tendencia.h"
#include "studies/auto_topos_fundos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using namespace qv;

constexpr int kBarras = 10000;

SerieBarras SerieDiaria() {
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> passo(-1.0, 1.0), sombra(0.0, 0.8);
  SerieBarras s;
  s.Reserva(kBarras);
  int64_t d = DiasDoDia(19900102);
  double preco = 50, tendencia = 0.1;
  while (s.n() < kBarras) {
    int a, m, dd;
    DataDosDias(d++, a, m, dd);
    const int32_t dia = a * 10000 + m * 100 + dd;
    if (DiaSemanaDoDia(dia) < 2) continue;
    if (s.n() % 37 == 0) tendencia = -tendencia;
    Barra b;
    b.data = DataBarra{dia, 0, FormaData::Dia};
    b.abert = preco;
    preco = std::max(1.0, preco + tendencia + passo(gerador));
    b.fech = preco;
    b.max = std::max(b.abert, preco) + sombra(gerador);
    b.min = std::max(0.5, std::min(b.abert, preco) - sombra(gerador));
    s.Acrescenta(b);
  }
  return s;
}

struct Janela {
  JanelaPintura j;
  CanvasNulo P;
  DadosLegendasEstudos d;
  Janela() {
    j.grafico.serie = SerieDiaria();
    VisaoGrafico& v = j.grafico.visao;
    v.Co = 0, v.Cf = kBarras, v.Dias = kBarras;
    v.Maximo = 0, v.Minimo = 1e300;
    for (int k = 1; k <= kBarras; ++k)
      v.Maximo = std::max(v.Maximo, j.grafico.serie.Max(k)), v.Minimo = std::min(v.Minimo, j.grafico.serie.Min(k));
    v.Fator = 100 / (v.Maximo - v.Minimo);
    j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
    j.legendasEstudos = &d;
    j.menus.mnuEstudos[0] = j.menus.mnuEstudos[3] = true;
  }
};

void BM_EstudosAutomaticos(benchmark::State& st) {
  Janela w;
  FigurasAnaliseAuto nada;
  for (auto _ : st) {
    ContextoPintura c(w.j, w.P);
    c.W = 100.0 / kBarras;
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
    c.W = 100.0 / kBarras;
    benchmark::DoNotOptimize(AutoAnalise(c, w.d, nada));
  }
}
BENCHMARK(BM_AnaliseAutomaticaVarreduras)->Unit(benchmark::kMillisecond);

}  // namespace
