// A full paint of the price pane: 1,000 visible candles of a 2,000-bar daily
// series with the volume area, into a 1920x1080 picture, with whatever
// studies are switched on below and built in this tree; and the same paint
// over the canvas that draws nothing, as strategy runs use it.
#include "chart/paint/contexto_pintura.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"
#include "platform/relogio.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kBarras = 2000, kVisiveis = 1000;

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

void MontaJanela(qv::JanelaPintura& j, qv::ExecucaoBusca& busca) {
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
  v.Co = kBarras - kVisiveis;
  v.Cf = kBarras;
  v.Dias = kVisiveis;
  v.Maximo = 0;
  v.Minimo = 1e9;
  for (int k = v.Co; k <= v.Cf; ++k) {
    v.Maximo = std::max(v.Maximo, s.Max(k));
    v.Minimo = std::min(v.Minimo, s.Min(k));
    v.MaxVol = std::max(v.MaxVol, s.Reais(k) * 1.05);
  }
  // Studies of the price pane (painted once their steps are in the tree).
  j.menus.mnuEstudos[9] = j.menus.mnuEstudos[10] = true;
  for (int k = 1; k <= 5; ++k) j.menus.mnuMA[k] = true;
  j.menus.mnuBBand = true;
}

void BM_PinturaCompleta1000BarrasQImage1920x1080(benchmark::State& state) {
  GaranteAplicacao();
  qv::ExecucaoBusca busca;
  qv::JanelaPintura j;
  MontaJanela(j, busca);
  const qv::VisaoGrafico visao = j.grafico.visao;
  QImage img(1920, 1080, QImage::Format_RGB32);
  qv::CanvasQt c(&img);
  for (auto _ : state) {
    j.grafico.visao = visao;  // the rescale's values, as each repaint gets them
    qv::DisplayGrap(j, c);
    c.Conclui();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PinturaCompleta1000BarrasQImage1920x1080)->Unit(benchmark::kMillisecond);

void BM_PinturaSemTela1000Barras(benchmark::State& state) {
  qv::ExecucaoBusca busca;
  qv::JanelaPintura j;
  MontaJanela(j, busca);
  const qv::VisaoGrafico visao = j.grafico.visao;
  for (auto _ : state) {
    j.grafico.visao = visao;
    qv::PinturaSemTela(j, 1920, 1080);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PinturaSemTela1000Barras)->Unit(benchmark::kMillisecond);

}  // namespace
