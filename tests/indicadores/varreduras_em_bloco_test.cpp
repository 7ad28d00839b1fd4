// The block scans on every width the processor has, against each value
// worked out afresh from its own prefix (a sum, a max or a search back from
// that entry), over every length up to a few vectors (every remainder the
// last vector can leave), chained from block to block, with the extreme
// values of int64 among the inputs.
#include "indicadores/varreduras_em_bloco.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace qv {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

using Varredura = int64_t (*)(VetoresSomas, const int64_t*, int, int64_t, int64_t*);

std::vector<VetoresSomas> Larguras() {
  std::vector<VetoresSomas> r;
  for (VetoresSomas v : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512})
    if (VetoresDisponiveis(v)) r.push_back(v);
  return r;
}

// Mostly zeros and small values (so the last non-zero reaches back past
// vectors), now and then an extreme of int64.
std::vector<int64_t> Valores(size_t n, unsigned semente) {
  const int64_t raros[] = {kMin, kMax, kMin + 1, kMax - 1, -1};
  std::mt19937 g(semente);
  std::vector<int64_t> v(n);
  for (auto& x : v) {
    const unsigned r = g() % 16;
    x = r < 7 ? 0 : r < 15 ? static_cast<int64_t>(g() % 21) - 10 : raros[g() % std::size(raros)];
  }
  return v;
}

// Each entry from its own prefix v[0 .. j], taken afresh.
int64_t SomaDoPrefixo(const std::vector<int64_t>& v, int j, int64_t antes) {
  return static_cast<int64_t>(std::accumulate(v.begin(), v.begin() + j + 1, static_cast<uint64_t>(antes),
                                              [](uint64_t s, int64_t x) { return s + static_cast<uint64_t>(x); }));
}
int64_t MaximoDoPrefixo(const std::vector<int64_t>& v, int j, int64_t antes) {
  return std::max(antes, *std::max_element(v.begin(), v.begin() + j + 1));
}
int64_t UltimoNaoNuloDoPrefixo(const std::vector<int64_t>& v, int j, int64_t antes) {
  for (int k = j; k >= 0; --k)
    if (v[k] != 0) return v[k];
  return antes;
}

struct Caso {
  const char* nome;
  Varredura varre;
  int64_t (*esperado)(const std::vector<int64_t>&, int, int64_t);
};
const Caso kCasos[] = {{"somas", SomasCorridasCom, SomaDoPrefixo},
                       {"maximos", MaximosCorridosCom, MaximoDoPrefixo},
                       {"nao nulos", UltimosNaoNulosCom, UltimoNaoNuloDoPrefixo}};

TEST(VarredurasEmBloco, EachEntryIsItsPrefixsScanOnEveryWidthAndLength) {
  const auto v = Valores(300, 1);
  for (VetoresSomas vetores : Larguras())
    for (const Caso& c : kCasos)
      for (int64_t antes : {int64_t{0}, int64_t{-3}, int64_t{7}, kMin, kMax})
        for (int quantas = 0; quantas <= 300; quantas += quantas < 40 ? 1 : 37) {
          SCOPED_TRACE(::testing::Message() << c.nome << " width " << int(vetores) << " antes " << antes
                                            << " quantas " << quantas);
          // Past the end a sentinel that must stay.
          std::vector<int64_t> saida(static_cast<size_t>(quantas) + 9, 12345);
          const int64_t ultimo = c.varre(vetores, v.data(), quantas, antes, saida.data());
          for (int j = 0; j < quantas; ++j) ASSERT_EQ(saida[j], c.esperado(v, j, antes)) << "entry " << j;
          for (size_t j = static_cast<size_t>(quantas); j < saida.size(); ++j) ASSERT_EQ(saida[j], 12345);
          EXPECT_EQ(ultimo, quantas == 0 ? antes : saida[quantas - 1]);
        }
}

// A series scanned block by block, each block's last value handed to the
// next, gives the scan of the whole; in place too (saida = v).
TEST(VarredurasEmBloco, BlocksChainedByTheirLastValueGiveTheWholeScanInPlace) {
  const auto v = Valores(1000, 2);
  std::mt19937 g(3);
  for (VetoresSomas vetores : Larguras())
    for (const Caso& c : kCasos) {
      SCOPED_TRACE(::testing::Message() << c.nome << " width " << int(vetores));
      auto w = v;
      int64_t antes = 5;
      for (int b0 = 0; b0 < static_cast<int>(w.size());) {
        const int quantas = std::min(static_cast<int>(g() % 70), static_cast<int>(w.size()) - b0);
        antes = c.varre(vetores, w.data() + b0, quantas, antes, w.data() + b0);
        b0 += quantas;
      }
      for (int j = 0; j < static_cast<int>(w.size()); ++j) ASSERT_EQ(w[j], c.esperado(v, j, 5)) << "entry " << j;
      EXPECT_EQ(antes, w.back());
    }
}

// Worked by hand: nine values, so one vector and a lane of the next.
TEST(VarredurasEmBloco, NineValuesWorkedByHand) {
  const std::vector<int64_t> v = {3, 0, -2, 0, kMax, 0, kMin, 0, 4};
  const std::vector<int64_t> somas = {10, 10, 8, 8, kMin + 7, kMin + 7, 7, 7, 11};
  const std::vector<int64_t> maximos = {7, 7, 7, 7, kMax, kMax, kMax, kMax, kMax};
  const std::vector<int64_t> naoNulos = {3, 3, -2, -2, kMax, kMax, kMin, kMin, 4};
  for (VetoresSomas vetores : Larguras()) {
    std::vector<int64_t> s(9);
    EXPECT_EQ(SomasCorridasCom(vetores, v.data(), 9, 7, s.data()), 11);
    EXPECT_EQ(s, somas);
    EXPECT_EQ(MaximosCorridosCom(vetores, v.data(), 9, 7, s.data()), kMax);
    EXPECT_EQ(s, maximos);
    EXPECT_EQ(UltimosNaoNulosCom(vetores, v.data(), 9, 7, s.data()), 4);
    EXPECT_EQ(s, naoNulos);
  }
}

}  // namespace
}  // namespace qv
