// The Super Agulhadas against its rules written out here: the needle bar's
// body across the three averages, the confirming bar, the two exits with
// their different margins, on a random series of 20,000 bars, and the
// first bars, where the long average has no value at the needle bar yet.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

struct AgBarras {
  Vet O, H, L, C, V;
};

AgBarras AgAleatoria(int n, unsigned semente) {
  std::mt19937 g(semente);
  // Bodies of up to 3 against gaps of up to 0.75 let a single body span three averages often
  // enough for the counts asserted below.
  std::uniform_int_distribution<int> passo(-3, 3), corpo(-12, 12), sombra(0, 3), volume(100, 400);
  AgBarras s{Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  double p = 200;
  for (int i = 1; i <= n; ++i) {
    s.O[i] = p + passo(g) * 0.25;
    s.C[i] = s.O[i] + corpo(g) * 0.25;
    s.H[i] = std::max(s.O[i], s.C[i]) + sombra(g) * 0.25;
    s.L[i] = std::min(s.O[i], s.C[i]) - sombra(g) * 0.25;
    s.V[i] = volume(g);
    p = s.C[i];
  }
  return s;
}

// Bars before N keep 0, which is no average, so callers have to check the bar before using it.
Vet AgMedia(const Vet& v, int N) {
  Vet m(v.size());
  for (int i = N; i < int(v.size()); ++i) {
    double s = 0;
    for (int k = i - N + 1; k <= i; ++k) s += v[k];
    m[i] = s / N;
  }
  return m;
}

Vet AgPelasRegras(const AgBarras& s, int N1, int N2, int N3) {
  const int n = static_cast<int>(s.C.size()) - 1;
  const Vet M1 = AgMedia(s.C, N1), M2 = AgMedia(s.C, N2), M3 = AgMedia(s.C, N3), MV = AgMedia(s.V, N3);
  Vet E(n + 1);
  // Strict on both ends: an average equal to the open or close is not crossed.
  auto entre = [&](double m, int i) { return std::min(s.O[i], s.C[i]) < m && m < std::max(s.O[i], s.C[i]); };
  for (int i = N3; i <= n; ++i) {
    double sm = 0, q = 0;
    for (int k = i - N3 + 1; k <= i; ++k) sm += s.C[k], q += s.C[k] * s.C[k];
    const double v = (N3 * q - sm * sm) / (double(N3) * N3);
    const double D = v < 0 ? 0 : std::nearbyint(std::sqrt(v) * 1e6) / 1e6;
    // The needle is the previous bar, and all three averages must exist there. With 3, 8, 20 that
    // is bar 20 at the earliest, so the first entry is possible at bar 21.
    const bool valida = i - 1 >= std::max({N1, N2, N3});
    const bool agulha = valida && entre(M1[i - 1], i - 1) && entre(M2[i - 1], i - 1) && entre(M3[i - 1], i - 1) &&
                        s.V[i] > MV[i];
    // The exits differ in margin. With a deviation of 1.3 and an M3 of 200, a bought position ends
    // on a low more than 1% under the previous low (1.3 / 130), a sold one on a high more than
    // 0.65% over the previous high (1.3 / 200).
    const double ant = E[i - 1];
    // The order decides conflicts: a bought bar that meets both its exit and the sold entry ends
    // at 0, not at -1000.
    if (agulha && M1[i] > M2[i] && M2[i] > M3[i] && s.C[i] > s.C[i - 1]) E[i] = 1000;
    else if (ant == 1000 && s.L[i] < s.L[i - 1] * (1 - D / (0.65 * M3[i]))) E[i] = 0;
    else if (agulha && M1[i] < M2[i] && M2[i] < M3[i] && s.C[i] < s.C[i - 1]) E[i] = -1000;
    else if (ant == -1000 && s.H[i] > s.H[i - 1] * (1 + D / M3[i])) E[i] = 0;
    else E[i] = ant;
  }
  return E;
}

TEST(CompostosAgulhadas, IgualARegraEmSerieAleatoria) {
  const AgBarras s = AgAleatoria(20000, 31);
  const size_t tam = s.C.size();
  for (auto [n1, n2, n3] : {std::tuple{3, 8, 20}, std::tuple{2, 4, 6}, std::tuple{20, 8, 3}}) {
    SCOPED_TRACE(::testing::Message() << n1 << "/" << n2 << "/" << n3);
    Vet c(tam), m(tam), l(tam), e(tam);
    ASSERT_TRUE(CalculaSuperAgulhadas({s.O, s.H, s.L, s.C}, s.V, n1, n2, n3, c, m, l, e));
    const Vet E = AgPelasRegras(s, n1, n2, n3);
    EXPECT_EQ(e, E);
    const int maxima = std::max({n1, n2, n3});
    // Holds for 20, 8, 3 too, where the longest period comes first and the reference loop already
    // starts at bar 3.
    for (int i = 1; i <= maxima; ++i) ASSERT_EQ(e[i], 0) << i;
    int longos = 0, curtos = 0;
    for (double v : e) longos += v > 0, curtos += v < 0;
    EXPECT_GT(longos, 50);
    EXPECT_GT(curtos, 50);
  }
  Vet c(tam), m(tam), l(tam), e(tam);
  EXPECT_FALSE(CalculaSuperAgulhadas({s.O, s.H, s.L, s.C}, s.V, 3, 0, 20, c, m, l, e));
  for (size_t i = 1; i < tam; ++i) EXPECT_EQ(SinalPorSinal(e[i]), DecisaoOsc::Zera);
}

}  // namespace
}  // namespace qv
