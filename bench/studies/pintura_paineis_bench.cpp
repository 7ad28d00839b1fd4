// A full paint of a chart window with three oscillator panes (RSI 14, MACD
// 12/26/9, slow stochastic 9) under the price pane with every price study,
// through the program's paint road: 1,000 or all 10,000 bars in view
// (arguments: bars in view, price-pane height, pane height, all 1600 wide).
// A 1600x900 window splits into a 540-pixel price pane and three 120-pixel
// panes; the 900 + 3 x 180 case keeps the price pane of the paint without
// panes (bench/chart/pintura_bench.cpp) and adds the panes to it. Each run
// prints its goal and the ratio of its mean paint to it (MetaMs).
#include "chart/janela/parte_janela.h"
#include "support/janela_pintura_bench.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "platform/aplicacao.h"
#include "platform/canvas_qt.h"
#include "platform/registro.h"
#include "studies/estudos_do_painel.h"
#include "studies/texto_estudo_painel.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace qv;

struct JanelaComPaineis {
  JanelaPintura j{teste::RelogioDaMaquina()};
  EstadoSinaisGrafico sinais;
  Registro estudos;
  std::map<std::string, std::string, std::less<>> config;
  std::array<QImage, 3> imagem;
  std::array<std::unique_ptr<CanvasQt>, 3> canvas;

  JanelaComPaineis(int visiveis, int largura, int alturaPainel) {
    bench::MontaJanelaPintura(j, visiveis, true);
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    j.sinaisGrafico = &sinais;
    j.partes.De<RegistroSinais>();
    j.passos = PassosDasPartes(estudos);  // the panes' dispatch
    const std::array<std::pair<const char*, std::array<double, 4>>, 3> paineis{{
        {"Índice de Força Relativa - IFR", {14, 0, 0, 0}},
        {"MACD", {12, 26, 9, 0}},
        {"Estocástico Lento", {9, 1, 0, 0}},
    }};
    for (int k = 0; k < 3; ++k) {
      EstudoPainel e;
      e.nome = paineis[static_cast<size_t>(k)].first;
      e.var = paineis[static_cast<size_t>(k)].second;
      e.nivelSV = 30, e.nivelSC = 70;
      config[Chave(kAplicacao, SecaoEstudoPainel(k), ChaveEstudoPainel(j.grafico.valores.janela))] =
          EscreveEstudoPainel(e);
      j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
      imagem[static_cast<size_t>(k)] = QImage(largura, alturaPainel, QImage::Format_RGB32);
      canvas[static_cast<size_t>(k)] = std::make_unique<CanvasQt>(&imagem[static_cast<size_t>(k)]);
      j.P2[static_cast<size_t>(k)] = canvas[static_cast<size_t>(k)].get();
    }
    j.config.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(Chave(a, s, k));
      return it == config.end() ? std::string() : it->second;
    };
    j.config.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[Chave(a, s, k)] = std::string(v);
      return true;
    };
  }
  static std::string Chave(std::string_view a, std::string_view s, std::string_view k) {
    std::string r(a);
    r += '\x1f';
    r += s;
    r += '\x1f';
    r += k;
    return r;
  }
};

// Each paint's own time, so that a benchmark that sets up its frame with
// the timing paused still gives its mean beside its goal.
class Cronometro {
 public:
  void Comeca() { inicio_ = std::chrono::steady_clock::now(); }
  void Para() {
    total_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio_).count();
    ++vezes_;
  }
  // The goal in ms and the ratio mean / goal, as counters of the run.
  void Relata(benchmark::State& state, double metaMs) const {
    state.counters["meta_ms"] = metaMs;
    state.counters["razao_meta"] = vezes_ ? total_ / vezes_ / metaMs : 0;
  }

 private:
  std::chrono::steady_clock::time_point inicio_;
  double total_ = 0;
  long vezes_ = 0;
};

// The goals: the whole 10,000-bar series in 12 ms at every paint; 1,000
// bars in 4 ms, 8 ms for the first paint after a load.
double MetaMs(int barras, bool aposCarga) { return barras >= 10000 ? 12 : (aposCarga ? 8 : 4); }

// One frame: the paint road over the price pane and the three panes, with
// every picture finished.
void PintaQuadro(benchmark::State& state, JanelaComPaineis& w, CanvasQt& c) {
  if (!DisplayGrap(w.j, c).pintou) state.SkipWithError("not painted");
  c.Conclui();
  for (auto& p : w.canvas) p->Conclui();
  benchmark::ClobberMemory();
}

