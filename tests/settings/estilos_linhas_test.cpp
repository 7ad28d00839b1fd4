#include "settings/estilos_linhas.h"

#include "menus/padrao_fibos.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qv {
namespace {

// The percentage in tenths as written out: the number read in the Brazilian
// form, times ten, rounded half to even.
std::string DecimosEsperados(double x) {
  const double d = x * 10.0;
  double r = std::floor(d + 0.5);
  if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  return std::to_string(static_cast<long long>(r));
}

TEST(EstilosLinhas, PercentualEmDecimosDoTextoDigitado) {
  struct Caso {
    const char* texto;
    double valor;  // NaN: not a number, nothing stored
  } const casos[] = {
      {"38,26", 38.26}, {"38,2", 38.2}, {"100", 100}, {" 61,8 ", 61.8},
      {"0,25", 0.25},   {"0,35", 0.35}, {"-5", -5},   {"abc", NAN},
      {"", NAN},        {"38.2", NAN},  {"1E+300", NAN},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = PercentualEmDecimos(c.texto);
    if (std::isnan(c.valor)) {
      EXPECT_FALSE(r.has_value());
    } else {
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(*r, DecimosEsperados(c.valor));
    }
  }
  EXPECT_EQ(PercentualEmDecimos("38,26"), "383");
}

TEST(EstilosLinhas, PercentualMostradoDoValorOuDaLegenda) {
  struct Caso {
    const char* armazenado;
    const char* legenda;
    const char* mostrado;
  } const casos[] = {
      {"382", "Fibo   38,2%", "38,2"},
      {"1000", "Fibo   0%   e   100%", "100"},
      {"", "Fibo   61,8%", "61,8"},
      {"xx", "Espelho Intra Fibo   114,6%", "114,6"},
      {"", "Fibo   0%   e   100%", "100"},
      {"", "Espelho Fibo   200%", "200"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.legenda);
    EXPECT_EQ(PercentualMostrado(c.armazenado, c.legenda), c.mostrado);
  }
}

TEST(EstilosLinhas, MediasLeemEGravamSoAsSuasChaves) {
  teste::PastaTemporaria pasta;
  EXPECT_EQ(LegendaMedia(0), "Média Móvel Exponencial 1");
  EXPECT_EQ(LegendaMedia(10), "Média Móvel Simples 1");
  EXPECT_EQ(LegendaMedia(20), "Média Móvel Simples para Volume");
  ASSERT_EQ(CoresDasMedias().size(), 18u);
  for (std::string_view c : CoresDasMedias()) EXPECT_TRUE(c != "Branco" && c != "Preto");

  // The volume average without a colour shows red; a price average shows
  // nothing in its place.
  EXPECT_EQ(LeEstiloMedia(20).cor, "Vermelho");
  EXPECT_EQ(LeEstiloMedia(10).cor, "");
  EXPECT_EQ(LeEstiloMedia(10).estilo, 0);
  EXPECT_EQ(LeEstiloMedia(10).espessura, 1);

  GravaConfig("Quorvex", "CorMMs", "Média Móvel Simples 2", "Roxo");
  GravaEstiloMedia(10, {"Dourado", 2, 3, false});  // a broken line is stored 1 pixel wide
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples 1"), "Dourado");
  EXPECT_EQ(LeConfig("Quorvex", "EstiloMMs", "Média Móvel Simples 1"), "2");
  EXPECT_EQ(LeConfig("Quorvex", "EspessuraMMs", "Média Móvel Simples 1"), "1");
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples 2"), "Roxo");
  EXPECT_EQ(ListaConfig("Quorvex", "EstiloMMs").size(), 1u);
  GravaEstiloMedia(20, LeEstiloMedia(20));
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples para Volume"), "Vermelho");
}

TEST(EstilosLinhas, NiveisFiboPorFundoEReposicao) {
  teste::PastaTemporaria pasta;
  PadraoFibos();
  const NivelFiboMostrado n1 = LeNivelFibo(0, 1);
  EXPECT_EQ(n1.linha.cor, "Branco");
  EXPECT_EQ(n1.linha.espessura, 2);
  EXPECT_EQ(n1.percentual, "100");
  EXPECT_TRUE(n1.fixo);
  EXPECT_EQ(LeNivelFibo(0, 0).linha.cor, "Preto");
  EXPECT_TRUE(LeNivelFibo(8, 0).fixo);

  // Invisible: "INV" and the rest still stored; letters as percentage keep it.
  EXPECT_FALSE(GravaNivelFibo(1, 0, {"Azul", 3, 4, true}, "abc"));
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Intra Fibo   14,6%"), "INV");
  EXPECT_EQ(LeConfig("Quorvex", "EstiloFibos-0", "Intra Fibo   14,6%"), "3");
  EXPECT_EQ(LeConfig("Quorvex", "EspessuraFibos-0", "Intra Fibo   14,6%"), "1");
  EXPECT_EQ(LeConfig("Quorvex", "PercFibos-0", "Intra Fibo   14,6%"), "146");
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-1", "Intra Fibo   14,6%"), "Dourado");
  EXPECT_TRUE(LeNivelFibo(1, 0).linha.invisivel);

  EXPECT_TRUE(GravaNivelFibo(3, 1, {"Verde", 0, 3, false}, "38,26"));
  EXPECT_EQ(LeConfig("Quorvex", "PercFibos-1", "Fibo   38,2%"), "383");
  // A level moved to 100 % is then fixed like the retracement's own lines.
  GravaNivelFibo(4, 1, {"Verde", 0, 1, false}, "100");
  EXPECT_TRUE(LeNivelFibo(4, 1).fixo);

  // A removed percentage shows the caption's and is stored at the next save.
  ApagaConfig("Quorvex", "PercFibos-0", "Fibo   61,8%");
  const NivelFiboMostrado n6 = LeNivelFibo(5, 0);
  EXPECT_EQ(n6.percentual, "61,8");
  GravaNivelFibo(5, 0, n6.linha, n6.percentual);
  EXPECT_EQ(LeConfig("Quorvex", "PercFibos-0", "Fibo   61,8%"), "618");

  // The reset brings both backgrounds back.
  RestauraFibos();
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Intra Fibo   14,6%"), "Azul-esverdeado");
  EXPECT_EQ(LeConfig("Quorvex", "PercFibos-1", "Fibo   38,2%"), "382");
  EXPECT_EQ(LeConfig("Quorvex", "EspessuraFibos-1", "Fibo   38,2%"), "1");
  EXPECT_EQ(ListaConfig("Quorvex", "CorFibos-1").size(), 16u);
}

}  // namespace
}  // namespace qv
