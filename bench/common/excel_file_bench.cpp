// A chart-data export of 100,000 bars: per row a date label and nine numbers.
#include "common/excel_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLinhas = 100000;
// Column 1 takes the date label and columns 2 to 10 the nine numbers.
constexpr int kColunas = 10;

// The process id keeps benchmark processes running at the same time off each other's file. Both
// benchmarks of one process share the path, and each removes the file when it ends.
std::string ArquivoDeTeste() {
  return (std::filesystem::temp_directory_path() /
          ("quorvex-bench-" + std::to_string(::getpid()) + ".xls"))
      .string();
}

void Cabecalho(qv::ExcelFile& xl) {
  xl.SetMargin(qv::ExcelFile::MargemEsquerda, 0.5);
  xl.SetFont("Arial", 10, 0);
  xl.SetFont("Arial", 10, qv::ExcelFile::FonteNegrito);
  xl.SetColumnWidth(1, kColunas, 12);
  // In Excel's header codes, &C centres the text that follows.
  xl.SetHeader("&CPETR4 - diário");
}

// Numbers handed over as doubles.
void BM_ExcelFile_100milLinhasNumeros(benchmark::State& state) {
  const std::string caminho = ArquivoDeTeste();
  for (auto _ : state) {
    qv::ExcelFile xl;
    xl.CreateFile(caminho);
    Cabecalho(xl);
    for (int linha = 1; linha <= kLinhas; ++linha) {
      xl.WriteValue(2, 0, 1, 0, linha, 1, std::string("15/03/2024"));
      for (int c = 2; c <= kColunas; ++c) {
        // Values run from 2.01 (row 1, column 2) to 1010 (row 100,000, column 10).
        xl.WriteValue(1, 0, 3, 0, linha, c, linha * 0.01 + c, 4);
      }
    }
    if (xl.CloseFile() != 0) state.SkipWithError("CloseFile falhou");
  }
  state.SetItemsProcessed(state.iterations() * kLinhas * kColunas);
  // The size is read once and multiplied by the rounds, which holds because each round writes the
  // same content. It has to be read before the file is removed.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(caminho)));
  std::remove(caminho.c_str());
}
BENCHMARK(BM_ExcelFile_100milLinhasNumeros)->Unit(benchmark::kMillisecond);

// Numbers handed over as the locale's texts ("1.234,56"), as the reports do.
void BM_ExcelFile_100milLinhasTextosLocais(benchmark::State& state) {
  const std::string caminho = ArquivoDeTeste();
  std::vector<std::string> textos;
  for (int k = 0; k < 1000; ++k) {
    // The ranges fix the shape at three digits after the point and two after the comma: k = 0
    // gives "0.100,10" and k = 999 gives "999.199,19". Building the texts here keeps that work out
    // of the timing.
    textos.push_back(std::to_string(k) + "." + std::to_string(100 + k % 900) + "," +
                     std::to_string(10 + k % 90));
  }
  for (auto _ : state) {
    qv::ExcelFile xl;
    xl.CreateFile(caminho);
    Cabecalho(xl);
    for (int linha = 1; linha <= kLinhas; ++linha) {
      xl.WriteValue(2, 0, 1, 0, linha, 1, std::string("15/03/2024"));
      for (int c = 2; c <= kColunas; ++c) {
        // The index wraps over the 1,000 texts, so neighbouring cells differ: row 1, column 2
        // takes text 3, "3.103,13".
        xl.WriteValue(1, 0, 3, 0, linha, c, textos[(linha + c) % textos.size()], 4);
      }
    }
    if (xl.CloseFile() != 0) state.SkipWithError("CloseFile falhou");
  }
  state.SetItemsProcessed(state.iterations() * kLinhas * kColunas);
  std::remove(caminho.c_str());
}
BENCHMARK(BM_ExcelFile_100milLinhasTextosLocais)->Unit(benchmark::kMillisecond);

}  // namespace
