/*
 * Runs the loading of the default Fibo line settings against a temporary settings store and reads
 * back what was written. One sequence covers a first load into an empty store, a load over values
 * the user has changed or erased, and a load after a full reset. Each step starts from what the
 * step before left, so their order matters.
 */
#include "menus/padrao_fibos.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Two parallel sets of four sections. Colours may differ between them: the 0% and 100% line is
// Preto under CorFibos-0 and Branco under CorFibos-1.
constexpr const char* kSecoes[] = {"CorFibos-0", "EstiloFibos-0", "EspessuraFibos-0", "PercFibos-0",
                                   "CorFibos-1", "EstiloFibos-1", "EspessuraFibos-1", "PercFibos-1"};

TEST(PadraoFibos, WritesTheWholeTableOnceAndKeepsTheUsersChoices) {
  teste::PastaTemporaria pasta;
  PadraoFibos();
  for (const char* secao : kSecoes) {
    const auto valores = ListaConfig(kAplicacao, secao);
    ASSERT_EQ(valores.size(), 16u) << secao;
    EXPECT_EQ(valores.front().first, "Fibo   0%   e   100%") << secao;
    // The 200 % line sits between 85.4 % and 114.6 %.
    EXPECT_EQ(valores[8].first, "Espelho Fibo   200%") << secao;
  }
  struct Caso {
    const char* secao;
    const char* chave;
    const char* valor;
  };
  // The PercFibos values are the percentages in tenths: 14,6% is stored as 146 and 185,4% as 1854.
  // The line that stands for both 0% and 100% stores 1000.
  const Caso casos[] = {
      {"CorFibos-0", "Fibo   0%   e   100%", "Preto"},       {"CorFibos-1", "Fibo   0%   e   100%", "Branco"},
      {"CorFibos-0", "Intra Fibo   14,6%", "Azul-esverdeado"}, {"CorFibos-1", "Intra Fibo   14,6%", "Dourado"},
      {"CorFibos-0", "Fibo   61,8%", "Azul"},               {"CorFibos-1", "Espelho Fibo   161,8%", "Azul-petróleo"},
      {"CorFibos-1", "Fibo   50,0%", "Vermelho"},           {"EspessuraFibos-1", "Espelho Fibo   200%", "2"},
      {"EspessuraFibos-0", "Fibo   38,2%", "1"},            {"EstiloFibos-1", "Espelho Intra Fibo   185,4%", "0"},
      {"PercFibos-0", "Intra Fibo   14,6%", "146"},         {"PercFibos-1", "Espelho Intra Fibo   185,4%", "1854"},
      {"PercFibos-0", "Fibo   0%   e   100%", "1000"},
  };
  for (const Caso& c : casos) EXPECT_EQ(LeConfig(kAplicacao, c.secao, c.chave), c.valor) << c.secao << c.chave;

  // The user's choices survive later loads, on either background.
  GravaConfig(kAplicacao, "CorFibos-0", "Fibo   0%   e   100%", "INV");
  GravaConfig(kAplicacao, "PercFibos-1", "Fibo   50,0%", "480");
  // With the other sections still present, a wholly erased section must stay empty: the load
  // doesn't fill gaps section by section.
  ApagaConfig(kAplicacao, "EstiloFibos-1");
  PadraoFibos();
  EXPECT_EQ(LeConfig(kAplicacao, "CorFibos-0", "Fibo   0%   e   100%"), "INV");
  EXPECT_EQ(LeConfig(kAplicacao, "PercFibos-1", "Fibo   50,0%"), "480");
  EXPECT_TRUE(ListaConfig(kAplicacao, "EstiloFibos-1").empty());

  // The colours dialog's reset: the eight sections go, the defaults return.
  for (const char* secao : kSecoes) ApagaConfig(kAplicacao, secao);
  PadraoFibos();
  EXPECT_EQ(LeConfig(kAplicacao, "CorFibos-0", "Fibo   0%   e   100%"), "Preto");
  EXPECT_EQ(LeConfig(kAplicacao, "PercFibos-1", "Fibo   50,0%"), "500");
  EXPECT_EQ(ListaConfig(kAplicacao, "EstiloFibos-1").size(), 16u);
}

}  // namespace
}  // namespace qv
