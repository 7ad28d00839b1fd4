// The DMI, Trix, MACD and Didi oscillator kernels against computations
// written here straight from the chart's formulas (arrays of 0 at the start,
// every pass over all bars), on fixed and random series: first bars, flat
// windows, short histories and periods that give no value (bar 1 and the
// failed divisions read the 0 the arrays start with).
#include "indicadores/osciladores_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

struct Barras {
  std::vector<double> max, min, fech;  // entry 0: the empty bar
  int n() const { return static_cast<int>(fech.size()) - 1; }
};

Barras Aleatorias(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_real_distribution<double> passo(-1.0, 1.0), faixa(0.0, 1.5);
  Barras b{{0}, {0}, {0}};
  double p = 50;
  for (int i = 1; i <= n; ++i) {
    p = std::max(1.0, p + passo(g));
    const double h = p + faixa(g), l = std::max(0.5, p - faixa(g));
    b.max.push_back(h);
    b.min.push_back(l);
    b.fech.push_back(std::clamp(p + passo(g) * 0.5, l, h));
  }
  return b;
}

Barras Constantes(int n, double v) {
  Barras b{{0}, {0}, {0}};
  for (int i = 1; i <= n; ++i) {
    b.max.push_back(v);
    b.min.push_back(v);
    b.fech.push_back(v);
  }
  return b;
}

// Values with a tolerance relative to their size; NaN only where NaN is
// expected.
void Iguais(const std::vector<double>& esperado, const std::vector<double>& obtido, int de, const char* o) {
  ASSERT_GE(obtido.size(), esperado.size());
  for (size_t i = static_cast<size_t>(de); i < esperado.size(); ++i) {
    if (std::isnan(esperado[i])) {
      EXPECT_TRUE(std::isnan(obtido[i])) << o << " bar " << i;
      continue;
    }
    EXPECT_NEAR(obtido[i], esperado[i], 1e-9 * std::max(1.0, std::fabs(esperado[i]))) << o << " bar " << i;
  }
}

// --- DMI ---------------------------------------------------------------

struct DmiEsperado {
  std::vector<double> diMais, diMenos, adx;
};

DmiEsperado DmiDaFormula(const Barras& b, int n) {
  const int N = b.n();
  std::vector<double> sp(N + 1, 0), sm(N + 1, 0), st(N + 1, 0), dp(N + 1, 0), dm(N + 1, 0), dx(N + 1, 0),
      adx(N + 1, 0);
  DmiEsperado e{std::vector<double>(N + 1, 0), std::vector<double>(N + 1, 0), std::vector<double>(N + 1, 0)};
  e.diMais[0] = e.diMenos[0] = e.adx[0] = NAN;
  for (int i = 2; i <= N; ++i) {
    const double up = b.max[i] - b.max[i - 1], down = b.min[i - 1] - b.min[i];
    double pdm = 0, mdm = 0;
    if ((up < 0 && down < 0) || up == down) {
    } else if (up > down) {
      pdm = up;
    } else {
      mdm = down;
    }
    const double tr = std::max({std::fabs(b.max[i] - b.min[i]), std::fabs(b.max[i] - b.fech[i - 1]),
                                std::fabs(b.min[i] - b.fech[i - 1])});
    sp[i] = sp[i - 1] - sp[i - 1] / n + pdm;
    sm[i] = sm[i - 1] - sm[i - 1] / n + mdm;
    st[i] = st[i - 1] - st[i - 1] / n + tr;
    if (st[i] != 0) {
      dp[i] = 100 * sp[i] / st[i];
      dm[i] = 100 * sm[i] / st[i];
      e.diMais[i] = dp[i];
      e.diMenos[i] = dm[i];
    }
    if (dp[i] + dm[i] != 0) dx[i] = 100 * std::fabs(dp[i] - dm[i]) / (dp[i] + dm[i]);
    adx[i] = ((n - 1) * adx[i - 1] + dx[i]) / n;
    e.adx[i] = adx[i];
  }
  return e;
}

