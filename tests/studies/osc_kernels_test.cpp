// The oscillator kernels against the formulas written out plainly here, bar
// by bar and window by window, on fixed series with known values and on
// random tick series long enough to cross the kernels' re-counts of their
// sliding sums.
#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osc_ifr.h"
#include "indicadores/osc_momento.h"
#include "indicadores/osc_obv.h"
#include "studies/osc_sinais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace qv {
namespace {

using Serie = std::vector<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bar-numbered series: entry 0 is the empty bar before the first.
Serie Barras(std::initializer_list<double> v) {
  Serie s{0};
  s.insert(s.end(), v);
  return s;
}

struct Barra {
  Serie max, min, fech, vol;
};

// A random walk in two-decimal ticks that often stands still for a few bars
// (flat windows) and has some bars without volume (gaps), 0 or not a number.
Barra Aleatoria(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-30, 30), parado(0, 9), sombra(0, 40), volume(0, 11);
  Barra b;
  for (auto* v : {&b.max, &b.min, &b.fech, &b.vol}) v->assign(n + 1, 0.0);
  long centavos = 2500;
  int ficaParado = 0;
  for (int i = 1; i <= n; ++i) {
    if (ficaParado > 0) {
      --ficaParado;
    } else {
      centavos = std::max(100L, centavos + passo(g));
      if (parado(g) == 0) ficaParado = 12;
    }
    b.fech[i] = centavos / 100.0;
    const bool plano = ficaParado > 0;
    b.max[i] = plano ? b.fech[i] : (centavos + sombra(g)) / 100.0;
    b.min[i] = plano ? b.fech[i] : (centavos - sombra(g)) / 100.0;
    const int v = volume(g);
    b.vol[i] = v == 0 ? 0.0 : v == 1 ? kNaN : 1000.0 * v;
  }
  return b;
}

// Equal, or both without value.
void EsperaSerie(const Serie& esperado, const Serie& obtido, int de, int ate, double tolRel, const char* nome) {
  for (int i = de; i <= ate; ++i) {
    if (std::isnan(esperado[i])) {
      EXPECT_TRUE(std::isnan(obtido[i])) << nome << " bar " << i << " = " << obtido[i];
    } else {
      ASSERT_FALSE(std::isnan(obtido[i])) << nome << " bar " << i << " expected " << esperado[i];
      EXPECT_NEAR(obtido[i], esperado[i], tolRel * std::max(1.0, std::fabs(esperado[i]))) << nome << " bar " << i;
    }
  }
}

bool TodosSemValor(const Serie& s) {
  return std::all_of(s.begin(), s.end(), [](double v) { return std::isnan(v); });
}

// --- Momentum ------------------------------------------------------------

TEST(Momento, DividesTheChangeByThePeriodAndMeasuresEarlyBarsFromBarOne) {
  Serie fech{0};
  for (int c = 10; c <= 30; ++c) fech.push_back(c);
  Serie m(fech.size(), -7);
  ASSERT_TRUE(CalculaMomento(fech, 10, 1, 21, m));
  EXPECT_EQ(m[0], -7);  // outside the range: untouched
  EXPECT_EQ(m[1], 0);
  for (int i = 2; i <= 10; ++i) EXPECT_DOUBLE_EQ(m[i], 0.1 * (i - 1)) << i;
  for (int i = 11; i <= 21; ++i) EXPECT_DOUBLE_EQ(m[i], 1.0) << i;
  EXPECT_DOUBLE_EQ(MomentoDe(fech, 10, 21), 1.0);
}

TEST(Momento, MatchesTheFormulaForWholeAndFractionalPeriodsOverAnyRange) {
  const Barra b = Aleatoria(700, 3);
  const int n = 700;
  for (double p : {1.0, 2.0, 10.0, 2.5, 3.5, 0.4, 699.0, 5000.0}) {
    Serie esperado(n + 1, 5.0), obtido(n + 1, 5.0);
    for (int i = 40; i <= 600; ++i) {
      // i - p rounded half to even when positive, else bar 1.
      int base = 1;
      if (i - p > 0) {
        const double r = i - p, f = std::floor(r);
        base = static_cast<int>(r - f > 0.5 ? f + 1 : r - f < 0.5 ? f : (static_cast<long>(f) % 2 == 0 ? f : f + 1));
        base = std::max(base, 1);
      }
      esperado[i] = (b.fech[i] - b.fech[base]) / p;
    }
    ASSERT_TRUE(CalculaMomento(b.fech, p, 40, 600, obtido));
    EsperaSerie(esperado, obtido, 0, n, 1e-12, "momento");
    EXPECT_DOUBLE_EQ(MomentoDe(b.fech, p, 600), esperado[600]) << p;
  }
}

