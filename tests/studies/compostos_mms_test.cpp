// The Super MMS kernels against their rules written out here: the weekly
// study bar by bar, the daily study over weeks grouped first and judged
// after (a week ends on its Friday, or on the next week's first bar when it
// has none), the extended study's sampling, and the intraday study's two
// stages; random series of 20,000 bars and appended bars.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

double MmsMedia(const Vet& v, int b, int p, double div) {
  double s = 0;
  for (int k = b - p + 1; k <= b; ++k)
    if (k >= 1) s += v[k];
  return s / div;
}

double MmsRegra(double ant, double L, bool longo, bool curto) {
  if (ant == -L && longo) return L;
  return curto ? -L : ant;
}

struct MmsBarras {
  Vet O, F;
  std::vector<int32_t> dias;
};

// Trading days from 02/01/2023 with some days missing (holidays), a
// random walk of closes.
MmsBarras MmsAleatoria(int n, unsigned semente) {
  using namespace std::chrono;
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-5, 5);
  MmsBarras s{Vet(n + 1), Vet(n + 1), std::vector<int32_t>(n + 1)};
  sys_days d = year{2023} / January / 2;
  double p = 300;
  for (int i = 1; i <= n; ++i) {
    for (;;) {
      const weekday w{d};
      if (w != Saturday && w != Sunday && g() % 17 != 0) break;  // a holiday now and then
      d += days{1};
    }
    const year_month_day ymd{d};
    s.dias[i] = int(ymd.year()) * 10000 + int(unsigned(ymd.month())) * 100 + int(unsigned(ymd.day()));
    d += days{1};
    s.O[i] = p + passo(g) * 0.1;
    p += passo(g) * 0.2;
    s.F[i] = p;
  }
  return s;
}

int MmsDiaSemana(int32_t amd) {
  using namespace std::chrono;
  const sys_days d = year{amd / 10000} / month{unsigned(amd / 100 % 100)} / day{unsigned(amd % 100)};
  return int((weekday{d}.c_encoding() + 1) % 7);  // Saturday 0 .. Friday 6
}

// The daily study by weeks: bars grouped into weeks first (a new week where
// the weekday falls or after a Friday), each week judged on its Friday or
// on the first bar of the week after; the newest week without a Friday is
// not judged.
Vet MmsDiarioPorSemanas(const MmsBarras& s, int p1, int p2) {
  const int n = static_cast<int>(s.F.size()) - 1;
  std::vector<int> inicio;
  for (int i = 1; i <= n; ++i)
    if (i == 1 || MmsDiaSemana(s.dias[i]) < MmsDiaSemana(s.dias[i - 1]) || MmsDiaSemana(s.dias[i - 1]) == 6)
      inicio.push_back(i);
  std::vector<std::vector<int>> julgadas(n + 2);  // weeks judged at each bar
  for (size_t w = 0; w < inicio.size(); ++w) {
    const int fim = w + 1 < inicio.size() ? inicio[w + 1] - 1 : n;
    if (MmsDiaSemana(s.dias[fim]) == 6) julgadas[fim].push_back(int(w));
    else if (w + 1 < inicio.size()) julgadas[fim + 1].push_back(int(w));
  }
  Vet semana(inicio.size() + 1), E(n + 1);
  for (int i = 1; i <= n; ++i) {
    E[i] = E[i - 1];
    for (int w : julgadas[i]) {
      const int fim = size_t(w) + 1 < inicio.size() ? inicio[w + 1] - 1 : n;
      const int W = w + 1;
      semana[W] = s.F[fim];
      if (W < p1 || W < p2) continue;
      const double m1 = MmsMedia(semana, W, p1, p1), m2 = MmsMedia(semana, W, p2, p2);
      const double FS = semana[W], AS = s.O[inicio[w]];
      E[i] = MmsRegra(E[i], 1, FS > m1 && FS > m2, FS < m2 && FS < AS);
    }
  }
  return E;
}

TEST(CompostosMMS, SemanalIgualARegraEAltaNuncaCompra) {
  const MmsBarras s = MmsAleatoria(20000, 4);
  const size_t tam = s.F.size();
  for (auto [p1, p2] : {std::pair{14, 8}, std::pair{5, 20}, std::pair{1, 1}}) {
    Vet E(tam);
    for (int i = std::max(p1, p2); i < int(tam); ++i) {
      const double m1 = MmsMedia(s.F, i, p1, p1), m2 = MmsMedia(s.F, i, p2, p2);
      E[i] = MmsRegra(E[i - 1], 1, s.F[i] > m1 && s.F[i] > m2, s.F[i] < m2 && s.F[i] < s.O[i]);
    }
    Vet m1(tam), m2(tam), e(tam);
    ASSERT_TRUE(CalculaSuperMMSSemanal(s.O, s.F, p1, p2, m1, m2, e));
    EXPECT_EQ(e, E) << p1 << "/" << p2;
  }
  // Closes rising from the first bar: the state never leaves 0 for a buy.
  Vet O(200), F(200), m1(200), m2(200), e(200);
  for (int i = 1; i < 200; ++i) F[i] = 10 + i, O[i] = F[i] - 0.5;
  ASSERT_TRUE(CalculaSuperMMSSemanal(O, F, 14, 8, m1, m2, e));
  for (double v : e) EXPECT_EQ(v, 0);
}

