// The whole automatic analysis of one repaint over 10,000 daily bars, every
// bar visible, with every option on ("A111TT"): the Fibonacci passes with
// the analysis' own layer (retracement, mirror and fans built as records),
// the five triangle and five head-and-shoulders terms drawn on a canvas that
// draws nothing, and the layer painted as the drawn-object pass paints it.
#include "chart/legendas/legendas_estudos.h"
#include "chart/paint/contexto_pintura.h"
#include "drawing/camada_analise.h"
#include "drawing/pintura_objetos.h"
#include "platform/canvas_nulo.h"
#include "platform/relogio.h"
#include "studies/auto_analise.h"
#include "studies/auto_figuras_janela.h"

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

void BM_AnaliseAutomaticaCompleta(benchmark::State& st) {
  JanelaPintura j;
  CanvasNulo P;
  DadosLegendasEstudos d;
  j.grafico.serie = SerieDiaria();
  j.grafico.tagTicker = "PETR4";
  VisaoGrafico& v = j.grafico.visao;
  v.Co = 1, v.Cf = kBarras, v.Dias = kBarras;
  v.Maximo = 0, v.Minimo = 1e300;
  for (int k = 1; k <= kBarras; ++k)
    v.Maximo = std::max(v.Maximo, j.grafico.serie.Max(k)), v.Minimo = std::min(v.Minimo, j.grafico.serie.Min(k));
  v.Fator = 100 / (v.Maximo - v.Minimo);
  j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
  j.legendasEstudos = &d;
  j.menus.mnuEstudos[0] = true;
  d.ConfigAnal = "A111TT";
  FabricaCamadaDesenhos fabrica;
  FigurasDaJanela figuras(fabrica);
  bool fibo = false;
  for (auto _ : st) {
    ContextoPintura c(j, P);
    c.W = 100.0 / kBarras;
    fibo = AutoAnalise(c, d, figuras).fibonacci;
    PintaObjetosPreco(c, j.grafico.objetosAnalise);
  }
  st.counters["fibonacci"] = fibo;
  st.counters["raios"] = static_cast<double>(j.grafico.objetosAnalise.retas.size());
}
BENCHMARK(BM_AnaliseAutomaticaCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