TEST(Momento, PeriodWithoutMomentumGivesNoValueAnywhere) {
  const Serie fech = Barras({10, 11, 12});
  for (double p : {0.0, -3.0, kNaN, std::numeric_limits<double>::infinity()}) {
    Serie m(fech.size(), 1.0);
    EXPECT_FALSE(CalculaMomento(fech, p, 1, 3, m)) << p;
    EXPECT_TRUE(TodosSemValor(m)) << p;
    EXPECT_EQ(InicioMomento(p), 0);
    EXPECT_TRUE(std::isnan(MomentoDe(fech, p, 3)));
  }
  EXPECT_EQ(InicioMomento(10), 1);
  EXPECT_TRUE(std::isnan(MomentoDe(fech, 10, 4)));  // not a bar of the series
}

// --- Elder force index ----------------------------------------------------

Serie ElderPelaFormula(const Barra& b, int p, int co) {
  const int n = static_cast<int>(b.fech.size()) - 1;
  const double a = 2.0 / (p + 1);
  Serie f(n + 1, 0.0);
  for (int i = 2; i <= n; ++i) {
    const double vol = std::isnan(b.vol[i]) ? 0 : b.vol[i];
    const double r = vol * (b.fech[i] - b.fech[i - 1]);
    if (i >= co - p) f[i] = a * r + (1 - a) * f[i - 1];
  }
  for (int i = 0; i < std::max(1, co - p); ++i) f[i] = kNaN;
  return f;
}

TEST(ForcaElder, WarmsUpOverThePeriodBeforeTheViewAndWeighsVolumeGapsAsZero) {
  const Barra b = Aleatoria(1500, 5);
  for (auto [p, co] : {std::pair{13, 1}, {13, 14}, {13, 15}, {13, 900}, {1, 200}, {40, 1400}}) {
    Serie f(b.fech.size());
    ASSERT_TRUE(CalculaForcaElder(b.fech, b.vol, p, co, f));
    EsperaSerie(ElderPelaFormula(b, p, co), f, 0, 1500, 1e-9, "elder");
    EXPECT_EQ(InicioForcaElder(p, co), std::max(1, co - p));
  }
}

TEST(ForcaElder, ScrollingOneBarChangesTheVisibleValues) {
  Barra b;
  b.fech.assign(301, 0);
  b.vol.assign(301, 1000);
  for (int i = 1; i <= 300; ++i) b.fech[i] = 10 + (i % 7) * 0.25;
  Serie f1(301), f2(301);
  CalculaForcaElder(b.fech, b.vol, 13, 100, f1);
  CalculaForcaElder(b.fech, b.vol, 13, 101, f2);
  int diferentes = 0;
  for (int i = 101; i <= 300; ++i) diferentes += f1[i] != f2[i];
  EXPECT_EQ(diferentes, 200);
}

TEST(ForcaElder, PeriodBelowOneGivesNoValue) {
  const Barra b = Aleatoria(20, 1);
  Serie f(21, 3.0);
  EXPECT_FALSE(CalculaForcaElder(b.fech, b.vol, 0, 5, f));
  EXPECT_TRUE(TodosSemValor(f));
  EXPECT_EQ(InicioForcaElder(-1, 5), 0);
}

TEST(ForcaElder, PaneUnitsDivideByACloseAboveOne) {
  Serie f{kNaN, 0, 1234.0, -2500.0, 750.0};
  ForcaNaEscalaDoPreco(f, 2, 4, 10.0);
  EXPECT_EQ(f[2], 123);
  EXPECT_EQ(f[3], -250);
  EXPECT_EQ(f[4], 75);  // 75.0 exactly
  Serie g{kNaN, 0, 25.0, 35.0};
  ForcaNaEscalaDoPreco(g, 2, 3, 10.0);  // 2.5 and 3.5: halves to even
  EXPECT_EQ(g[2], 2);
  EXPECT_EQ(g[3], 4);
  Serie h{kNaN, 0, 1234.5};
  ForcaNaEscalaDoPreco(h, 1, 2, 1.0);  // a close of 1 or less: volume x price units
  EXPECT_EQ(h[2], 1234.5);
  EXPECT_EQ(ForcaNaEscalaDoPreco(1234.0, 10.0), 123);
  EXPECT_EQ(ForcaNaEscalaDoPreco(1234.0, 0.5), 1234.0);
}