TEST(CompostosMMS, DiarioPorSemanasEAcrescentandoBarras) {
  const MmsBarras s = MmsAleatoria(20000, 8);
  const size_t tam = s.F.size();
  const Vet E = MmsDiarioPorSemanas(s, 14, 8);
  Vet sem(tam), m1(tam), m2(tam), e(tam);
  ASSERT_TRUE(CalculaSuperMMSDiario(s.dias, s.O, s.F, 14, 8, sem, m1, m2, e));
  EXPECT_EQ(e, E);
  int turnos = 0;
  for (size_t i = 2; i < tam; ++i) turnos += e[i] != e[i - 1];
  EXPECT_GT(turnos, 50);
  // Appending bars, one at a time over a stretch: no earlier bar changes.
  for (size_t corte = 500; corte < 520; ++corte) {
    MmsBarras c{Vet(s.O.begin(), s.O.begin() + corte), Vet(s.F.begin(), s.F.begin() + corte),
                std::vector<int32_t>(s.dias.begin(), s.dias.begin() + corte)};
    Vet sc(corte), a(corte), b(corte), ec(corte);
    ASSERT_TRUE(CalculaSuperMMSDiario(c.dias, c.O, c.F, 14, 8, sc, a, b, ec));
    for (size_t i = 1; i < corte; ++i) ASSERT_EQ(ec[i], e[i]) << corte << " " << i;
  }
}

TEST(CompostosMMS, DiarioSemanaComSextaFeriadoFechaNaSegunda) {
  // Periods of 2 weeks. Week 1: Mon 02/01/2023 .. Fri 06/01, close 10.
  // Week 2: Mon 09/01 .. Thu 12/01 (Friday a holiday), open 10, close 8:
  // below the average 9 and below its open, a short, judged on Monday
  // 16/01 (the next week's first bar), not on the Thursday, which a bar
  // after it might still have followed.
  MmsBarras s;
  s.dias = {0,        20230102, 20230103, 20230104, 20230105, 20230106, 20230109, 20230110,
            20230111, 20230112, 20230116, 20230117};
  s.O = {0, 10, 10, 10, 10, 10, 10, 9.5, 9, 8.5, 8, 8};
  s.F = {0, 10, 10, 10, 10, 10, 9.5, 9, 8.5, 8, 8, 8};
  const size_t tam = s.F.size();
  Vet sem(tam), m1(tam), m2(tam), e(tam);
  ASSERT_TRUE(CalculaSuperMMSDiario(s.dias, s.O, s.F, 2, 2, sem, m1, m2, e));
  const Vet esperado{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1};
  EXPECT_EQ(e, esperado);
  EXPECT_EQ(sem[2], 8);  // the second week's close is Thursday's
  EXPECT_EQ(m2[10], 9);
  EXPECT_EQ(e, MmsDiarioPorSemanas(s, 2, 2));
  // Without the Monday the Thursday, the newest bar, ends no week.
  MmsBarras c{Vet(s.O.begin(), s.O.begin() + 10), Vet(s.F.begin(), s.F.begin() + 10),
              std::vector<int32_t>(s.dias.begin(), s.dias.begin() + 10)};
  Vet sc(10), a(10), b(10), ec(10);
  ASSERT_TRUE(CalculaSuperMMSDiario(c.dias, c.O, c.F, 2, 2, sc, a, b, ec));
  EXPECT_EQ(ec[9], 0);
  EXPECT_EQ(MmsDiaSemana(20230106), 6);
  for (int32_t d : {20230102, 20230105, 20230106, 20230107, 20240229, 19991231})
    EXPECT_EQ(DiaDaSemanaMMS(d), MmsDiaSemana(d)) << d;
}

