// A full paint of the price pane with the volume area: a 10,000-bar daily
// series (the most a load keeps) with 200, 1,000 or all 10,000 bars in view,
// every price-pane study on or none, into a 1600x900 or a 1920x1080 picture
// (arguments: bars in view, studies 1/0, width, height). A frame is 16 ms.
// The same window with three oscillator panes is in
// bench/studies/pintura_paineis_bench.cpp. And the same paint over the canvas that draws nothing, as
// strategy runs use it.
#include "support/janela_pintura_bench.h"
#include "chart/pintura/contexto_pintura.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using qv::bench::GaranteAplicacao;

void BM_PinturaQImage(benchmark::State& state) {
  GaranteAplicacao();
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  qv::bench::MontaJanelaPintura(j, static_cast<int>(state.range(0)), state.range(1) != 0);
  const qv::VisaoGrafico visao = j.grafico.visao;
  QImage img(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), QImage::Format_RGB32);
  qv::CanvasQt c(&img);
  for (auto _ : state) {
    j.grafico.visao = visao;  // the rescale's values, as each repaint gets them
    qv::DisplayGrap(j, c);
    c.Conclui();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PinturaQImage)
    ->ArgNames({"barras", "estudos", "largura", "altura"})
    ->ArgsProduct({{200, 1000, 10000}, {1, 0}, {1600}, {900}})
    ->ArgsProduct({{200, 1000, 10000}, {1, 0}, {1920}, {1080}})
    ->Unit(benchmark::kMillisecond);

void BM_PinturaSemTela1000Barras(benchmark::State& state) {
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  qv::bench::MontaJanelaPintura(j, 1000, true);
  const qv::VisaoGrafico visao = j.grafico.visao;
  for (auto _ : state) {
    j.grafico.visao = visao;
    qv::PinturaSemTela(j, 1920, 1080);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PinturaSemTela1000Barras)->Unit(benchmark::kMillisecond);

}  // namespace
