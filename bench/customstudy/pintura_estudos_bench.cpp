// The whole chart's paint (over canvases that draw nothing) of a daily chart
// of 10,000 bars with four custom studies written in the formula language:
// a moving-average convergence (pane 0), a stochastic oscillator with its
// levels (pane 1), a momentum with crossing rules (pane 2) and averages with
// bands and rules over the prices (pane 3), 250 bars in view, settings in a
// throw-away store as the program keeps them. Measured:
//  - a repaint with nothing changed (also with all 10,000 bars in view): it
//    must evaluate nothing, and the run stops with an error if a study is
//    evaluated;
//  - a repaint after the live (newest) bar's close changed;
//  - a repaint after a new bar made the 10,000th (the 9,999-bar chart is
//    put back, untimed, before each one).
// A frame is 16 ms: the goal of the first is well under it.
#include "../../tests/customstudy/grafico_estudos_pers.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv {
namespace {

constexpr int kBarras = 10000;
constexpr int kVisiveis = 250;

// The program folder and settings store of the runs, emptied once.
void PastaDoBench() {
  static const bool pronta = [] {
    const auto pasta = std::filesystem::temp_directory_path() / "quorvex_bench_pintura_estudos";
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta / "home");
    setenv("QUORVEX_HOME", (pasta / "home").c_str(), 1);
    setenv("QUORVEX_SETTINGS", (pasta / "settings.sqlite").c_str(), 1);
    return true;
  }();
  (void)pronta;
}

void Contadores(benchmark::State& state, const teste::GraficoEstudosPers& g, long rodadasAntes,
                long completasAntes) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["avaliacoes_por_pintura"] = static_cast<double>(g.Avaliacoes().rodadas - rodadasAntes) / n;
  state.counters["completas"] = static_cast<double>(g.Avaliacoes().completas - completasAntes);
}

void BM_PinturaQuatroEstudosSemMudanca(benchmark::State& state) {
  PastaDoBench();
  teste::GraficoEstudosPers g(kBarras, static_cast<int>(state.range(0)));
  g.Pinta();
  if (g.Avaliacoes().completas != 4) {
    state.SkipWithError("a primeira pintura não avaliou os quatro estudos");
    return;
  }
  const long antes = g.Avaliacoes().rodadas;
  for (auto _ : state) {
    g.Pinta();
    if (g.Avaliacoes().rodadas != antes) {
      state.SkipWithError("uma repintura sem mudança avaliou um estudo");
      break;
    }
  }
  Contadores(state, g, antes, 4);
}

void BM_PinturaQuatroEstudosBarraAoVivoMudou(benchmark::State& state) {
  PastaDoBench();
  teste::GraficoEstudosPers g(kBarras, kVisiveis);
  g.Pinta();
  const long antes = g.Avaliacoes().rodadas;
  double passo = 0.01;
  for (auto _ : state) {
    g.MudaBarraAoVivo(passo);
    passo = -passo * 1.5;  // never back to a close already seen
    g.Pinta();
  }
  Contadores(state, g, antes, 4);
}

void BM_PinturaQuatroEstudosBarraNova(benchmark::State& state) {
  PastaDoBench();
  teste::GraficoEstudosPers g(kBarras - 1, kVisiveis);
  const SerieBarras antesDaNova = g.j.grafico.serie;
  g.Pinta();
  long rodadas = 0, completas = 0, rodadasDaVolta = 0;
  double fech = antesDaNova.Fech(antesDaNova.n());
  for (auto _ : state) {
    state.PauseTiming();
    // Back to 9,999 bars: their values are kept, so this paint restores.
    const long r0 = g.Avaliacoes().rodadas;
    g.j.grafico.serie = antesDaNova;
    g.Visao(kVisiveis);
    g.Pinta();
    rodadasDaVolta += g.Avaliacoes().rodadas - r0;
    fech += 0.01;  // each new bar its own, so none is restored
    g.AcrescentaBarra(fech);
    const auto antes = g.Avaliacoes();
    state.ResumeTiming();
    g.Pinta();
    rodadas += g.Avaliacoes().rodadas - antes.rodadas;
    completas += g.Avaliacoes().completas - antes.completas;
  }
  state.counters["avaliacoes_por_pintura"] = static_cast<double>(rodadas) / static_cast<double>(state.iterations());
  state.counters["completas"] = static_cast<double>(completas);
  state.counters["avaliacoes_ao_voltar"] = static_cast<double>(rodadasDaVolta);
}

// For scale: the same chart and paint with the four panes' studies taken
// off (the price pane and the empty auxiliary panes alone).
void BM_PinturaSemEstudos(benchmark::State& state) {
  PastaDoBench();
  teste::GraficoEstudosPers g(kBarras, kVisiveis);
  for (int k = 0; k <= 3; ++k) GravaConfig(kAplicacao, "P2(" + std::to_string(k) + ")", "1-1", "");
  g.Pinta();
  for (auto _ : state) g.Pinta();
  if (g.Avaliacoes().rodadas != 0) state.SkipWithError("sem estudos, algum estudo foi avaliado");
}

BENCHMARK(BM_PinturaQuatroEstudosSemMudanca)->ArgName("visiveis")->Arg(kVisiveis)->Arg(kBarras)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PinturaQuatroEstudosBarraAoVivoMudou)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_PinturaQuatroEstudosBarraNova)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PinturaSemEstudos)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace qv
