/*
 * Times the conversion from UTF-8 text to ANSI bytes and back, with throughput counted in bytes of
 * input.
 */
#include "platform/codec_ansi.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TextoParaAnsi(benchmark::State& state) {
  std::string texto;
  for (int i = 0; i < 1000; ++i) texto += "PETR4|Petróleo Brasileiro S.A.|25,37|€\n";
  for (auto _ : state) benchmark::DoNotOptimize(qv::TextoParaAnsi(texto));
  state.SetBytesProcessed(state.iterations() * texto.size());
}
BENCHMARK(BM_TextoParaAnsi);

void BM_AnsiParaTexto(benchmark::State& state) {
  // Nearly all ASCII, with a few accented characters and a euro sign at the end.
  const std::string ansi = qv::TextoParaAnsi(std::string(1000, 'x') + "ação€");
  for (auto _ : state) benchmark::DoNotOptimize(qv::AnsiParaTexto(ansi));
  state.SetBytesProcessed(state.iterations() * ansi.size());
}
BENCHMARK(BM_AnsiParaTexto);

}  // namespace