TEST(OsciladoresKernels, DmiSegueAFormulaDeWilder) {
  for (auto [barras, periodo] : {std::pair{Aleatorias(300, 1), 14}, std::pair{Aleatorias(40, 2), 1},
                                 std::pair{Aleatorias(3000, 3), 28}, std::pair{Aleatorias(5, 4), 14}}) {
    const size_t t = barras.fech.size();
    std::vector<double> dp(t), dm(t), adx(t);
    ASSERT_TRUE(CalculaDMI(barras.max, barras.min, barras.fech, periodo, dp, dm, adx));
    const DmiEsperado e = DmiDaFormula(barras, periodo);
    // Bar 1 has no bar before it: its sums and lines keep 0.
    EXPECT_TRUE(dp[1] == 0 && dm[1] == 0 && adx[1] == 0);
    Iguais(e.diMais, dp, 1, "DI+");
    Iguais(e.diMenos, dm, 1, "DI-");
    Iguais(e.adx, adx, 1, "ADX");
    for (size_t i = 2; i < t; ++i) {
      EXPECT_GE(dp[i], 0);
      EXPECT_LE(dp[i], 100);
      EXPECT_LE(adx[i], 100 + 1e-9);
    }
    EXPECT_EQ(InicioDMI(periodo), 1);
  }
}

TEST(OsciladoresKernels, DmiMovimentosIguaisBarraInternaEPeriodoUm) {
  // Bar 2: an inside bar (lower high, higher low); bar 3: up and down moves
  // equal; bar 4: both moves positive, the larger (down) wins.
  Barras b{{0, 10, 9.5, 10.5, 10.6}, {0, 8, 8.5, 7.5, 6.0}, {0, 9, 9, 9, 8}};
  std::vector<double> dp(5), dm(5), adx(5);
  ASSERT_TRUE(CalculaDMI(b.max, b.min, b.fech, 1, dp, dm, adx));
  // Period 1: the sums are the bar's own values and ADX equals DX.
  EXPECT_EQ(dp[2], 0);
  EXPECT_EQ(dm[2], 0);
  EXPECT_EQ(dp[3], 0);
  EXPECT_EQ(dm[3], 0);
  EXPECT_EQ(dp[4], 0);
  EXPECT_NEAR(dm[4], 100 * 1.5 / std::max({4.6, 1.6, 3.0}), 1e-12);
  EXPECT_NEAR(adx[4], 100, 1e-12);
}

TEST(OsciladoresKernels, DmiSemValorEmJanelaPlanaEPeriodoInvalido) {
  const Barras plana = Constantes(30, 12.5);
  std::vector<double> dp(31), dm(31), adx(31);
  ASSERT_TRUE(CalculaDMI(plana.max, plana.min, plana.fech, 14, dp, dm, adx));
  for (int i = 1; i <= 30; ++i) {
    // No range at all: the lines keep 0.
    EXPECT_TRUE(dp[i] == 0 && dm[i] == 0 && adx[i] == 0) << i;
  }
  const Barras b = Aleatorias(20, 5);
  for (int periodo : {0, -3}) {
    // Every Wilder step fails: all lines stay 0.
    EXPECT_FALSE(CalculaDMI(b.max, b.min, b.fech, periodo, dp, dm, adx));
    for (const auto* v : {&dp, &dm, &adx})
      EXPECT_TRUE(std::all_of(v->begin() + 1, v->begin() + 21, [](double x) { return x == 0; }));
    EXPECT_EQ(InicioDMI(periodo), 0);
  }
  std::vector<double> curta(5);
  EXPECT_FALSE(CalculaDMI(b.max, b.min, b.fech, 14, curta, dm, adx));  // output shorter than the series
}

