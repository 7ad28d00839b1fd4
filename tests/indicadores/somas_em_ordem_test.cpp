#include "indicadores/somas_em_ordem.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Bars 1.. repeating 1e16, 1, -1e16 (entry 0 the empty bar). Added from its
// first bar, a window of three reads 1 only when it starts at -1e16
// (-1e16 + 1e16 + 1); from 1e16 the 1 is lost against 1e16 (0), and from 1
// it is lost against -1e16 (0). Any other order of the additions, or a sum
// rounded once, gives 1 for every window.
TEST(SomasEmOrdem, AddsEachWindowFromItsFirstBar) {
  const int n = 40;  // windows enough for the side-by-side runs and a remainder
  std::vector<double> v(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) v[i] = (i % 3 == 1) ? 1e16 : (i % 3 == 2) ? 1 : -1e16;
  std::vector<double> soma(n + 1, -1);
  std::vector<int> vezes(n + 1, 0);
  SomasEmOrdem(v, 3, 1, n, [&](int b, double s) {
    soma[b] = s;
    ++vezes[b];
  });
  // The first two windows reach before bar 1: they hold the bars there are.
  EXPECT_EQ(soma[1], 1e16);
  EXPECT_EQ(soma[2], 1e16);  // 1e16 + 1 rounds to 1e16
  for (int b = 3; b <= n; ++b) EXPECT_EQ(soma[b], v[b - 2] == -1e16 ? 1.0 : 0.0) << "bar " << b;
  for (int b = 1; b <= n; ++b) EXPECT_EQ(vezes[b], 1) << "bar " << b;
  EXPECT_EQ(vezes[0], 0);
}

TEST(SomasEmOrdem, GivesTheSquaresOfTheSameWindowAndOnlyTheBarsAsked) {
  const int n = 30;
  std::vector<double> v(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) v[i] = i;
  std::vector<int> bares;
  SomasEQuadradosEmOrdem(v, 4, 5, 27, [&](int b, double s, double q) {
    bares.push_back(b);
    // (b-3) + (b-2) + (b-1) + b, and the sum of their squares.
    EXPECT_EQ(s, 4.0 * b - 6) << "bar " << b;
    EXPECT_EQ(q, 4.0 * b * b - 12.0 * b + 14) << "bar " << b;
  });
  std::vector<int> esperados;
  for (int b = 5; b <= 27; ++b) esperados.push_back(b);
  EXPECT_EQ(bares, esperados);
}

}  // namespace
}  // namespace qv