// --- Relative strength index ----------------------------------------------

Serie IfrPelaFormula(const Serie& fech, int p) {
  const int n = static_cast<int>(fech.size()) - 1;
  // The series starts at 0: the bars before p keep it.
  Serie r(n + 1, 0.0);
  r[0] = kNaN;
  for (int i = 1; i + p - 1 <= n; ++i) {
    double g = 0, l = 0;
    for (int j = 0; j <= p - 1; ++j) {
      const int a = i + j - 1, b = i + j;
      if (a < 1) continue;
      if (fech[b] > fech[a]) g += fech[b] - fech[a];
      else l += fech[a] - fech[b];
    }
    const int t = i + p - 1;
    if (l == 0) r[t] = 100;  // also a window without any change
    else r[t] = (g / p) / ((l / p) + (g / p)) * 100;
  }
  return r;
}

TEST(Ifr, PlainSumsOnAKnownSeries) {
  const Serie fech = Barras({10, 11, 10, 11, 10});
  Serie r(fech.size());
  ASSERT_TRUE(CalculaIFR(fech, 2, r));
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(r[2], 100);
  EXPECT_EQ(r[3], 50);
  EXPECT_EQ(r[4], 50);
  EXPECT_EQ(r[5], 50);
  EXPECT_EQ(InicioIFR(2), 2);
}

TEST(Ifr, MatchesTheFormulaOnLongRandomSeriesWithFlatStretches) {
  const Barra b = Aleatoria(3000, 21);
  for (int p : {1, 2, 3, 10, 14, 100, 2999, 3000}) {
    Serie r(b.fech.size());
    ASSERT_TRUE(CalculaIFR(b.fech, p, r));
    const Serie esperado = IfrPelaFormula(b.fech, p);
    EsperaSerie(esperado, r, 0, 3000, 1e-9, "ifr");
    EXPECT_TRUE(std::none_of(r.begin() + 1, r.end(), [](double v) { return std::isnan(v); })) << p;
  }
}

TEST(Ifr, WindowsWithOnlyGainsOnlyLossesOrNoChange) {
  // Moves in tenths (not exact in binary) leave a residue in sliding sums;
  // once the window is all gains, all losses or flat it must read exactly.
  const Serie fech = Barras({10.1, 10.3, 10.2, 10.7, 10.9, 11.3, 11.2, 11.0, 10.9, 10.9, 10.9, 10.9});
  Serie r(fech.size());
  ASSERT_TRUE(CalculaIFR(fech, 2, r));
  EXPECT_EQ(r[5], 100);  // 10.2 -> 10.7 -> 10.9
  EXPECT_EQ(r[8], 0);    // 11.3 -> 11.2 -> 11.0
  EXPECT_EQ(r[11], 100);  // no change at all reads as no loss
  EXPECT_EQ(r[12], 100);
}

TEST(Ifr, PeriodBelowOneOrLongerThanTheHistory) {
  const Serie fech = Barras({10, 11, 12});
  Serie r(fech.size(), 1.0);
  EXPECT_FALSE(CalculaIFR(fech, 0, r));
  EXPECT_TRUE(TodosSemValor(r));
  EXPECT_EQ(InicioIFR(0), 0);
  // Fewer bars than the period: every bar holds 0.
  r.assign(fech.size(), 1.0);
  EXPECT_TRUE(CalculaIFR(fech, 5, r));
  EXPECT_TRUE(std::isnan(r[0]) && r[1] == 0 && r[2] == 0 && r[3] == 0);
}

// --- Commodity channel index ------------------------------------------------

