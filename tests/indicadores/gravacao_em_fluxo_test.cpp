// The block writer on every width, streamed and not, against a plain copy:
// every place of the block in a line (all eight doubles of a 64-byte line,
// and past the next line), lengths that leave nothing, part of a vector or
// several lines to the ordinary head and tail, and bit patterns a copy
// through floating-point registers could change (NaN payloads, -0,
// denormals). The bytes of the series outside the block stay as they were.
#include "indicadores/gravacao_em_fluxo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

// A block whose doubles are arbitrary bit patterns, most of them odd ones.
std::vector<double> BlocoDeBits(size_t tam, uint64_t semente) {
  const uint64_t estranhos[] = {0x8000000000000000u, 0x7FF8000000000001u, 0xFFF4000000000123u, 0x0000000000000001u,
                                0x7FF0000000000000u, 0x000FFFFFFFFFFFFFu};
  std::mt19937_64 g(semente);
  std::vector<double> v(tam);
  for (size_t j = 0; j < tam; ++j) v[j] = std::bit_cast<double>(j % 3 == 0 ? estranhos[j % 6] : g());
  return v;
}

TEST(GravacaoEmFluxo, CadaLarguraGravaComoACopia) {
  constexpr size_t kMargem = 24;
  const std::vector<double> bloco = BlocoDeBits(1100, 7);
  const std::vector<double> fundo = BlocoDeBits(1100 + 2 * kMargem + 8, 8);
  for (VetoresSomas v : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(v)) continue;
    for (bool emFluxo : {false, true})
      for (int deslocamento = 0; deslocamento < 11; ++deslocamento)
        for (int quantas : {0, 1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 23, 31, 33, 64, 255, 256, 257, 1000, 1100}) {
          // The series starts on a 64-byte line, the block `deslocamento`
          // doubles past the margin.
          std::vector<double> serie(fundo.size() + 8);
          const size_t alinha = (64 - reinterpret_cast<uintptr_t>(serie.data()) % 64) % 64 / sizeof(double);
          double* base = serie.data() + alinha;
          std::memcpy(base, fundo.data(), fundo.size() * sizeof(double));
          std::vector<uint64_t> esperado(fundo.size());
          std::memcpy(esperado.data(), fundo.data(), fundo.size() * sizeof(double));
          std::memcpy(esperado.data() + kMargem + deslocamento, bloco.data(), quantas * sizeof(double));
          {
            const GravacaoEmFluxo gravacao(v, emFluxo);
            gravacao.Grava(bloco.data(), quantas, base + kMargem + deslocamento);
          }
          const std::string caso = "width " + std::to_string(static_cast<int>(v)) +
                                   (emFluxo ? ", streamed" : ", ordinary") + ", " + std::to_string(quantas) +
                                   " doubles at " + std::to_string(deslocamento);
          for (size_t j = 0; j < esperado.size(); ++j)
            ASSERT_EQ(std::bit_cast<uint64_t>(base[j]), esperado[j]) << caso << ", series entry " << j;
        }
  }
}

// Whether a series is streamed goes by its size alone: the 10^4 bars a chart
// usually shows stay in cache, a million bars are streamed.
TEST(GravacaoEmFluxo, SoAsSeriesGrandesVaoEmFluxo) {
  EXPECT_FALSE(GravacaoEmFluxo(10000).EmFluxo());
  EXPECT_TRUE(GravacaoEmFluxo(1000000).EmFluxo());
}

}  // namespace
}  // namespace qv
