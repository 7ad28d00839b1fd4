#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>

#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"

namespace {

constexpr int kBarrasCanvas = 10000;

// A price pane full of candles: the wick as a line in the pen colour, the
// body as an outline box filled by the solid fill style, as the bar painter
// draws them.
void DesenhaCandles(qv::Canvas& c) {
  c.DefineCorFundo(0x000000);
  c.Limpa();
  c.DefineEscala(-1, 111, 101 + 8, -121);
  c.DefineEstiloPreench(qv::EstiloPreenchimento::Solido);
  const double w = 100.0 / kBarrasCanvas;
  for (int i = 0; i < kBarrasCanvas; ++i) {
    const double meio = 60 + 40 * std::sin(i * 0.01);
    const double abre = meio + 3 * std::sin(i * 0.7), fecha = meio + 3 * std::cos(i * 0.3);
    const double x = i * w;
    c.DefineCorCaneta(0xFFFFFF);
    c.Linha(x + w / 2, std::max(abre, fecha) + 2, x + w / 2, std::min(abre, fecha) - 2);
    const qv::Cor cor = fecha >= abre ? 0x00C000 : 0x0000FF;
    c.DefineCorPreenchimento(cor);
    c.Caixa(x + 0.2 * w, abre, x + 0.8 * w, fecha, cor, false);
  }
}

void BM_CandlesEmQImage1600x900(benchmark::State& state) {
  QImage img(1600, 900, QImage::Format_RGB32);
  qv::CanvasQt c(&img);
  for (auto _ : state) {
    DesenhaCandles(c);
    c.Conclui();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasCanvas);
}
BENCHMARK(BM_CandlesEmQImage1600x900)->Unit(benchmark::kMillisecond);

// One million calls on the canvas that draws nothing: state, primitives,
// text sizes and prints in the mix a strategy run makes.
void BM_CanvasNulo1MilhaoDeChamadas(benchmark::State& state) {
  qv::CanvasNulo c(1600, 900);
  c.DefineEscala(-1, 111, 109, -121);
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      const double x = i * 0.001;
      c.DefineCorCaneta(static_cast<qv::Cor>(i));
      c.Linha(x, 10, x, 20);
      c.DefineCorPreenchimento(0xFF);
      c.Caixa(x, 12, x + 0.001, 18, 0xFF, false);
      c.Circulo(x, 15, 0.5, 0xFF00, 2.0);
      c.Ponto(x, 16, 0);
      c.DefinePontoAtual(x, 50);
      benchmark::DoNotOptimize(c.AlturaTexto("M"));
      c.Imprime("12,34");
    }
    benchmark::DoNotOptimize(c.PontoAtualX());
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_CanvasNulo1MilhaoDeChamadas)->Unit(benchmark::kMillisecond);

}  // namespace
