// A four-line custom study with four built-ins of period 20 over 10,000
// bars, evaluated the text way (every bar's substituted text through the
// script host) and the compiled way (templates bound per bar, each inner
// expression evaluated once per bar).
#include <benchmark/benchmark.h>

#include <string>

#include "../../tests/customstudy/estudo_teste.h"

namespace qv {
namespace {

void Estudo(teste::EstudoTeste& e) {
  e.g.Co = 1;
  e.g.Cf = e.serie.n();
  e.Linhas("MMS[(Ma_A + Mi_A) / 2; 20] * 2 - Fe_A", "MME[Fe_A - Ab_A; 20] + L1_A / 100",
           "MAX[Ma_A - Mi_A; 20] - MIN[Ma_A - Mi_A; 20]", "(L1_A + L2_A) / 2 + L3_A * Abs(L3_B)");
}

void Roda(benchmark::State& state, CaminhoAvaliacao caminho) {
  teste::EstudoTeste e(teste::SerieCaminhada(10000, 21));
  Estudo(e);
  RelatorioCompila r;
  for (auto _ : state) {
    r = e.Roda(1, caminho);
    benchmark::DoNotOptimize(e.g.ValoresL[3][10000]);
  }
  state.counters["textos"] = static_cast<double>(r.avaliacoesTexto);
  state.counters["modelos"] = static_cast<double>(r.avaliacoesModelo);
  state.counters["recaidas"] = static_cast<double>(r.recaidas);
}

void BM_EstudoQuatroLinhas_Texto(benchmark::State& state) { Roda(state, CaminhoAvaliacao::Texto); }
void BM_EstudoQuatroLinhas_Compilado(benchmark::State& state) { Roda(state, CaminhoAvaliacao::Compilado); }

BENCHMARK(BM_EstudoQuatroLinhas_Texto)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EstudoQuatroLinhas_Compilado)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// MMS, MAX and MIN of a growing period over 10,000 bars, the compiled way:
// the windows slide, so the cost should stay where a short period has it.
void BM_JanelasDoPeriodo_Compilado(benchmark::State& state) {
  teste::EstudoTeste e(teste::SerieCaminhada(10000, 21));
  e.g.Co = 1;
  e.g.Cf = e.serie.n();
  const std::string p = std::to_string(state.range(0));
  e.Linhas("MMS[(Ma_A + Mi_A) / 2; " + p + "] + MAX[Ma_A; " + p + "] - MIN[Mi_A; " + p + "]");
  for (auto _ : state) {
    e.Roda(1, CaminhoAvaliacao::Compilado);
    benchmark::DoNotOptimize(e.g.ValoresL[0][10000]);
  }
}

BENCHMARK(BM_JanelasDoPeriodo_Compilado)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
