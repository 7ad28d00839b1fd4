// The candlestick reversal studies against their pattern rules written out
// here: a table of hand-made bars for each form (and the near misses where
// an equality breaks it), the state series with their carried values, the
// three-in-one's combination, the island reversal's gaps, and random series
// of 20,000 bars compared with the rules bar by bar.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

struct CandleBarra {
  double o, h, l, c;
};

struct CandleSerie {
  Vet O, H, L, C;
  explicit CandleSerie(const std::vector<CandleBarra>& barras) : O{0}, H{0}, L{0}, C{0} {
    for (const CandleBarra& b : barras) O.push_back(b.o), H.push_back(b.h), L.push_back(b.l), C.push_back(b.c);
  }
  BarrasCandle Barras() const { return {O, H, L, C}; }
};

struct CasoPadrao {
  const char* nome;
  std::vector<CandleBarra> barras;  // the pattern completes on the last one
  int bebeForte, bebeFraco, envForte, envFraco, piercing4;
};

// A first bar, then the pattern's three bars (bar 4 completes it).
const CasoPadrao kCasosPadrao[] = {
    // Bullish abandoned baby with a doji middle bar, lower low two bars back.
    {"bebe de alta", {{20, 21, 18, 19}, {18, 19, 16, 17}, {15, 17, 14, 15}, {17.5, 19, 17, 18}}, 1, 1, 0, 0, 0},
    // The same without the lower low: only the weak form.
    {"bebe de alta fraco", {{20, 21, 13, 19}, {18, 19, 16, 17}, {15, 17, 14, 15}, {17.5, 19, 17, 18}}, 0, 1, 0, 0, 0},
    // Bearish abandoned baby, higher high two bars back.
    {"bebe de baixa", {{10, 11, 9, 11}, {11, 13, 10.5, 12}, {13, 14, 12.5, 13}, {11.5, 12, 10, 11}}, -1, -1, 0, 0, 0},
    // Bullish engulfing after a falling close and lower low.
    {"envolvente de alta", {{12, 13, 11, 12}, {12, 12.5, 10.5, 11}, {11, 11.2, 9, 9.5}, {9, 12, 8.8, 11.5}}, 0, 0, 1, 1, 0},
    // Its open equal to the previous close: no engulfing.
    {"envolvente com igualdade", {{12, 13, 11, 12}, {12, 12.5, 10.5, 11}, {11, 11.2, 9, 9.5}, {9.5, 12, 8.8, 11.5}}, 0, 0, 0, 0, 0},
    // Bearish engulfing without the higher high: only the weak form.
    {"envolvente de baixa fraca", {{10, 11, 9, 10}, {10, 12.5, 9.5, 11}, {11, 12, 10.8, 11.5}, {12, 12.1, 10, 10.5}}, 0, 0, 0, -1, 0},
    // Piercing line at K = 4: a black bar from 20 to 10 with a lower low,
    // then a white bar opening below 7.5 and closing between 12.5 and 20.
    {"piercing", {{22, 23, 19, 21}, {21, 21.5, 15, 16}, {20, 20.5, 9, 10}, {7, 14, 6.5, 13}}, 0, 0, 0, 0, 1},
    // Closing exactly at C + B/K (12.5): no piercing line.
    {"piercing no limite", {{22, 23, 19, 21}, {21, 21.5, 15, 16}, {20, 20.5, 9, 10}, {7, 14, 6.5, 12.5}}, 0, 0, 0, 0, 0},
    // Dark cloud at K = 4: white 10 to 20 with a higher high, then black
    // opening above 22.5 and closing below 17.5 and above 10.
    {"nuvem negra", {{9, 12, 8, 11}, {11, 15, 10.5, 14}, {10, 21, 9.5, 20}, {23, 24, 15, 16}}, 0, 0, 0, 0, -1},
};

