// A full paint of the price pane with the volume area: a 10,000-bar daily
// series (the most a load keeps) with 200, 1,000 or all 10,000 bars in view,
// every price-pane study on or none, into a 1600x900 or a 1920x1080 picture
// (arguments: bars in view, studies 1/0, width, height). A frame is 16 ms;
// the goals are 8 ms for 1,000 bars with every study and 16 ms for the
// whole series. And the same paint over the canvas that draws nothing, as
// strategy runs use it.
#include "chart/pintura/contexto_pintura.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"
#include "platform/relogio.h"
#include "strategy/registro_sinais.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "../../tests/support/relogio_teste.h"

namespace {

constexpr int kBarras = 10000;

// Fonts need a GUI application; the benchmark main does not make one.
void GaranteAplicacao() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char nome[] = "bench_chart";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication app(argc, argv);
}

qv::Sessao& SessaoBench() {
  static qv::Sessao s = [] {
    qv::Sessao x;
    x.ModoTeste = "Teste";
    return x;
  }();
  return s;
}

void MontaJanela(qv::JanelaPintura& j, qv::ExecucaoBusca& busca, int visiveis, bool estudos) {
  static const qv::MarcacaoDaEstrategia marcacao;
  j.marcacao = &marcacao;
  j.sessao = &SessaoBench();
  j.busca = &busca;
  j.GraficoPronto = true;
  j.grafico.tagTicker = "PETR4";
  j.grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex";
  j.controles.RotuloPeriodo = "D";
  j.controles.optGraf = qv::TipoGrafico::Candle;
  j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
  j.config.grava = [](std::string_view, std::string_view, std::string_view, std::string_view) { return true; };
  qv::SerieBarras& s = j.grafico.serie;
  const int64_t base = qv::DiasDesdeEpoca(2015, 1, 2);
  for (int k = 1; k <= kBarras; ++k) {
    int a, m, d;
    qv::DataDosDias(base + k - 1, a, m, d);
    qv::Barra b;
    b.data = {a * 10000 + m * 100 + d, 0, qv::FormaData::Dia};
    const double meio = 30 + 8 * std::sin(k * 0.013) + 2 * std::sin(k * 0.21);
    b.abert = meio + 0.4 * std::sin(k * 0.7);
    b.fech = meio + 0.4 * std::cos(k * 0.3);
    b.max = std::max(b.abert, b.fech) + 0.3;
    b.min = std::min(b.abert, b.fech) - 0.3;
    b.vol = 1e5 + 3e4 * std::sin(k * 0.05);
    b.neg = 500;
    b.reais = b.vol * b.fech;
    s.Acrescenta(b);
  }
  qv::VisaoGrafico& v = j.grafico.visao;
  // The whole series in view starts at bar 1, as the rescale puts it.
  v.Co = std::max(kBarras - visiveis, 1);
  v.ZZ = visiveis >= kBarras;
  v.Cf = kBarras;
  v.Dias = visiveis;
  v.Maximo = 0;
  v.Minimo = 1e9;
  for (int k = std::max(v.Co, 1); k <= v.Cf; ++k) {
    v.Maximo = std::max(v.Maximo, s.Max(k));
    v.Minimo = std::min(v.Minimo, s.Min(k));
    v.MaxVol = std::max(v.MaxVol, s.Reais(k) * 1.05);
  }
  if (!estudos) return;
  // Every study of the price pane: pivots, SAR, HiLo, ten simple and ten
  // exponential averages with both envelopes and both Didi needles,
  // Bollinger bands and the volume average.
  for (int k : {8, 9, 10}) j.menus.mnuEstudos[k] = true;
  for (int k = 1; k <= 10; ++k) j.menus.mnuMA[k] = j.menus.mnuME[k] = true;
  j.menus.mnuEnvMM = {true, true};
  j.menus.mnuDidi = {true, true};
  j.menus.mnuBBand = true;
  j.menus.mnuMMVol = true;
  j.menus.TagMMVol = "21";
}

void BM_PinturaQImage(benchmark::State& state) {
  GaranteAplicacao();
  qv::ExecucaoBusca busca;
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  MontaJanela(j, busca, static_cast<int>(state.range(0)), state.range(1) != 0);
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
  qv::ExecucaoBusca busca;
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  MontaJanela(j, busca, 1000, true);
  const qv::VisaoGrafico visao = j.grafico.visao;
  for (auto _ : state) {
    j.grafico.visao = visao;
    qv::PinturaSemTela(j, 1920, 1080);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PinturaSemTela1000Barras)->Unit(benchmark::kMillisecond);

}  // namespace
