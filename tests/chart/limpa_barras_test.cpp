/*
 * Checks that LimpaBarras empties the series and blanks one window's stored keys for the clock's
 * day, while the previous day's keys and another window's keep their values.
 */
#include "chart/carga/limpa_barras.h"

#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LimpaBarras, ApagaSoAsChavesDeHojeDaJanela) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio(DataHora{2024, 3, 15, 10, 0, 0, 0});
  // Every key gets a value first, for two days and two windows, so an empty reading afterwards can
  // only come from the clearing.
  for (const char* secao : {"20240315", "20240314"})
    for (int janela : {7, 1})
      for (const auto& chave : ChavesSinaisRobo(janela)) ASSERT_TRUE(GravaConfig("ZivovoVeduv", secao, chave, "x"));

  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta({.data = {20240315, 0, FormaData::Dia}, .fech = 1}));
  LimpaBarras(relogio, s, 7);
  EXPECT_EQ(s.n(), 0);
  EXPECT_EQ(ChavesSinaisRobo(7).front(), "G007_0_A");
  EXPECT_EQ(ChavesSinaisRobo(7).back(), "G007_3_B");
  for (const auto& chave : ChavesSinaisRobo(7)) {
    EXPECT_EQ(LeConfig("ZivovoVeduv", "20240315", chave), "") << chave;
    EXPECT_EQ(LeConfig("ZivovoVeduv", "20240314", chave), "x") << chave;
  }
  for (const auto& chave : ChavesSinaisRobo(1)) EXPECT_EQ(LeConfig("ZivovoVeduv", "20240315", chave), "x");
}

}  // namespace
}  // namespace qv