Serie CciPelaFormula(const Barra& b, int p) {
  const int n = static_cast<int>(b.fech.size()) - 1;
  // The series starts at 0: a window without deviation keeps it.
  Serie x(n + 1, 0.0);
  x[0] = kNaN;
  for (int i = 1; i <= n; ++i) {
    double s = 0;
    for (int j = i - p + 1; j <= i; ++j) {
      if (j < 1) continue;
      s += b.fech[j];
    }
    // Equal closes over a whole window: no deviation, whatever residue the
    // sum of the closes leaves in the mean.
    bool plana = i >= p;
    for (int j = i - p + 2; j <= i && plana; ++j) plana = b.fech[j] == b.fech[j - 1];
    if (plana) continue;
    const double m = s / p;
    double dist = 0;
    for (int j = i - p + 1; j <= i; ++j) {
      const double c = j >= 1 ? b.fech[j] : 0;
      dist += (c - m) * (c - m);
    }
    const double d = std::sqrt(dist / p);
    if (d == 0) continue;
    x[i] = ((b.max[i] + b.min[i] + b.fech[i]) / 3 - m) / (0.015 * d);
  }
  return x;
}

TEST(Cci, KnownValuesIncludingThePartialWindowOfTheFirstBars) {
  Barra b;
  b.fech = b.max = b.min = Barras({10, 11, 12});
  Serie x(4);
  ASSERT_TRUE(CalculaCCI(b.max, b.min, b.fech, 3, x));
  EXPECT_NEAR(x[3], 1 / (0.015 * std::sqrt(6.0 / 9)), 1e-9);  // about 81.65
  EXPECT_NEAR(x[1], (10 - 10.0 / 3) / (0.015 * std::sqrt(200.0 / 9)), 1e-9);  // about 94.28
  EXPECT_NEAR(x[3], 81.65, 0.01);
  EXPECT_NEAR(x[1], 94.28, 0.01);
}

TEST(Cci, MatchesTheFormulaOnLongRandomSeries) {
  const Barra b = Aleatoria(3000, 33);
  for (int p : {1, 2, 4, 5, 20, 250}) {
    Serie x(b.fech.size());
    ASSERT_TRUE(CalculaCCI(b.max, b.min, b.fech, p, x));
    SCOPED_TRACE(p);
    EsperaSerie(CciPelaFormula(b, p), x, 0, 3000, 1e-7, "cci");
  }
}

TEST(Cci, AFlatWindowAfterMovesReadsZeroNotAHugeValue) {
  // Prices in tenths go in and out of the sliding sums with rounding; equal
  // closes after them must read 0, not residue / 0.015.
  const Serie fech = Barras({10.3, 10.1, 10.7, 10.1, 10.9, 10.2, 10.2, 10.2, 10.2, 10.2, 10.2, 10.2});
  struct Caso {
    int periodo, ultimaComValor;
  };
  for (auto [p, ultima] : {Caso{3, 7}, Caso{5, 9}, Caso{7, 11}}) {
    Serie x(fech.size());
    ASSERT_TRUE(CalculaCCI(fech, fech, fech, p, x));
    for (int i = 1; i <= 12; ++i) {
      if (i > ultima) {
        EXPECT_EQ(x[i], 0) << p << " bar " << i;
      } else {
        EXPECT_TRUE(x[i] != 0 && std::fabs(x[i]) < 1000) << p << " bar " << i << " " << x[i];
      }
    }
  }
}

TEST(Cci, PeriodBelowOneReadsZero) {
  // No window: the mean and the deviation cannot be computed.
  const Serie fech = Barras({10, 11, 12});
  for (int p : {0, -1}) {
    Serie x(4, 1.0);
    EXPECT_FALSE(CalculaCCI(fech, fech, fech, p, x));
    EXPECT_TRUE(std::isnan(x[0]) && x[1] == 0 && x[2] == 0 && x[3] == 0) << p;
  }
  EXPECT_EQ(InicioCCI(0), 0);
  EXPECT_EQ(InicioCCI(20), 1);
}

// --- Stochastics -------------------------------------------------------------

struct Estocastico {
  Serie rapido, lentoK, lentoD;
};

Estocastico EstocasticoPelaFormula(const Barra& b, int p) {
  const int n = static_cast<int>(b.fech.size()) - 1;
  Serie num(n + 1, 0), amp(n + 1, 0), s(n + 1, 0), r(n + 1, 0);
  // The series start at 0: bars 1 and 2 of the slow lines and every zero
  // divisor keep it.
  Estocastico e{Serie(n + 1, 0.0), Serie(n + 1, 0.0), Serie(n + 1, 0.0)};
  e.rapido[0] = e.lentoK[0] = e.lentoD[0] = kNaN;
  p = std::max(p, 1);
  const auto razao = [](double a, double d) { return d != 0 ? a * 100 / d : 0.0; };
  for (int i = 1; i <= n; ++i) {
    double hh = -1e300, ll = 1e300;
    for (int j = std::max(1, i - p + 1); j <= i; ++j) {
      hh = std::max(hh, b.max[j]);
      ll = std::min(ll, b.min[j]);
    }
    num[i] = b.fech[i] - ll;
    amp[i] = hh - ll;
    e.rapido[i] = razao(num[i], amp[i]);
    if (i >= 3) {
      s[i] = num[i] + num[i - 1] + num[i - 2];
      r[i] = amp[i] + amp[i - 1] + amp[i - 2];
      e.lentoK[i] = razao(s[i], r[i]);
      e.lentoD[i] = razao(s[i] + s[i - 1] + s[i - 2], r[i] + r[i - 1] + r[i - 2]);
    }
  }
  return e;
}

