#include "settings/opcoes_analise.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(OpcoesAnalise, SeisCaracteresDasEscolhas) {
  struct Caso {
    EscolhasAnalise e;
    const char* config;
  } const casos[] = {
      {{}, "A11111"},
      {{2, true, false, true, false, -1, true, 4, 0}, "510105"},
      {{0, false, false, false, true, 0, false, -1, 1}, "300010"},
      {{4, true, true, true, true, 4, true, 0, 2}, "711151"},
      {{-1, true, true, false, true, -1, true, -1, 0}, "A110TT"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.config);
    EXPECT_EQ(MontaConfigAnal(c.e), c.config);
    // Read back, the choices make the same text again.
    EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig(c.config, c.e.estiloTriangulo)), c.config);
  }
}

TEST(OpcoesAnalise, CarregaComoOTextoDiz) {
  // 5101T0: term 2, Fibonacci on, mirror off, fan on, all triangles, no
  // head-and-shoulders.
  const EscolhasAnalise e = EscolhasDoConfig("5101T0", 0);
  EXPECT_EQ(e.prazoFibo, 2);
  EXPECT_TRUE(e.fibonacci);
  EXPECT_FALSE(e.espelho);
  EXPECT_TRUE(e.leque);
  EXPECT_TRUE(e.triangulo);
  EXPECT_EQ(e.prazoTriangulo, -1);
  EXPECT_FALSE(e.oco);

  struct Caso {
    const char* texto;
    const char* carregado;
  } const casos[] = {
      {"", "A11111"},        // nothing to load: the design defaults
      {"A11", "A11000"},     // missing positions are off
      {"Z1109X", "A11011"},  // an unknown term keeps the default; "X" is on at the default term
      {"3011/5", "300105"},  // no mirror without the Fibonacci; "/" is below "1"
      {"7111 3", "711103"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig(c.texto, 0)), c.carregado);
  }
  EXPECT_EQ(EscolhasDoConfig("A11111", 7).estiloTriangulo, 0);
  EXPECT_EQ(EscolhasDoConfig("", 2).estiloTriangulo, 2);
  for (auto [texto, estilo] : {std::pair{"1", 1}, {"2", 2}, {"0", 0}, {"", 0}, {"3", 0}, {" 1", 0}})
    EXPECT_EQ(EstiloTrianguloDe(texto), estilo) << texto;
}

}  // namespace
}  // namespace qv