TEST(CompostosMMS, EstendidaAmostrasEIgualARegra) {
  const MmsBarras s = MmsAleatoria(20000, 6);
  const size_t tam = s.F.size();
  for (auto [p1, p2, p3] : {std::tuple{3, 7, 9}, std::tuple{5, 2, 1}, std::tuple{4, 4, 3}}) {
    SCOPED_TRACE(::testing::Message() << p1 << "/" << p2 << "/" << p3);
    Vet A(tam), E(tam);
    std::vector<int> conta(tam);
    for (int i = p3; i < int(tam); ++i) {
      conta[i] = conta[i - 1] < p3 - 1 ? conta[i - 1] + 1 : 0;
      if (conta[i] == 0) A[i] = s.F[i];
    }
    for (int i = p1 * p3; i < int(tam); ++i) {
      const double m1 = MmsMedia(A, i, p1 * p3, p1 * p3), m2 = MmsMedia(A, i, p2 * p3, p2 * p3);
      const bool caiu = i - p3 >= 1 && s.F[i] < s.F[i - p3];
      E[i] = MmsRegra(E[i - 1], 100, A[i] > 0 && A[i] > p3 * m1 && A[i] > p3 * m2, A[i] > 0 && A[i] < p3 * m2 && caiu);
    }
    Vet amostra(tam), m1(tam), m2(tam), e(tam);
    ASSERT_TRUE(CalculaSuperMMSEstendida(s.F, p1, p2, p3, amostra, m1, m2, e));
    EXPECT_EQ(amostra, A);
    EXPECT_EQ(e, E);
  }
  Vet amostra(tam), m1(tam), m2(tam), e(tam);
  ASSERT_TRUE(CalculaSuperMMSEstendida(s.F, 3, 7, 9, amostra, m1, m2, e));
  std::vector<int> amostradas;
  for (int i = 1; i < 40; ++i)
    if (amostra[i] != 0) amostradas.push_back(i);
  EXPECT_EQ(amostradas, (std::vector<int>{17, 26, 35}));
  for (int i = 1; i < 35; ++i) EXPECT_EQ(e[i], 0) << i;
}

// The extended study's averages are the sums of every bar of their windows
// added in bar order, bit for bit, on closes whose sums round differently
// in any other order (magnitudes from 1e-3 to 1e15), whole and fractional
// periods (the windows fVar1 x fVar3 rounded, 8 bars for 2.4 x 3.4: a
// sample leaves the window on a bar where none enters) and a sample at
// every bar.
TEST(CompostosMMS, EstendidaMediasSaoAsSomasDeTodasAsBarrasEmOrdem) {
  std::mt19937_64 gerador(77);
  std::uniform_real_distribution<double> mantissa(1, 2);
  std::uniform_int_distribution<int> expoente(-10, 50);
  Vet F(3001);
  for (size_t i = 1; i < F.size(); ++i) F[i] = std::ldexp(mantissa(gerador), expoente(gerador));
  for (auto [p1, p2, p3] : {std::tuple{3.0, 7.0, 9.0}, std::tuple{2.6, 4.4, 3.4}, std::tuple{2.4, 4.4, 3.4},
                            std::tuple{5.0, 2.0, 1.0},
                            std::tuple{1.0, 12.0, 2.0}, std::tuple{40.0, 60.0, 50.0}}) {
    SCOPED_TRACE(::testing::Message() << p1 << "/" << p2 << "/" << p3);
    const size_t tam = F.size();
    Vet amostra(tam), m1(tam), m2(tam), e(tam);
    ASSERT_TRUE(CalculaSuperMMSEstendida(F, p1, p2, p3, amostra, m1, m2, e));
    const int N1 = int(std::lround(p1 * p3)), N2 = int(std::lround(p2 * p3));
    for (int i = N1; i < int(tam); ++i) {
      ASSERT_EQ(m1[i], MmsMedia(amostra, i, N1, p1 * p3)) << i;
      ASSERT_EQ(m2[i], MmsMedia(amostra, i, N2, p2 * p3)) << i;
    }
  }
}

