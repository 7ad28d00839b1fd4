// Means kept between the runs of a study over the same bars: one is taken
// again only for the very bars, period and range it was made for.
#include "customstudy/medias_guardadas.h"
#include "customstudy/grafico_estudo_pers.h"
#include "strategy/corridas_teste.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

SerieTextos Media(double v) {
  SerieTextos s(kPosicoesEstudo);
  s.numero[5] = v;
  return s;
}

TEST(MediasGuardadas, SoAsMesmasBarrasPeriodoEFaixaTomamAMediaGuardada) {
  SerieBarras serie = teste::SeriePasseio(60);
  GraficoEstudoPers g;
  g.serie = &serie;
  g.Cf = serie.n();
  MediasGuardadas m;
  m.Guarda(g, 0, 9, Media(1.5));
  m.Guarda(g, 2, 9, Media(2.5));
  ASSERT_NE(m.Acha(g, 0, 9), nullptr);
  EXPECT_EQ(m.Acha(g, 0, 9)->numero[5], 1.5);
  EXPECT_EQ(m.Acha(g, 2, 9)->numero[5], 2.5);
  EXPECT_EQ(m.Acha(g, 0, 10), nullptr);  // another period
  EXPECT_EQ(m.Acha(g, 1, 9), nullptr);   // another field
  g.Cf = serie.n() - 1;                  // another range
  EXPECT_EQ(m.Acha(g, 0, 9), nullptr);
  g.Cf = serie.n();
  g.BarraInicialEstudo = 30;  // a range that starts later
  EXPECT_EQ(m.Acha(g, 0, 9), nullptr);
  g.BarraInicialEstudo = 0;
  serie.AlteraFechs()[31] += 0.01;  // one close moved: other bars
  EXPECT_EQ(m.Acha(g, 0, 9), nullptr);
  EXPECT_NE(m.Acha(g, 2, 9), nullptr);  // the highs are still the same
  EXPECT_EQ(CampoSimples("Fe_A"), 0);
  EXPECT_EQ(CampoSimples("Fe_B"), -1);  // the bar before: not the bars the mean was kept for
  EXPECT_EQ(CampoSimples("Fe_A * 2"), -1);
}

}  // namespace
}  // namespace qv