TEST(OsciladoresKernels, DecisaoDmiNosTresModos) {
  using D = DecisaoOsc;
  struct Caso {
    ModoDMI modo;
    double mais, menos, adx;
    int corte;
    D anterior, esperado;
  } casos[] = {
      {ModoDMI::CorteADX, 30, 10, 19.9, 20, D::Compra, D::Zera},
      {ModoDMI::CorteADX, 30, 10, 20, 20, D::Zera, D::Compra},
      {ModoDMI::CorteADX, 10, 30, 25, 20, D::Zera, D::Venda},
      {ModoDMI::CorteADX, 20, 20, 25, 20, D::Compra, D::Zera},
      {ModoDMI::SoCruzamento, 30, 10, 50, 0, D::Zera, D::Compra},
      {ModoDMI::SoCruzamento, 10, 30, 50, 0, D::Zera, D::Venda},
      // Automatic: a new buy needs both lines above the ADX...
      {ModoDMI::Automatico, 30, 20, 25, 0, D::Zera, D::Zera},
      {ModoDMI::Automatico, 30, 26, 25, 0, D::Zera, D::Compra},
      // ...an open buy holds while its own line is above the other and the ADX.
      {ModoDMI::Automatico, 30, 20, 25, 0, D::Compra, D::Compra},
      {ModoDMI::Automatico, 20, 30, 25, 0, D::Venda, D::Venda},
      {ModoDMI::Automatico, 20, 30, 25, 0, D::Compra, D::Zera},
      {ModoDMI::Automatico, NAN, NAN, 0, 0, D::Compra, D::Zera},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(DecideDMI(k.modo, k.mais, k.menos, k.adx, k.corte, k.anterior), k.esperado)
        << static_cast<int>(k.modo) << " " << k.mais << " " << k.menos << " " << k.adx;
  EXPECT_EQ(ModoDMIDoTexto("1"), ModoDMI::CorteADX);
  EXPECT_EQ(ModoDMIDoTexto("2"), ModoDMI::SoCruzamento);
  for (const char* t : {"0", "", "x", "12"}) EXPECT_EQ(ModoDMIDoTexto(t), ModoDMI::Automatico);
}

// --- Trix ----------------------------------------------------------------

TEST(OsciladoresKernels, TrixSegueAsCincoPassagens) {
  for (auto [fech, periodo] : {std::pair{Aleatorias(200, 7).fech, 14}, std::pair{Aleatorias(2500, 8).fech, 9},
                               std::pair{Aleatorias(12, 9).fech, 3}, std::pair{Aleatorias(3, 10).fech, 5}}) {
    const int N = static_cast<int>(fech.size()) - 1;
    const double a = 2.0 / (periodo + 1);
    std::vector<double> e1(N + 1, 0), e2(N + 1, 0), e3(N + 1, 0), t(N + 1, 0), s(N + 1, 0);
    for (int j = 2; j <= N; ++j) e1[j] = a * fech[j - 1] + (1 - a) * e1[j - 1];
    for (int j = 2; j <= N; ++j) e2[j] = a * e1[j - 1] + (1 - a) * e2[j - 1];
    for (int j = 2; j <= N; ++j) e3[j] = a * e2[j - 1] + (1 - a) * e3[j - 1];
    for (int j = 2; j <= N; ++j)
      if (e3[j - 1] != 0) t[j] = (e3[j] - e3[j - 1]) / e3[j - 1] * 100;
    for (int j = 1; j <= N; ++j) {
      for (int k = std::max(1, j - 8); k <= j; ++k) s[j] += t[k];
      s[j] /= 9;
    }
    std::vector<double> trix(N + 1), sinal(N + 1);
    ASSERT_TRUE(CalculaTrix(fech, periodo, trix, sinal));
    // Bars 1 to 4 read 0: the third average is still 0 before them.
    Iguais(t, trix, 1, "Trix");
    Iguais(s, sinal, 1, "sinal");
  }
}

TEST(OsciladoresKernels, TrixSemValorSemPeriodo) {
  const auto fech = Aleatorias(30, 11).fech;
  std::vector<double> trix(31), sinal(31);
  // No average is computed: both lines stay 0.
  EXPECT_FALSE(CalculaTrix(fech, 0, trix, sinal));
  EXPECT_TRUE(std::all_of(trix.begin() + 1, trix.end(), [](double v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(sinal.begin() + 1, sinal.end(), [](double v) { return v == 0; }));
  EXPECT_EQ(InicioTrix(0), 0);
  EXPECT_EQ(InicioTrix(14), 1);
  // A flat history: the averages climb from 0 towards the price, so the
  // Trix is positive and falls away, never a huge value.
  const auto plana = Constantes(400, 10).fech;
  std::vector<double> t2(401), s2(401);
  ASSERT_TRUE(CalculaTrix(plana, 14, t2, s2));
  EXPECT_GT(t2[5], 0);
  EXPECT_LT(std::fabs(t2[400]), 1e-6);
}

// --- MACD ----------------------------------------------------------------

struct MacdEsperado {
  std::vector<double> m, s, h;
};

MacdEsperado MacdDaFormula(const std::vector<double>& C, int p1, int p2, int p3) {
  const int N = static_cast<int>(C.size()) - 1;
  std::vector<double> A(N + 1, 0), B(N + 1, 0), S(N + 1, 0);
  auto termo = [&](int k) { return C[std::max(k, 1)]; };
  auto passo = [&](std::vector<double>& X, int p, int i) {
    const double a = 2.0 / (p + 1);
    if (i == 4 * p3) {
      double soma = 0;
      for (int k = i - p + 1; k <= i; ++k) soma += termo(k);
      if (p != 0) X[i] = soma / p;  // a division by 0 fails: the bar keeps 0
    } else {
      X[i] = C[i] * a + (1 - a) * X[i - 1];
    }
  };
  for (int i = 2; i <= N; ++i) passo(A, p1, i);
  for (int i = 2; i <= N; ++i) passo(B, p2, i);
  const double a = 2.0 / (p3 + 1);
  for (int i = 2; i <= N; ++i) {
    if (i == 3 * p3) {
      double soma = 0;
      for (int k = i - p3 + 1; k <= i; ++k) soma += A[k] - B[k];
      S[i] = soma / p3;
    } else {
      S[i] = (A[i] - B[i]) * a + (1 - a) * S[i - 1];
    }
  }
  MacdEsperado e{std::vector<double>(N + 1, NAN), std::vector<double>(N + 1, NAN), std::vector<double>(N + 1, NAN)};
  for (int i = 1; i <= N; ++i) {
    e.m[i] = A[i] - B[i];
    e.s[i] = S[i];
    e.h[i] = e.m[i] - S[i];
  }
  return e;
}

TEST(OsciladoresKernels, MacdSementesTardiasEPassagens) {
  struct Caso {
    int n, p1, p2, p3;
  } casos[] = {{300, 12, 26, 9}, {30, 12, 26, 9} /* no seed of the averages */, {2000, 5, 35, 5}, {50, 26, 12, 1},
               {2, 12, 26, 9}, {60, 0, 26, 9}, {60, 12, 0, 9}, {60, 12, 26, 0} /* no seed at all */};
  unsigned semente = 20;
  for (const Caso& k : casos) {
    const auto fech = Aleatorias(k.n, semente++).fech;
    std::vector<double> m(fech.size()), s(fech.size()), h(fech.size());
    ASSERT_TRUE(CalculaMACD(fech, k.p1, k.p2, k.p3, m, s, h));
    const MacdEsperado e = MacdDaFormula(fech, k.p1, k.p2, k.p3);
    Iguais(e.m, m, 1, "MACD");
    Iguais(e.s, s, 1, "sinal");
    Iguais(e.h, h, 1, "histograma");
  }
}

TEST(OsciladoresKernels, MacdSemValorComPeriodoZeroELeituraPelaPosicao) {
  const auto fech = Aleatorias(60, 30).fech;
  std::vector<double> m(61), s(61), h(61);
  for (auto [a, b, c] : {std::tuple{-1, 26, 9}, std::tuple{12, -3, 9}, std::tuple{12, 26, -1}}) {
    EXPECT_FALSE(CalculaMACD(fech, a, b, c, m, s, h));
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](double v) { return std::isnan(v); }));
    EXPECT_EQ(InicioMACD(a, b, c), 0);
  }
  EXPECT_EQ(DecideMACD(50.1, 50), DecisaoOsc::Compra);
  EXPECT_EQ(DecideMACD(49.9, 50), DecisaoOsc::Venda);
  EXPECT_EQ(DecideMACD(50, 50), DecisaoOsc::Zera);
  EXPECT_EQ(DecideMACD(NAN, 50), DecisaoOsc::Zera);
}