TEST(Estocastico, MatchesTheFormulaOnLongRandomSeries) {
  const Barra kAleatoria3000 = Aleatoria(3000, 44);
  // Periods on both sides of the block length, which the kernel takes in
  // two ways, over a random walk and over bars that only fall (each window's
  // high is then its oldest bar, the worst case for a kept extreme).
  Barra queda = Aleatoria(3000, 45);
  const Barra& fixa = queda;
  for (int i = 0; i <= 3000; ++i) {
    queda.max[i] = 5000.0 - i;
    queda.min[i] = 4990.0 - i;
    queda.fech[i] = 4995.0 - i + (i % 3);
  }
  for (const Barra* b : {&kAleatoria3000, &fixa}) {
    for (int p : {-4, 0, 1, 3, 9, 14, 200, 256, 257, 300, 1000, 2999, 3000, 5000}) {
      SCOPED_TRACE(p);
      Estocastico e{Serie(3001), Serie(3001), Serie(3001)};
      ASSERT_TRUE(CalculaEstocastico(b->max, b->min, b->fech, p, {e.rapido, e.lentoK, e.lentoD}));
      const Estocastico f = EstocasticoPelaFormula(*b, p);
      EsperaSerie(f.rapido, e.rapido, 0, 3000, 1e-12, "rapido");
      EsperaSerie(f.lentoK, e.lentoK, 0, 3000, 1e-12, "lentoK");
      EsperaSerie(f.lentoD, e.lentoD, 0, 3000, 1e-12, "lentoD");
    }
  }
}

TEST(Estocastico, CloseAtTheHighOrLowAndAFlatMarket) {
  Barra b;
  b.max = Barras({11, 12, 13, 13, 13, 13, 13, 13, 13});
  b.min = Barras({9, 10, 11, 13, 13, 13, 13, 13, 13});
  b.fech = Barras({10, 12, 10, 13, 13, 13, 13, 13, 13});
  Estocastico e{Serie(10), Serie(10), Serie(10)};
  ASSERT_TRUE(CalculaEstocastico(b.max, b.min, b.fech, 2, {e.rapido, e.lentoK, e.lentoD}));
  EXPECT_EQ(e.rapido[2], 100);  // closes at the window's high
  EXPECT_EQ(e.rapido[3], 0);    // at its low (10, bar 2 low)
  EXPECT_TRUE(e.lentoK[1] == 0 && e.lentoK[2] == 0 && e.lentoD[1] == 0 && e.lentoD[2] == 0);
  EXPECT_GT(e.lentoK[3], 0);
  for (int i = 5; i <= 9; ++i) EXPECT_EQ(e.rapido[i], 0) << i;  // high = low over the window
  EXPECT_GT(e.lentoK[6], 0);  // bar 4's range is still in the three-bar sum
  EXPECT_EQ(e.lentoK[7], 0);
  EXPECT_GT(e.lentoD[8], 0);
  EXPECT_EQ(e.lentoD[9], 0);
  EXPECT_EQ(InicioEstocasticoLento(14), 3);
}

TEST(Estocastico, PeriodBelowOneCountsAsOne) {
  Barra b = Aleatoria(10, 2);
  Estocastico um{Serie(11), Serie(11), Serie(11)};
  ASSERT_TRUE(CalculaEstocastico(b.max, b.min, b.fech, 1, {um.rapido, um.lentoK, um.lentoD}));
  for (int p : {0, -7}) {
    Estocastico e{Serie(11, 1.0), Serie(11, 1.0), Serie(11, 1.0)};
    EXPECT_TRUE(CalculaEstocastico(b.max, b.min, b.fech, p, {e.rapido, e.lentoK, e.lentoD}));
    EsperaSerie(um.rapido, e.rapido, 0, 10, 0, "rapido");
    EsperaSerie(um.lentoD, e.lentoD, 0, 10, 0, "lentoD");
  }
  EXPECT_EQ(InicioEstocasticoRapido(0), 1);
}