void BM_PinturaComPaineis(benchmark::State& state) {
  bench::GaranteAplicacao();
  const int largura = 1600;
  JanelaComPaineis w(static_cast<int>(state.range(0)), largura, static_cast<int>(state.range(2)));
  const VisaoGrafico visao = w.j.grafico.visao;
  QImage img(largura, static_cast<int>(state.range(1)), QImage::Format_RGB32);
  CanvasQt c(&img);
  Cronometro cronometro;
  for (auto _ : state) {
    cronometro.Comeca();
    w.j.grafico.visao = visao;  // the rescale's values, as each repaint gets them
    PintaQuadro(state, w, c);
    cronometro.Para();
  }
  cronometro.Relata(state, MetaMs(static_cast<int>(state.range(0)), false));
  if (w.j.controles.tagP2[2].empty()) state.SkipWithError("panes not painted");
  // With QUORVEX_BENCH_IMAGENS set to a folder, the last frame's pictures
  // are saved there, so two builds can be checked to paint the same pixels.
  if (const char* pasta = std::getenv("QUORVEX_BENCH_IMAGENS")) {
    const std::string base = std::string(pasta) + "/paineis_" + std::to_string(state.range(0)) + "_" +
                             std::to_string(state.range(1)) + "_";
    img.save(QString::fromStdString(base + "preco.png"));
    for (size_t k = 0; k < w.imagem.size(); ++k)
      w.imagem[k].save(QString::fromStdString(base + "painel" + std::to_string(k) + ".png"));
  }
}
// The same paint while the live quote moves the newest close at every
// frame: nothing kept from the last paint can be reused.
void BM_PinturaComPaineisCotacaoNova(benchmark::State& state) {
  bench::GaranteAplicacao();
  const int largura = 1600;
  JanelaComPaineis w(static_cast<int>(state.range(0)), largura, static_cast<int>(state.range(2)));
  const VisaoGrafico visao = w.j.grafico.visao;
  QImage img(largura, static_cast<int>(state.range(1)), QImage::Format_RGB32);
  CanvasQt c(&img);
  double& ultimo = w.j.grafico.serie.AlteraFechs()[static_cast<size_t>(w.j.grafico.serie.n())];
  const double fech = ultimo;
  bool sobe = false;
  Cronometro cronometro;
  for (auto _ : state) {
    cronometro.Comeca();
    ultimo = (sobe = !sobe) ? fech + 0.01 : fech;
    w.j.grafico.visao = visao;
    PintaQuadro(state, w, c);
    cronometro.Para();
  }
  cronometro.Relata(state, MetaMs(static_cast<int>(state.range(0)), false));
}
// The first paint after a load: the window's pictures stay, but the bars
// are another symbol's (here the same waves a hair higher or back, in
// turns), so no study kept from the last paint holds.
void BM_PinturaComPaineisAposCarga(benchmark::State& state) {
  bench::GaranteAplicacao();
  const int largura = 1600;
  JanelaComPaineis w(static_cast<int>(state.range(0)), largura, static_cast<int>(state.range(2)));
  const VisaoGrafico visao = w.j.grafico.visao;
  QImage img(largura, static_cast<int>(state.range(1)), QImage::Format_RGB32);
  CanvasQt c(&img);
  const SerieBarras original = w.j.grafico.serie;
  SerieBarras outra = original;
  for (auto serie : {outra.AlteraAberts(), outra.AlteraMaximos(), outra.AlteraMinimos(), outra.AlteraFechs()})
    for (double& v : serie) v *= 1.0001;
  bool carregaOutra = true;
  Cronometro cronometro;
  for (auto _ : state) {
    state.PauseTiming();
    w.j.grafico.serie = carregaOutra ? outra : original;
    carregaOutra = !carregaOutra;
    w.j.grafico.visao = visao;
    state.ResumeTiming();
    cronometro.Comeca();
    PintaQuadro(state, w, c);
    cronometro.Para();
  }
  cronometro.Relata(state, MetaMs(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_PinturaComPaineisAposCarga)
    ->ArgNames({"barras", "alturaPreco", "alturaPainel"})
    ->Args({1000, 540, 120})
    ->Args({10000, 540, 120})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PinturaComPaineisCotacaoNova)
    ->ArgNames({"barras", "alturaPreco", "alturaPainel"})
    ->Args({1000, 540, 120})
    ->Args({10000, 540, 120})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PinturaComPaineis)
    ->ArgNames({"barras", "alturaPreco", "alturaPainel"})
    ->Args({1000, 540, 120})
    ->Args({10000, 540, 120})
    ->Args({1000, 900, 180})
    ->Args({10000, 900, 180})
    ->Unit(benchmark::kMillisecond);

}  // namespace