// Two bars at a time decide and bound the lines as one bar at a time does:
// lines a residue apart, equal, crossing, zeros of both signs, values that
// are no numbers or infinite, odd and even counts. The bounds are taken
// once with every kind of special value, once with no infinity among them
// (no number and zeros only), and once each with +inf alone or -inf alone.
TEST(OsciladoresKernels, MacdDeDuasEmDuasBarrasComoDeUmaEmUma) {
  std::mt19937 r(5);
  std::uniform_real_distribution<double> u(-2, 2);
  const std::array<std::array<double, 7>, 4> tabelas = {{{NAN, INFINITY, -INFINITY, 0.0, -0.0, 1e-300, 5e-324},
                                                         {NAN, NAN, -0.0, 0.0, -0.0, 1e-300, 5e-324},
                                                         {NAN, INFINITY, NAN, 0.0, -0.0, 1e-300, -5e-324},
                                                         {NAN, -INFINITY, NAN, 0.0, -0.0, -1e-300, 5e-324}}};
  for (const auto& especiais : tabelas) {
    for (int n : {0, 1, 2, 3, 17, 64, 101}) {
      std::vector<double> m(static_cast<size_t>(n) + 2), s(m.size());
      for (size_t i = 1; i < m.size(); ++i) {
        const int k = static_cast<int>(r() % 10);
        m[i] = u(r);
        s[i] = k == 0 ? m[i] : k == 1 ? m[i] * (1 + 1e-13) : k == 2 ? especiais[r() % 7] : u(r);
        if (k == 3) m[i] = especiais[r() % 7];
      }
      for (double fator : {100.0, 37.5, 1e15}) {
        std::vector<uint8_t> d(m.size(), 9);
        DecideMACDEm(m.data(), s.data(), fator, n, d.data());
        for (int i = 1; i <= n; ++i)
          EXPECT_EQ(d[static_cast<size_t>(i)], static_cast<uint8_t>(DecideMACD(m[i] * fator, s[i] * fator)))
              << "n " << n << " barra " << i;
        EXPECT_EQ(d[0], 9);
      }
      double max = -INFINITY, min = INFINITY;
      for (int i = 1; i <= n; ++i)
        for (double v : {m[i], s[i]})
          if (std::isfinite(v)) max = std::max(max, v), min = std::min(min, v);
      double max2 = 0, min2 = 0;
      ExtremosMACD(m.data(), s.data(), n, max2, min2);
      EXPECT_EQ(max2, max) << "n " << n;
      EXPECT_EQ(min2, min) << "n " << n;
    }
  }
  // The extremes come before the numbers that are none, which must not
  // make them forgotten (worked by hand).
  const double m[] = {0, 3, 1, NAN, NAN, 0.5, 0.25}, s[] = {0, -1, -2, 0.1, 0.2, NAN, NAN};
  const double m2[] = {0, 0.5, 0.25, NAN, NAN, 1, 2}, s2[] = {0, -3, -2, NAN, 0.2, NAN, -1};
  double max = 0, min = 0;
  ExtremosMACD(m, s, 6, max, min);
  EXPECT_EQ(max, 3);
  EXPECT_EQ(min, -2);
  ExtremosMACD(m2, s2, 6, max, min);
  EXPECT_EQ(max, 2);
  EXPECT_EQ(min, -3);
}

