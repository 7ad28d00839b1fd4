// Periods typed far beyond the loaded bars: every automatic study ends at
// once, the pivot studies finding nothing.
#include "studies/auto_canais.h"
#include "studies/auto_linhas_tendencia.h"
#include "studies/auto_topos_fundos.h"

#include "serie_auto.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

TEST(ParametrosExtremos, PeriodosEnormesTerminamSemAchar) {
  const SerieBarras s = teste::SerieAleatoria(300);
  for (int T : {301, 100000, INT_MAX}) EXPECT_TRUE(CalculaTopoFundo(s, T, 1, s.n()).pivos.empty()) << T;
  for (int LTend1 : {400, 100000, INT_MAX}) {
    const PivosLinhas p = BuscaPivosLinhas(s, LeRegraLinhas(LTend1));
    EXPECT_TRUE(p.fundos.empty() && p.topos.empty()) << LTend1;
  }
  for (const CanalAuto& c : CalculaCanais(s, 0, s.n(), INT_MAX)) {
    EXPECT_GE(c.s, 1);
    EXPECT_LE(c.e, s.n());
  }
  // The channel average seeded over a period that reaches before the first
  // bar counts those bars as the first: the same as a series that starts
  // with that many copies of it.
  SerieBarras copia;
  const int extras = 15;
  for (int k = 1; k <= extras; ++k) teste::AcrescentaBarra(copia, s.Min(1), s.Max(1), s.Fech(1));
  for (int k = 1; k <= s.n(); ++k) teste::AcrescentaBarra(copia, s.Min(k), s.Max(k), s.Fech(k));
  const std::vector<CanalAuto> a = CalculaCanais(s, 10, s.n(), 25);
  const std::vector<CanalAuto> b = CalculaCanais(copia, 10 + extras, copia.n(), 25);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].s + extras, b[k].s);
    EXPECT_EQ(a[k].e + extras, b[k].e);
    EXPECT_NEAR(a[k].V, b[k].V, 1e-9);
    EXPECT_NEAR(a[k].E, b[k].E, 1e-9);
  }
}

}  // namespace
}  // namespace qv
