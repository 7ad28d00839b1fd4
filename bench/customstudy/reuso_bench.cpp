// A chart window's paint of four custom studies (MMS, MME, DVS and a
// "Função" with If) in panes 0 to 3 over 10,000 bars, each through the
// result reuse and the formula engine the compiled way:
//  - a repaint with nothing changed (must evaluate nothing: an evaluation
//    stops the benchmark with an error);
//  - a repaint after the live bar's close changed;
//  - a repaint after a new bar (from 9,800 bars, one more per repaint).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../tests/customstudy/estudo_teste.h"
#include "customstudy/runner/reuso.h"

namespace qv {
namespace {

struct JanelaQuatroEstudos {
  teste::EstudoTeste e;
  CacheResultadosEstudo cache;
  long avaliacoes = 0;
  long completas = 0;

  explicit JanelaQuatroEstudos(int barras) : e(teste::SerieCaminhada(barras, 21)) {
    const std::string pasta = (std::filesystem::temp_directory_path() / "quorvex_bench_reuso").string();
    std::filesystem::create_directories(pasta);
    setenv("QUORVEX_HOME", pasta.c_str(), 1);
    setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
    const char* codigos[4] = {"MMS[Fe_A; Var1]", "MME[Fe_A; Var1]", "DVS[Fe_A; Var1]",
                              "If Fe_A > Ab_A Then\r\nFunc = Ma_A - Mi_A\r\nElse\r\nFunc = Mi_A - Ma_A\r\nEnd If"};
    for (int painel = 0; painel < 4; ++painel)
      e.config[":Estudo" + std::to_string(painel) + ":Linha1|" + std::to_string(painel)] =
          std::string(":Linha:Linha 1:Tipo:Função:Func:") + codigos[painel] + ":Cor:255:Estilo:0:Espessura:1";
    e.g.Co = barras - 200;
  }

  // One paint: every pane's study; the number of engine runs.
  int Pinta() {
    int rodadas = 0;
    e.g.Cf = e.serie.n();
    for (int painel = 0; painel < 4; ++painel) {
      e.g.iSVC = std::to_string(painel);
      e.g.fVar = {14.0 + painel, 0, 0, 0};
      const RodadaEstudo r{1, painel, "Estudo" + std::to_string(painel), "PETR4 (D)", false};
      const ResultadoReuso res = cache.Obtem(e.g, r, [&](GraficoEstudoPers& g, int inicio) {
        ++rodadas;
        CompilaFormula(g, r.estudo, inicio);
      });
      completas += res.modo == ModoReuso::Completo;
    }
    avaliacoes += rodadas;
    return rodadas;
  }
};

void BM_PinturaSemMudanca(benchmark::State& state) {
  JanelaQuatroEstudos j(10000);
  j.Pinta();
  for (auto _ : state) {
    if (j.Pinta() != 0) {
      state.SkipWithError("a repaint with nothing changed evaluated a study");
      break;
    }
  }
}

void BM_PinturaBarraAoVivoMudou(benchmark::State& state) {
  JanelaQuatroEstudos j(10000);
  j.Pinta();
  double passo = 0.01;
  for (auto _ : state) {
    j.e.serie.AlteraFechs()[10000] += passo;
    passo = -passo;
    benchmark::DoNotOptimize(j.Pinta());
  }
  state.counters["rodadas_por_pintura"] = static_cast<double>(j.avaliacoes - 4) / static_cast<double>(state.iterations());
  state.counters["completas"] = static_cast<double>(j.completas - 4);
}

void BM_PinturaBarraNova(benchmark::State& state) {
  JanelaQuatroEstudos j(9800);
  j.Pinta();
  for (auto _ : state) {
    state.PauseTiming();
    Barra b = j.e.serie.Le(j.e.serie.n());
    const auto proxima = teste::SerieCaminhada(2, 5, false, 4, b.data.dia);
    b.data = proxima.Le(2).data;
    b.fech += 0.05;
    j.e.serie.Acrescenta(b);
    state.ResumeTiming();
    benchmark::DoNotOptimize(j.Pinta());
  }
  state.counters["completas"] = static_cast<double>(j.completas - 4);
}

BENCHMARK(BM_PinturaSemMudanca)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PinturaBarraAoVivoMudou)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_PinturaBarraNova)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace qv