// --- Didi oscillator -------------------------------------------------------

TEST(OsciladoresKernels, OscDidiDivideAsMediasPelaDoMeio) {
  for (auto [fech, a, b, c] : {std::tuple{Aleatorias(200, 40).fech, 3, 8, 20}, std::tuple{Aleatorias(1500, 41).fech, 3, 8, 3},
                               std::tuple{Aleatorias(10, 42).fech, 5, 5, 5}, std::tuple{Aleatorias(700, 43).fech, 1, 30, 2}}) {
    const int N = static_cast<int>(fech.size()) - 1;
    // The binding through an init-capture: clang 14 captures none directly.
    auto media = [&fech = fech](int i, int p) {
      double s = 0;
      for (int k = i - p + 1; k <= i; ++k) s += fech[std::max(k, 1)];
      return s / p;
    };
    std::vector<double> es(N + 1, NAN), el(N + 1, NAN), em(N + 1, NAN);
    for (int i = 1; i <= N; ++i) {
      const double M = media(i, b);
      es[i] = media(i, a) / M;
      el[i] = media(i, c) / M;
      em[i] = 1;
    }
    std::vector<double> s(N + 1), m(N + 1), l(N + 1);
    ASSERT_TRUE(CalculaOscDidi(fech, a, b, c, s, m, l));
    Iguais(es, s, 0, "curta");
    Iguais(em, m, 0, "media");
    Iguais(el, l, 0, "longa");
  }
}