// --- On-balance volume ---------------------------------------------------------

TEST(Obv, AddsTakesOrKeepsTheVolumeAndIgnoresGaps) {
  struct Caso {
    Serie fech, vol, esperado;
  };
  const Caso casos[] = {
      {Barras({10, 11, 11, 9}), Barras({100, 200, 300, 400}), Barras({0, 200, 200, -200})},
      {Barras({10, 11, 11, 9}), Barras({0, 0, 0, 0}), Barras({0, 0, 0, 0})},
      {Barras({10, 11, 12, 9}), Barras({100, kNaN, 300, 0}), Barras({0, 0, 300, 300})},
      {Barras({5}), Barras({999}), Barras({0})},
  };
  for (const auto& c : casos) {
    Serie obv(c.fech.size());
    ASSERT_TRUE(CalculaOBV(c.fech, c.vol, obv));
    EXPECT_TRUE(std::isnan(obv[0]));
    for (size_t i = 1; i < obv.size(); ++i) EXPECT_EQ(obv[i], c.esperado[i]) << i;
  }
  Serie curta(2, 1.0);
  EXPECT_FALSE(CalculaOBV(Barras({1, 2}), Barras({1}), curta));
  EXPECT_EQ(InicioOBV(0), 0);
}

TEST(Obv, MatchesTheRunningTotalOnARandomSeries) {
  const Barra b = Aleatoria(2000, 55);
  Serie obv(2001), esperado(2001, 0);
  esperado[0] = kNaN;
  for (int i = 2; i <= 2000; ++i) {
    const double v = std::isnan(b.vol[i]) ? 0 : b.vol[i];
    esperado[i] = esperado[i - 1] + (b.fech[i] > b.fech[i - 1] ? v : b.fech[i] < b.fech[i - 1] ? -v : 0);
  }
  ASSERT_TRUE(CalculaOBV(b.fech, b.vol, obv));
  EsperaSerie(esperado, obv, 0, 2000, 0, "obv");
}

// --- Signal readings ---------------------------------------------------------------

std::string Leituras(std::span<const DecisaoOsc> s) {
  std::string t;
  for (size_t i = 1; i < s.size(); ++i)
    t += s[i] == DecisaoOsc::Compra ? 'C' : s[i] == DecisaoOsc::Venda ? 'V' : 'Z';
  return t;
}

TEST(SinaisOsciladores, LevelCrossingRuleBarByBar) {
  struct Caso {
    const char* nome;
    Serie valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {"bar 1 never starts a state", Barras({50, 50}), "ZZ"},
      {"cross up, hold, end on the level", Barras({15, 25, 30, 20, 25}), "ZCCZZ"},
      {"a value on the level does not cross", Barras({15, 20, 25}), "ZZZ"},
      {"cross down through over-bought holds short", Barras({85, 75, 60, 80, 79}), "ZVVZZ"},
      {"long then crossing down turns short at once", Barras({10, 30, 90, 70}), "ZCCV"},
      {"no value reads flat and breaks the state", Barras({10, 30, kNaN, 30, 10, kNaN, 30}), "ZCZZZZZ"},
  };
  for (const auto& c : casos) {
    std::vector<DecisaoOsc> s(c.valor.size());
    ASSERT_TRUE(SinaisCruzamentoNiveis(c.valor, 20, 80, s));
    EXPECT_EQ(Leituras(s), c.esperado) << c.nome;
  }
}

TEST(SinaisOsciladores, FastStochasticRuleBarByBar) {
  struct Caso {
    const char* nome;
    Serie valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {"75 then 85 buys and holds", Barras({75, 85, 90, 79}), "ZCCZ"},
      {"25 then 15 sells", Barras({25, 15, 10, 21}), "ZVVZ"},
      {"reaching 80 starts long, buys only above it", Barras({79, 80, 81, 80, 79}), "ZZCZZ"},
      {"jump from over-sold to over-bought", Barras({10, 90}), "ZC"},
      {"reaching 20 from above starts short, sells below", Barras({30, 20, 19}), "ZZV"},
      {"no value reads flat", Barras({75, kNaN, 85}), "ZZZ"},
  };
  for (const auto& c : casos) {
    std::vector<DecisaoOsc> s(c.valor.size());
    ASSERT_TRUE(SinaisEstocasticoRapido(c.valor, 20, 80, s));
    EXPECT_EQ(Leituras(s), c.esperado) << c.nome;
  }
  std::vector<DecisaoOsc> curto(1);
  EXPECT_FALSE(SinaisEstocasticoRapido(Barras({1, 2}), 20, 80, curto));
}

