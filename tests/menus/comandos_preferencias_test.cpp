/*
 * Tables of inputs and expected results fix three rules: how a typed bar count is read, which
 * colours each news bar choice gives, and which file names count as chart cache.
 */
#include "menus/comandos_preferencias.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ComandosPreferencias, TheDefaultBarCountIsASixteenBitWholeNumber) {
  struct Caso {
    const char* resposta;
    std::optional<int> dias;
  };
  // A comma is the decimal mark and halves go to the even neighbour, so "2,5" gives 2 but "3,5"
  // gives 4; the dot in "1.000" groups thousands. One step past either 16-bit limit gives no
  // value, as does "12a".
  const Caso casos[] = {
      {"200", 200},      {" 150 ", 150},    {"2,5", 2},          {"3,5", 4},  {"-1", -1},
      {"32767", 32767},  {"32768", {}},     {"-32769", {}},      {"", {}},    {"abc", {}},
      {"1.000", 1000},   {"12a", {}},       {"1E3", 1000},
  };
  for (const Caso& c : casos) EXPECT_EQ(NumeroDeBarras(c.resposta), c.dias) << c.resposta;
}

TEST(ComandosPreferencias, NewsBarColoursByChoice) {
  struct Caso {
    int indice;
    uint32_t fundo, texto;
  };
  for (const Caso& c : {Caso{0, 0xFFFFF0, 0x0000FF}, Caso{1, 0x0000FF, 0xFFFFFF}, Caso{2, 0x000000, 0xC0FFC0},
                        Caso{3, 0xFF0000, 0xFFFFFF}}) {
    const auto cores = CoresDaBarraDeNoticias(c.indice);
    // Stops the test on an empty result, since the next lines dereference it.
    ASSERT_TRUE(cores) << c.indice;
    EXPECT_EQ(cores->fundo, c.fundo) << c.indice;
    EXPECT_EQ(cores->texto, c.texto) << c.indice;
  }
  // Indexes just outside 0 to 3 give no colours instead of the nearest choice.
  EXPECT_FALSE(CoresDaBarraDeNoticias(4));
  EXPECT_FALSE(CoresDaBarraDeNoticias(-1));
}

// The reload of every chart deletes the cached bars and nothing else of
// the data folder.
TEST(ComandosPreferencias, OnlyChartCacheFilesAreDeletedOnReload) {
  for (const char* nome : {"PETR4_15", "MHPETR4_5", "PETR4_HJ_3", "WINJ24_1", "USDBRL$_60"})
    EXPECT_TRUE(ArquivoDeCacheDeGrafico(nome)) << nome;
  // An underscore and digits are not enough: "_15" lacks a symbol, and "a_b_15" is refused
  // although "PETR4_HJ_3" passes.
  for (const char* nome : {"pap.dat", "PETR4.dat", "PETR4_15.dat", "_15", "PETR4_", "PETR4_1x", "notas_de_aula",
                           "PETR4", "a_b_15", "x.trava", "PETR4_HJ_", "..\\x_1"})
    EXPECT_FALSE(ArquivoDeCacheDeGrafico(nome)) << nome;
}

}  // namespace
}  // namespace qv
