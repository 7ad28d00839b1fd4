// Unpacking archives of many small members (a folder of layouts, a year of
// quote files): the cost must grow with the members, one sync per archive.
#include "platform/arquivo_zip.h"

#include "pasta_bench.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <zip.h>

namespace {

// An archive of `membros` empty members in a few folders.
bool CriaArquivo(const std::string& caminho, int membros) {
  int erro = 0;
  zip_t* za = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  if (!za) return false;
  for (int i = 0; i < membros; ++i) {
    zip_source_t* src = zip_source_buffer(za, nullptr, 0, 0);
    const std::string nome = "p" + std::to_string(i % 16) + "/m" + std::to_string(i) + ".txt";
    if (!src || zip_file_add(za, nome.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
      zip_discard(za);
      return false;
    }
  }
  return zip_close(za) == 0;
}

void BM_DescompactaMembrosVazios(benchmark::State& state) {
  const int membros = static_cast<int>(state.range(0));
  PastaBench pasta;
  const std::string zip = pasta.Arquivo("muitos.zip");
  if (!CriaArquivo(zip, membros)) {
    state.SkipWithError("criar o arquivo");
    return;
  }
  const std::string destino = pasta.Arquivo("destino");
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove_all(destino, ec);
    state.ResumeTiming();
    const qv::ResultadoZip r = qv::DescompactaZip(zip, "*.*", destino);
    if (!r.sucesso || static_cast<int>(r.extraidos.size()) != membros) state.SkipWithError("extração");
  }
  state.SetItemsProcessed(state.iterations() * membros);
}
BENCHMARK(BM_DescompactaMembrosVazios)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