TEST(OsciladoresKernels, OscDidiPlanoSemAgulhaEZerosSemValor) {
  const auto plana = Constantes(50, 7).fech;
  std::vector<double> s(51), m(51), l(51);
  ASSERT_TRUE(CalculaOscDidi(plana, 3, 8, 20, s, m, l));
  for (int i = 1; i <= 50; ++i) EXPECT_TRUE(s[i] == 1 && m[i] == 1 && l[i] == 1) << i;
  const double tol = ToleranciaDidi(s, l);
  EXPECT_EQ(tol, 0);  // both lines at 1: a band of no width
  std::vector<DecisaoOsc> d(51);
  DecisoesDidi(s, l, tol, d);
  EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](DecisaoOsc x) { return x == DecisaoOsc::Zera; }));
  // Closes of 0 give a middle average of 0: the divisions fail and the
  // three keep their averages.
  std::vector<double> zeros(11, 0.0);
  ASSERT_TRUE(CalculaOscDidi(zeros, 3, 8, 20, s, m, l));
  EXPECT_TRUE(s[5] == 0 && m[5] == 0 && l[5] == 0);
  // A middle period of 0 averages nothing: S and L stay the plain averages
  // of the close, M 0.
  ASSERT_TRUE(CalculaOscDidi(plana, 3, 0, 20, s, m, l));
  EXPECT_TRUE(s[5] == 7 && m[5] == 0 && l[5] == 7);
  // A short period of 0: the short line is 0 over the middle average.
  ASSERT_TRUE(CalculaOscDidi(plana, 0, 8, 20, s, m, l));
  EXPECT_TRUE(s[5] == 0 && m[5] == 1 && l[5] == 1);
  EXPECT_EQ(InicioOscDidi(3, 8, 20), 1);
}

TEST(OsciladoresKernels, ToleranciaDidiPelaAmplitudeDoHistorico) {
  // Bar 1 takes no part; values of 0 or less never become the minimum.
  struct Caso {
    std::vector<double> curta, longa;
    double tol;
  } casos[] = {
      {{0, 5.0, 1.05, 0.97}, {0, 0.1, 1.0, 0.99}, 0.008},
      {{0, 1, 1.2, 0.9}, {0, 1, 1.0, 1.0}, 0.01},
      {{0, 1, 1.02, -1}, {0, 1, 0.0, 0.98}, 0.004},
  };
  for (const Caso& k : casos) EXPECT_NEAR(ToleranciaDidi(k.curta, k.longa), k.tol, 1e-12);
}

TEST(OsciladoresKernels, AgulhadaDidiAbreEMantemAPosicao) {
  using D = DecisaoOsc;
  // s = 0.01: band 0.98..1.02. Bars 1 and 2 lack the two bars before them.
  // Bar 3 sees the short line cross above the long one between bars 1 and 2
  // inside the band: buy, held while it stays above; at bar 7 it falls
  // below: flat.
  const std::vector<double> curta{0, 0.99, 1.01, 1.005, 1.01, 1.02, 1.03, 0.99, 0.995, 0.99, 0.97};
  const std::vector<double> longa{0, 1.00, 1.00, 1.000, 1.00, 1.00, 1.00, 1.00, 1.000, 1.00, 1.05};
  std::vector<D> d(curta.size());
  DecisoesDidi(curta, longa, 0.01, d);
  const std::vector<D> esperado{D::Zera, D::Zera, D::Zera, D::Compra, D::Compra, D::Compra, D::Compra,
                                D::Zera, D::Zera, D::Zera, D::Zera};
  // Bar 8: the needle test looks at bars 7 and 6: short line fell below the
  // long one at bar 7 (0.99 < 1.00) after being above at 6: sell needle
  // inside the band, and the long line is above the short: sell.
  std::vector<D> e = esperado;
  e[8] = D::Venda;
  e[9] = D::Venda;
  e[10] = D::Venda;
  EXPECT_EQ(d, e);
  // The same cross outside the band is no needle.
  std::vector<D> fora(curta.size());
  DecisoesDidi(curta, longa, 0.001, fora);
  EXPECT_TRUE(std::all_of(fora.begin(), fora.end(), [](D x) { return x == D::Zera; }));
}

}  // namespace
}  // namespace qv
