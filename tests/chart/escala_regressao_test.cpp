/*
 * Checks a least-squares line computed from running sums: slope, intercept and coefficient of
 * determination. Points are accumulated first, and the functions then work from the sums alone.
 * The slope travels between calls through a reference, where 0 means not yet computed, and results
 * without a value mark data that allow no fit.
 */
#include "chart/escala/regressao.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

SomasRegressao Somas(std::initializer_list<std::pair<double, double>> pontos) {
  SomasRegressao s;
  for (const auto& [x, y] : pontos) s.Acrescenta(x, y);
  return s;
}

TEST(Regressao, RetaExataERetaComRuido) {
  // Slope by hand: (3 x 28 - 6 x 12) / (3 x 14 - 6 x 6) = 12 / 6 = 2.
  const SomasRegressao exata = Somas({{1, 2}, {2, 4}, {3, 6}});
  EXPECT_EQ(exata.Sy, 12);
  EXPECT_EQ(exata.Sx, 6);
  EXPECT_EQ(exata.Syy, 56);
  EXPECT_EQ(exata.Sxx, 14);
  EXPECT_EQ(exata.Sxy, 28);
  EXPECT_EQ(exata.n, 3);
  EXPECT_DOUBLE_EQ(*Inclinacao(exata), 2);
  double b = 0;
  EXPECT_DOUBLE_EQ(*Intercepto(exata, b), 0);
  EXPECT_DOUBLE_EQ(b, 2);  // the slope computed is left for the next call
  EXPECT_DOUBLE_EQ(*CoefDeterminacao(exata, b), 1);

  const SomasRegressao ruido = Somas({{0, 1}, {1, 3}, {2, 2}, {3, 5}});
  // Reset so that the determination call has to compute the slope itself, (4 x 22 - 6 x 11) / (4 x
  // 14 - 36) = 1.1.
  b = 0;
  EXPECT_DOUBLE_EQ(*CoefDeterminacao(ruido, b), 1.21 * 5 / 8.75);
  EXPECT_DOUBLE_EQ(b, 1.1);
  EXPECT_DOUBLE_EQ(*Intercepto(ruido, b), 1.1);
}

TEST(Regressao, InclinacaoDadaPeloChamador) {
  const SomasRegressao s = Somas({{1, 2}, {2, 4}, {3, 6}});
  // A non-zero slope is used as given, although the data's own is 2, so the intercept is -6.
  double b = 5;
  EXPECT_DOUBLE_EQ(*Intercepto(s, b), (12 - 5 * 6) / 3.0);
  EXPECT_EQ(b, 5);
}

TEST(Regressao, SemAjusteNaoHaValor) {
  // All x equal: no slope; the caller's slope stays "not computed".
  const SomasRegressao vertical = Somas({{2, 1}, {2, 5}, {2, 9}});
  EXPECT_FALSE(Inclinacao(vertical));
  double b = 0;
  EXPECT_FALSE(Intercepto(vertical, b));
  EXPECT_FALSE(CoefDeterminacao(vertical, b));
  EXPECT_EQ(b, 0);

  // All y equal: a flat line, but no determination.
  const SomasRegressao plana = Somas({{1, 3}, {2, 3}, {3, 3}});
  b = 0;
  EXPECT_DOUBLE_EQ(*Intercepto(plana, b), 3);
  EXPECT_FALSE(CoefDeterminacao(plana, b));

  const SomasRegressao vazia;
  // Even with a slope supplied, zero points leave no mean to compute from.
  b = 1;
  EXPECT_FALSE(Inclinacao(vazia));
  EXPECT_FALSE(Intercepto(vazia, b));
  EXPECT_FALSE(CoefDeterminacao(vazia, b));

  const SomasRegressao enorme = Somas({{1, 1e308}, {2, -1e308}});  // overflows
  EXPECT_FALSE(Inclinacao(enorme));
}

}  // namespace
}  // namespace qv