TEST(CompostosMMS, IntradayDuasEtapasEPrimeiraVendaEm56) {
  const MmsBarras s = MmsAleatoria(20000, 10);
  const size_t tam = s.F.size();
  for (auto [p1, p2] : {std::pair{56, 18}, std::pair{5, 9}, std::pair{1, 1}}) {
    Vet EB(tam), ME(tam), E(tam);
    for (int i = p1; i < int(tam); ++i) {
      const double m = MmsMedia(s.F, i, p1, p1);
      EB[i] = MmsRegra(EB[i - 1], 1, s.F[i] > m && s.F[i] > s.O[i], s.F[i] < m && s.F[i] < s.O[i]);
    }
    for (int i = p2; i < int(tam); ++i) {
      ME[i] = MmsMedia(EB, i, p2, p2);
      E[i] = EB[i] == 1 && ME[i] > 0 ? 1 : (EB[i] == -1 && ME[i] < 0 ? -1 : E[i - 1]);
    }
    Vet m1(tam), eb(tam), me(tam), e(tam);
    ASSERT_TRUE(CalculaSuperMMSIntraday(s.O, s.F, p1, p2, m1, eb, me, e));
    EXPECT_EQ(eb, EB);
    for (size_t i = 1; i < tam; ++i) ASSERT_NEAR(me[i], ME[i], 1e-12) << i;
    EXPECT_EQ(e, E);
  }
  // Flat bars up to 55, then bar 56 closes below its open and the average.
  Vet O(80, 10), F(80, 10);
  for (int i = 56; i < 80; ++i) O[i] = 10, F[i] = 9;
  Vet m1(80), eb(80), me(80), e(80);
  ASSERT_TRUE(CalculaSuperMMSIntraday(O, F, 56, 18, m1, eb, me, e));
  for (int i = 1; i < 56; ++i) EXPECT_EQ(e[i], 0) << i;
  EXPECT_EQ(e[56], -1);
}

// Candlesticks + Super MMS (Diário): the weekly state of the daily study
// at +-100 and the pattern state, each from its own rules written here.
int MmsPadraoRef(const Vet& O, const Vet& H, const Vet& L, const Vet& C, int i) {
  auto corpoAbaixo = [&](int a, int b) { return std::max(O[a], C[a]) < std::min(O[b], C[b]); };
  const bool bebeAlta = corpoAbaixo(i - 1, i - 2) && corpoAbaixo(i - 1, i) && L[i - 2] < L[i - 3];
  const bool bebeBaixa = corpoAbaixo(i - 2, i - 1) && corpoAbaixo(i, i - 1) && H[i - 2] > H[i - 3];
  const bool envAlta = C[i - 1] < O[i - 1] && C[i] > O[i] && O[i] < C[i - 1] && C[i] > O[i - 1] &&
                       C[i - 1] < C[i - 2] && L[i - 1] < L[i - 2];
  const bool envBaixa = C[i - 1] > O[i - 1] && C[i] < O[i] && O[i] > C[i - 1] && C[i] < O[i - 1] &&
                        C[i - 1] > C[i - 2] && H[i - 1] > H[i - 2];
  const double B = std::abs(O[i - 1] - C[i - 1]);
  const bool piercing = C[i - 1] < O[i - 1] && C[i] > O[i] && O[i] < C[i - 1] - B / 3 && C[i] > C[i - 1] + B / 3 &&
                        C[i] < O[i - 1] && L[i - 1] < L[i - 2];
  const bool nuvem = C[i - 1] > O[i - 1] && C[i] < O[i] && O[i] > C[i - 1] + B / 3 && C[i] < C[i - 1] - B / 3 &&
                     C[i] > O[i - 1] && H[i - 1] > H[i - 2];
  if (bebeAlta || envAlta || piercing) return 1;
  if (bebeBaixa || envBaixa || nuvem) return -1;
  return 0;
}

TEST(CompostosMMS, CandlesMaisMMSNuncaPlano) {
  MmsBarras s = MmsAleatoria(20000, 12);
  const size_t tam = s.F.size();
  std::mt19937 g(3);
  Vet H(tam), L(tam);
  for (size_t i = 1; i < tam; ++i) {
    H[i] = std::max(s.O[i], s.F[i]) + (g() % 4) * 0.1;
    L[i] = std::min(s.O[i], s.F[i]) - (g() % 4) * 0.1;
  }
  const Vet semanal = MmsDiarioPorSemanas(s, 14, 8);
  Vet P(tam);
  for (int i = 1; i < int(tam); ++i) {
    const int p = i < 4 ? 1 : MmsPadraoRef(s.O, H, L, s.F, i);
    P[i] = p > 0 ? 50 : p < 0 ? -50 : P[i - 1] > 0 ? 30 : P[i - 1] < 0 ? -30 : 0;
  }
  Vet sem(tam), m1(tam), m2(tam), e(tam), p(tam);
  ASSERT_TRUE(CalculaCandlesMMS(s.dias, {s.O, H, L, s.F}, 14, 8, sem, m1, m2, e, p));
  for (size_t i = 1; i < tam; ++i) ASSERT_EQ(e[i], 100 * semanal[i]) << i;
  EXPECT_EQ(p, P);
  int compras = 0;
  for (size_t i = 1; i < tam; ++i) {
    const DecisaoOsc d = DecisaoCandlesMMS(e[i], p[i]);
    ASSERT_NE(d, DecisaoOsc::Zera);
    compras += d == DecisaoOsc::Compra;
  }
  EXPECT_GT(compras, 100);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p[i], 50) << i;
}

}  // namespace
}  // namespace qv
