#include "customstudy/runner/carrega_param_p2.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CarregaParamP2, TextosDoPainel) {
  const struct {
    const char* texto;
    int painel;
    std::array<double, 4> fVar;
    int sv, sc;  // of the pane; -1 = left as it was (the price pane)
    const char* lz;
  } casos[] = {
      {": Meu Estudo{[14_3_0_0_30_70_50]}", 1, {14, 3, 0, 0}, 30, 70, "50"},
      {": Meu Estudo{[2,5_-1_0_7_20_80_]}", 0, {2.5, -1, 0, 7}, 20, 80, ""},
      {": P{[9_0_0_1_0_0_1,5]}", 3, {9, 0, 0, 1}, -1, -1, "1,5"},
      {"", 2, {}, 0, 0, ""},
      // Item by item: an item that does not read is 0 and the rest go on.
      {": X{[5_abc_0_0_20_80_]}", 1, {5, 0, 0, 0}, 20, 80, ""},
      {": X{[5_0_0_0_20_80_", 1, {5, 0, 0, 0}, 20, 80, ""},
      {": X{[1_2_3_4_abc_80_]}", 0, {1, 2, 3, 4}, 0, 80, ""},
      // Levels are whole numbers, halves to the even one.
      {": X{[1_2_3_4_20,5_81,5_]}", 2, {1, 2, 3, 4}, 20, 82, ""},
      // Without a "_" an item fails and leaves the text to the next ones.
      {": X{[7]}", 1, {}, 0, 0, "7"},
      {": X{[1_2_3_4_5_6_7_8]}", 0, {1, 2, 3, 4}, 5, 6, "7_8"},
      // No "{[": no study values at all.
      {"lixo_1_2_3_4_5_6_", 1, {}, 0, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ParametrosEstudoJanela p;
    p.fVar = {8, 8, 8, 8};
    p.SVPainel = {9, 9, 9};
    p.SCPainel = {9, 9, 9};
    p.LZEstudo = "velho";
    CarregaParamP2(c.texto, c.painel, p);
    EXPECT_EQ(p.fVar, c.fVar);
    EXPECT_EQ(p.LZEstudo, c.lz);
    for (int k = 0; k < 3; ++k) {
      const bool doPainel = k == c.painel;
      EXPECT_EQ(p.SVPainel[static_cast<size_t>(k)], doPainel ? c.sv : 9) << k;
      EXPECT_EQ(p.SCPainel[static_cast<size_t>(k)], doPainel ? c.sc : 9) << k;
    }
  }
}

TEST(CarregaParamP2, LeDoArmazemPelaJanela) {
  teste::PastaTemporaria pasta;
  GravaConfig(kAplicacao, "P2(1)", "3-1", ": Meu Estudo{[14_3_0_0_30_70_50]}");
  ParametrosEstudoJanela p;
  CarregaParamP2(1, 3, p);
  EXPECT_EQ(p.fVar, (std::array<double, 4>{14, 3, 0, 0}));
  EXPECT_EQ(p.SVPainel[1], 30);
  EXPECT_EQ(p.SCPainel[1], 70);
  EXPECT_EQ(p.LZEstudo, "50");
  // Another window's pane holds nothing.
  CarregaParamP2(1, 1, p);
  EXPECT_EQ(p.fVar, (std::array<double, 4>{}));
  EXPECT_EQ(p.SVPainel[1], 0);
}

}  // namespace
}  // namespace qv