TEST(CompostosCandles, PadroesNasBarrasDoCaso) {
  for (const CasoPadrao& caso : kCasosPadrao) {
    SCOPED_TRACE(caso.nome);
    const CandleSerie s(caso.barras);
    const BarrasCandle b = s.Barras();
    EXPECT_EQ(BebeAbandonado(b, 4, true), caso.bebeForte);
    EXPECT_EQ(BebeAbandonado(b, 4, false), caso.bebeFraco);
    EXPECT_EQ(Envolvente(b, 4, true), caso.envForte);
    EXPECT_EQ(Envolvente(b, 4, false), caso.envFraco);
    EXPECT_EQ(PiercingNuvemNegra(b, 4, 4), caso.piercing4);
    EXPECT_EQ(PiercingNuvemNegra(b, 4, 0), 0);  // no divisor, no pattern
  }
}

// The rules of the three forms as stated, for the random comparison.
int CandleBebeRef(const CandleSerie& s, int i, bool forte) {
  const auto &O = s.O, &H = s.H, &L = s.L, &C = s.C;
  const bool meioAbaixo = std::max(O[i - 1], C[i - 1]) < std::min(O[i - 2], C[i - 2]);
  const bool meioAcima = std::min(O[i - 1], C[i - 1]) > std::max(O[i - 2], C[i - 2]);
  if (meioAbaixo && std::min(O[i], C[i]) > std::max(O[i - 1], C[i - 1]) && (!forte || L[i - 2] < L[i - 3])) return 1;
  if (meioAcima && std::max(O[i], C[i]) < std::min(O[i - 1], C[i - 1]) && (!forte || H[i - 2] > H[i - 3])) return -1;
  return 0;
}
int CandleEnvRef(const CandleSerie& s, int i, bool forte) {
  const auto &O = s.O, &H = s.H, &L = s.L, &C = s.C;
  if (C[i - 1] < O[i - 1] && C[i] > O[i] && O[i] < C[i - 1] && C[i] > O[i - 1] &&
      (!forte || (C[i - 1] < C[i - 2] && L[i - 1] < L[i - 2])))
    return 1;
  if (C[i - 1] > O[i - 1] && C[i] < O[i] && O[i] > C[i - 1] && C[i] < O[i - 1] &&
      (!forte || (C[i - 1] > C[i - 2] && H[i - 1] > H[i - 2])))
    return -1;
  return 0;
}
int CandlePiercingRef(const CandleSerie& s, int i, double K) {
  const auto &O = s.O, &H = s.H, &L = s.L, &C = s.C;
  const double B = std::abs(O[i - 1] - C[i - 1]);
  if (C[i - 1] < O[i - 1] && C[i] > O[i] && O[i] < C[i - 1] - B / K && C[i] > C[i - 1] + B / K && C[i] < O[i - 1] &&
      L[i - 1] < L[i - 2])
    return 1;
  if (C[i - 1] > O[i - 1] && C[i] < O[i] && O[i] > C[i - 1] + B / K && C[i] < C[i - 1] - B / K && C[i] > O[i - 1] &&
      H[i - 1] > H[i - 2])
    return -1;
  return 0;
}
double CandleCarrega(int p, double ant, double c) { return p ? p : ant > 0 ? c : ant < 0 ? -c : 0; }

CandleSerie CandleAleatoria(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-8, 8), corpo(-6, 6), sombra(0, 3);
  std::vector<CandleBarra> barras;
  double p = 100;
  for (int i = 1; i <= n; ++i) {
    const double o = p + passo(g) * 0.5, c = o + corpo(g) * 0.5;
    barras.push_back({o, std::max(o, c) + sombra(g) * 0.5, std::min(o, c) - sombra(g) * 0.5, c});
    p = c;
  }
  return CandleSerie(barras);
}