// After the newest bar or the bars from one on change (the live quote
// rewrites the newest), the kept index, stochastic lines and readings brought
// up to date carry the bits of a whole walk over the new bars: windows that
// cross the re-counts and the long-period road, the close on the high, a low
// of 0 or not a number, readings held on a level.
TEST(Renovacao, IndiceEstocasticoELeiturasComoUmaPassagemInteira) {
  struct Troca {
    const char* nome;
    void (*muda)(Barra& b, int i);
  };
  const Troca trocas[] = {
      {"sobe", [](Barra& b, int i) { b.fech[i] += 0.07, b.max[i] = std::max(b.max[i], b.fech[i]); }},
      {"na maxima", [](Barra& b, int i) { b.max[i] += 0.5, b.fech[i] = b.max[i]; }},
      {"desaba", [](Barra& b, int i) { b.fech[i] = b.min[i] = b.min[i] - 3; }},
      {"minima zero", [](Barra& b, int i) { b.min[i] = 0; }},
      {"sem numero", [](Barra& b, int i) { b.fech[i] = b.max[i] = kNaN; }},
  };
  const auto iguais = [](const Serie& a, const Serie& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
  };
  const int n = 1300;
  for (unsigned semente : {3u, 4u})
    for (const Troca& troca : trocas)
      for (int periodo : {1, 2, 5, 14, 300, 600})
        for (int desde : {n, n - 1, n - 6}) {
          SCOPED_TRACE(testing::Message() << troca.nome << " P=" << periodo << " desde=" << desde << " semente "
                                          << semente);
          const Barra antes = Aleatoria(n, semente);
          Barra depois = antes;
          for (int i = desde; i <= n; ++i) troca.muda(depois, i);
          const size_t t = antes.fech.size();
          Serie ifr(t), ifrInteiro(t);
          CalculaIFR(antes.fech, periodo, ifr);
          RenovaIFR(depois.fech, periodo, desde, ifr);
          CalculaIFR(depois.fech, periodo, ifrInteiro);
          ASSERT_TRUE(iguais(ifr, ifrInteiro));
          Serie r(t), k(t), d(t), rI(t), kI(t), dI(t);
          CalculaEstocastico(antes.max, antes.min, antes.fech, periodo, {r, k, d});
          RenovaEstocastico(depois.max, depois.min, depois.fech, periodo, desde, {r, k, d});
          CalculaEstocastico(depois.max, depois.min, depois.fech, periodo, {rI, kI, dI});
          ASSERT_TRUE(iguais(r, rI) && iguais(k, kI) && iguais(d, dI));
          // The readings, on levels the lines reach and stand on.
          for (const auto& [sv, sc] : {std::pair{20.0, 80.0}, std::pair{0.0, 100.0}, std::pair{30.0, 70.0}}) {
            std::vector<DecisaoOsc> cruza(t), cruzaInteira(t), rapido(t), rapidoInteira(t);
            Serie velho(t), velhoR(t), velhoK(t), velhoD(t);
            CalculaIFR(antes.fech, periodo, velho);
            SinaisCruzamentoNiveis(velho, sv, sc, cruza);
            RenovaSinaisCruzamentoNiveis(ifrInteiro, sv, sc, desde, cruza);
            SinaisCruzamentoNiveis(ifrInteiro, sv, sc, cruzaInteira);
            ASSERT_EQ(cruza, cruzaInteira);
            CalculaEstocastico(antes.max, antes.min, antes.fech, periodo, {velhoR, velhoK, velhoD});
            SinaisEstocasticoRapido(velhoR, sv, sc, rapido);
            RenovaSinaisEstocasticoRapido(rI, sv, sc, desde, rapido);
            SinaisEstocasticoRapido(rI, sv, sc, rapidoInteira);
            ASSERT_EQ(rapido, rapidoInteira);
          }
        }
}

}  // namespace
}  // namespace qv
