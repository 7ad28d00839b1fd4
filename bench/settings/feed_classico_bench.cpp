// The classic feed's reply of 200 records read and written into the
// settings store, beside the floor: the same 200 values written bare in one
// batch, prepared before the clock runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "settings/feed_classico.h"

namespace {

constexpr int kRegistros = 200;

void PreparaArmazem() {
  static const std::string pasta = [] {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) std::abort();
    ::setenv("QUORVEX_SETTINGS", (modelo + "/settings.sqlite").c_str(), 1);
    return modelo;
  }();
  (void)pasta;
}

// The reply of round `r`: every price moves, so every key is rewritten.
std::string Resposta(int r) {
  std::vector<qv::ItemClassico> itens;
  for (int i = 0; i < kRegistros; ++i)
    itens.push_back({"A", "B", "SYM" + std::to_string(i),
                     {std::to_string(1000 + r + i), "m125", "7100", "7150", "6990", "500", "42", "35050"},
                     "$#8+?!"});
  return qv::EscreveRespostaClassico(itens);
}

const qv::DataHora kAgora{2026, 12, 19, 10, 30, 0, 0};

void BM_RespostaClassico(benchmark::State& state) {
  PreparaArmazem();
  const std::string respostas[2] = {Resposta(0), Resposta(1)};
  int r = 0;
  for (auto _ : state) {
    const qv::RespostaClassico lida = qv::LeRespostaClassico(respostas[r++ & 1]);
    if (!qv::GravaConfigLote(qv::kAplicacao, qv::GravacoesClassico(lida, kAgora))) state.SkipWithError("not written");
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_RespostaClassico)->Unit(benchmark::kMicrosecond);

void BM_GravacoesCruas(benchmark::State& state) {
  PreparaArmazem();
  const std::vector<qv::ValorConfig> valores[2] = {
      qv::GravacoesClassico(qv::LeRespostaClassico(Resposta(0)), kAgora),
      qv::GravacoesClassico(qv::LeRespostaClassico(Resposta(1)), kAgora)};
  int r = 0;
  for (auto _ : state)
    if (!qv::GravaConfigLote(qv::kAplicacao, valores[r++ & 1])) state.SkipWithError("not written");
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_GravacoesCruas)->Unit(benchmark::kMicrosecond);

}  // namespace