TEST(CompostosCandles, SeriesIguaisAsRegrasEmSerieAleatoria) {
  const CandleSerie s = CandleAleatoria(20000, 13);
  const size_t tam = s.C.size();
  for (bool forte : {true, false}) {
    SCOPED_TRACE(forte);
    Vet bebe(tam), env(tam), pier(tam), tres(tam);
    ASSERT_TRUE(CalculaPadroesCandle(s.Barras(), {true, true, true}, forte, 3, bebe, env, pier, tres));
    Vet B(tam), E(tam), P(tam), T(tam);
    int padroes = 0;
    for (int i = 4; i < int(tam); ++i) {
      const int pb = CandleBebeRef(s, i, forte), pe = CandleEnvRef(s, i, forte), pp = CandlePiercingRef(s, i, 3);
      B[i] = CandleCarrega(pb, B[i - 1], 0.5);
      E[i] = CandleCarrega(pe, E[i - 1], 0.35);
      P[i] = CandleCarrega(pp, P[i - 1], 0.65);
      EXPECT_LE((pb != 0) + (pe != 0) + (pp != 0), 1) << i;  // the forms exclude each other
      const int p = pb ? pb : pe ? pe : pp;
      T[i] = p ? 3 * p : CandleCarrega(0, T[i - 1], 1.5);
      padroes += p != 0;
    }
    EXPECT_EQ(bebe, B);
    EXPECT_EQ(env, E);
    EXPECT_EQ(pier, P);
    EXPECT_EQ(tres, T);
    EXPECT_GT(padroes, 200);
  }
  // A study looking for one pattern leaves the others at 0.
  Vet bebe(tam), env(tam), pier(tam), tres(tam);
  ASSERT_TRUE(CalculaPadroesCandle(s.Barras(), {false, true, false}, true, 0, bebe, env, pier, tres));
  for (size_t i = 0; i < tam; ++i) EXPECT_TRUE(bebe[i] == 0 && pier[i] == 0 && tres[i] == 0) << i;
  // The piercing study with a divisor of 0 has no value: every bar flat.
  EXPECT_FALSE(CalculaPadroesCandle(s.Barras(), {false, false, true}, true, 0, bebe, env, pier, tres));
  for (size_t i = 1; i < tam; ++i) EXPECT_EQ(SinalPorSinal(pier[i]), DecisaoOsc::Zera);
}

TEST(CompostosCandles, TresEmUmVendeNoBebeDepoisDaEnvolvente) {
  // A bullish engulfing at bar 4, then a bearish abandoned baby at bar 8.
  const CandleSerie s({{12, 13, 11, 12}, {12, 12.5, 10.5, 11}, {11, 11.2, 9, 9.5}, {9, 12, 8.8, 11.5},
                       {11.5, 12.5, 11, 12}, {12, 14, 11.8, 13}, {14, 15, 13.8, 14.5}, {12, 13, 11, 12.5}});
  const size_t tam = s.C.size();
  Vet bebe(tam), env(tam), pier(tam), tres(tam);
  ASSERT_TRUE(CalculaPadroesCandle(s.Barras(), {true, true, true}, true, 3, bebe, env, pier, tres));
  EXPECT_EQ(env[4], 1);
  EXPECT_EQ(tres[4], 3);
  EXPECT_EQ(tres[5], 1.5);
  EXPECT_EQ(bebe[8], -1);
  EXPECT_EQ(env[8], 0.35);
  EXPECT_EQ(tres[8], -3);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(tres[i], 0) << i;
}

TEST(CompostosCandles, IlhaDeReversao) {
  // Bars 1-3 quiet; a gap up at 4 (low 12 above high 11) and a gap down at
  // 5 (high 11.5 below low 12): an island top of one bar; then a gap down
  // stays open until a gap up at 9 with no high back into it: island bottom.
  const CandleSerie s({{10, 11, 9, 10},   {10, 11, 9, 10},      {10, 11, 9, 10},    {12.5, 13, 12, 12.5},
                       {11, 11.5, 10, 10.5}, {10, 11, 9.5, 10}, {9, 9.4, 8, 8.5},   {8.5, 9.2, 8, 9},
                       {10, 10.5, 9.6, 10.2}, {10, 10.5, 9.7, 10}});
  const size_t tam = s.C.size();
  Vet gap(tam), estado(tam);
  ASSERT_TRUE(CalculaIlhaReversao(s.Barras(), gap, estado));
  const Vet esperado{0, 0, 0, 0, 0, -100000, -50000, -50000, -50000, 100000, 50000};
  EXPECT_EQ(estado, esperado);
  EXPECT_EQ(gap[4], 11);    // above bar 3's high
  EXPECT_EQ(gap[5], -12);   // below bar 4's low
  EXPECT_EQ(gap[6], -12);   // bar 6 stays below the edge 12: still open
  EXPECT_EQ(gap[7], -9.5);  // a newer gap down below bar 6's low
  EXPECT_EQ(gap[9], 9.2);
}

}  // namespace
}  // namespace qv
