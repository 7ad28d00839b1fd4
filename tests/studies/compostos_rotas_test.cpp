// The Super Contagem, the intraday, weekly and extended Super MMS and the
// Super Agulhadas against their plain route written out here: each window
// summed in bar order by a lone loop, each quotient taken at its bar, each
// state chosen by jumps. The studies' passes work a block of bars at a time
// (whole-number sums slid exactly, divisions a vector at a time, states
// chosen by masks) and must give the same bits, on every vector width the
// processor has, over prices where the order of additions matters, NaN,
// infinities, +-0, flat stretches and series shorter than the periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "indicadores/compostos_kernels.h"
#include "indicadores/somas_em_ordem.h"

namespace qv {
namespace {

using Vet = std::vector<double>;
using Linhas = std::vector<Vet>;

// Sum of v over bars max(1, b - N + 1) .. b in bar order, by a lone loop.
double SomaPlana(const Vet& v, int b, int N) {
  double s = 0;
  for (int k = std::max(1, b - N + 1); k <= b; ++k) s += v[k];
  return s;
}

double RegraPlana(double ant, double L, bool longo, bool curto) {
  if (ant == -L && longo) return L;
  if (curto) return -L;
  return ant;
}

Linhas IntradayPlano(const Vet& A, const Vet& F, double p1, double p2) {
  const int n = static_cast<int>(F.size()) - 1, N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2);
  Linhas s(4, Vet(F.size()));
  Vet &m1 = s[0], &eb = s[1], &me = s[2], &e = s[3];
  for (int i = N1; i <= n; ++i) m1[i] = SomaPlana(F, i, N1) / p1;
  double soma = 0, E = 0, ant = 0;
  for (int i = 1; i <= n; ++i) {
    if (i >= N1) {
      E = RegraPlana(E, 1, F[i] > m1[i] && F[i] > A[i], F[i] < m1[i] && F[i] < A[i]);
      eb[i] = E;
    }
    soma += E;
    if (i - N2 >= 1) soma -= eb[i - N2];
    if (i < N2) continue;
    me[i] = soma / p2;
    if (E == 1 && me[i] > 0)
      ant = 1;
    else if (E == -1 && me[i] < 0)
      ant = -1;
    e[i] = ant;
  }
  return s;
}

Linhas SemanalPlano(const Vet& A, const Vet& F, double p1, double p2) {
  const int n = static_cast<int>(F.size()) - 1, N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2);
  Linhas s(3, Vet(F.size()));
  for (int i = N1; i <= n; ++i) s[0][i] = SomaPlana(F, i, N1) / p1;
  for (int i = N2; i <= n; ++i) s[1][i] = SomaPlana(F, i, N2) / p2;
  for (int i = std::max(N1, N2); i <= n; ++i)
    s[2][i] = RegraPlana(i > std::max(N1, N2) ? s[2][i - 1] : 0, 1, F[i] > s[0][i] && F[i] > s[1][i],
                         F[i] < s[1][i] && F[i] < A[i]);
  return s;
}

// The sample series holds +0 between its samples, and each mean is the sum
// of every bar of its window.
Linhas EstendidaPlana(const Vet& F, double p1, double p2, double p3) {
  const int n = static_cast<int>(F.size()) - 1, N3 = PeriodoComposto(p3);
  const int N1 = PeriodoComposto(p1 * p3), N2 = PeriodoComposto(p2 * p3);
  Linhas s(4, Vet(F.size()));
  Vet &am = s[0], &m1 = s[1], &m2 = s[2], &e = s[3];
  for (int i = 2 * N3 - 1; i <= n; i += N3) am[i] = F[i];
  for (int i = N1; i <= n; ++i) m1[i] = SomaPlana(am, i, N1) / (p1 * p3);
  for (int i = N1; i <= n; ++i) m2[i] = SomaPlana(am, i, N2) / (p2 * p3);
  double ant = 0;
  for (int i = std::max(N1, 1); i <= n; ++i) {
    const bool amostrada = am[i] > 0, caiu = i - N3 >= 1 && F[i] < F[i - N3];
    ant = RegraPlana(ant, 100, amostrada && am[i] > p3 * m1[i] && am[i] > p3 * m2[i],
                     amostrada && am[i] < p3 * m2[i] && caiu);
    e[i] = ant;
  }
  return s;
}

struct PrecosDaRota {
  Vet O, H, L, C, V;
};

Linhas AgulhadasPlanas(const PrecosDaRota& p, double p1, double p2, double p3) {
  const int n = static_cast<int>(p.C.size()) - 1;
  const int N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2), N3 = PeriodoComposto(p3);
  Linhas s(4, Vet(p.C.size()));
  Vet &curta = s[0], &media = s[1], &longa = s[2], &e = s[3];
  for (int i = N1; i <= n; ++i) curta[i] = SomaPlana(p.C, i, N1) / p1;
  for (int i = N2; i <= n; ++i) media[i] = SomaPlana(p.C, i, N2) / p2;
  const int todas = std::max({N1, N2, N3});
  const auto furada = [&](double m, int i) { return (p.O[i] < m && m < p.C[i]) || (p.O[i] > m && m > p.C[i]); };
  double ant = 0;
  for (int i = N3; i <= n; ++i) {
    double sm = 0, q = 0;
    for (int k = i - N3 + 1; k <= i; ++k) sm += p.C[k], q += p.C[k] * p.C[k];
    longa[i] = sm / p3;
    const double desvio = SeisCasas(DesvioPadraoSomas(N3, sm, q));
    const double volMedio = SomaPlana(p.V, i, N3) / p3;
    const bool agulha = i - 1 >= todas && furada(curta[i - 1], i - 1) && furada(media[i - 1], i - 1) &&
                        furada(longa[i - 1], i - 1) && p.V[i] > volMedio;
    const double Lg = longa[i];
    if (agulha && curta[i] > media[i] && media[i] > Lg && p.C[i] > p.C[i - 1])
      ant = 1000;
    else if (ant == 1000 && Lg != 0 && p.L[i] < p.L[i - 1] * (1 - desvio / (0.65 * Lg)))
      ant = 0;
    else if (agulha && curta[i] < media[i] && media[i] < Lg && p.C[i] < p.C[i - 1])
      ant = -1000;
    else if (ant == -1000 && Lg != 0 && p.H[i] > p.H[i - 1] * (1 + desvio / Lg))
      ant = 0;
    e[i] = ant;
  }
  return s;
}

// The count, its average, the state and its average by the rules, each
// choice a jump and each average a fresh sum of its window over the period
// as given; bars 0 and 1 have no move.
Linhas ContagemPlana(const Vet& A, const Vet& F, double periodo) {
  const int n = static_cast<int>(F.size()) - 1, N = PeriodoComposto(periodo);
  Linhas s(4, Vet(F.size()));
  Vet &c = s[0], &mc = s[1], &e = s[2], &me = s[3];
  for (int i = 2; i <= n; ++i) {
    if (F[i] > F[i - 1])
      c[i] = c[i - 1] >= 0 ? c[i - 1] + 1 : 1;
    else if (F[i] < F[i - 1])
      c[i] = c[i - 1] > 0 ? -1 : c[i - 1] - 1;
    else
      c[i] = c[i - 1];
  }
  for (int i = std::max(N, 1); i <= n; ++i) {
    mc[i] = SomaPlana(c, i, N) / periodo;
    const double ant = i > std::max(N, 1) ? e[i - 1] : 0;
    if (i >= 2 && c[i] > 2 && mc[i] > 0 && F[i] > F[i - 1] && F[i] > A[i])
      e[i] = 1;
    else if (ant == 1 && mc[i] < 0)
      e[i] = -1;
    else
      e[i] = ant;
  }
  for (int i = std::max(N, 1); i <= n; ++i) me[i] = SomaPlana(e, i, N) / periodo;
  return s;
}

// A random walk in steps of 0.1 (whose sums round by their order), with a
// flat stretch, a stretch at 0, and NaN, infinities and -0 planted past
// the middle when `raros`.
PrecosDaRota Caminho(size_t tam, unsigned semente, bool raros) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-4, 4), corpo(-6, 6), sombra(0, 3), volume(100, 400);
  PrecosDaRota p{Vet(tam), Vet(tam), Vet(tam), Vet(tam), Vet(tam)};
  double preco = 50.3;
  for (size_t i = 1; i < tam; ++i) {
    preco = std::max(0.1, preco + passo(g) * 0.1);
    p.O[i] = preco;
    p.C[i] = std::max(0.1, preco + corpo(g) * 0.1);
    p.H[i] = std::max(p.O[i], p.C[i]) + sombra(g) * 0.1;
    p.L[i] = std::min(p.O[i], p.C[i]) - sombra(g) * 0.1;
    p.V[i] = volume(g) * 1.1;
    preco = p.C[i];
  }
  const auto trecho = [&](size_t de, size_t ate, double v) {
    for (size_t i = de; i < ate && i < tam; ++i) p.O[i] = p.H[i] = p.L[i] = p.C[i] = v;
  };
  trecho(tam / 5, tam / 5 + 40, 61.7);
  trecho(tam / 3, tam / 3 + 30, 0.0);
  if (raros) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double estranhos[] = {nan, inf, -inf, -0.0, 1e300, -1e300, 4.9e-324, nan};
    for (size_t k = 0; k < std::size(estranhos); ++k) {
      const size_t i = tam / 2 + 37 * k;
      if (i >= tam || i == 0) continue;
      (k % 2 ? p.C : p.O)[i] = estranhos[k];
      p.L[i + 1 < tam ? i + 1 : i] = estranhos[k];
      p.V[i] = estranhos[k];
    }
  }
  return p;
}

void MesmosBits(const Linhas& esperadas, const Linhas& obtidas, const std::string& caso) {
  ASSERT_EQ(esperadas.size(), obtidas.size()) << caso;
  for (size_t k = 0; k < esperadas.size(); ++k)
    for (size_t b = 0; b < esperadas[k].size(); ++b)
      ASSERT_EQ(std::bit_cast<uint64_t>(esperadas[k][b]), std::bit_cast<uint64_t>(obtidas[k][b]))
          << caso << ": series " << k << ", bar " << b << " (" << esperadas[k][b] << " against " << obtidas[k][b]
          << ")";
}

// Runs `corpo` once on each vector width the processor has.
template <typename Corpo>
void EmCadaLargura(Corpo&& corpo) {
  const VetoresSomas antes = VetoresDasSomas();
  for (VetoresSomas v : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(v)) continue;
    VetoresDasSomas() = v;
    corpo("width " + std::to_string(static_cast<int>(v)));
  }
  VetoresDasSomas() = antes;
}

using S = std::span<double>;
const size_t kTamanhos[] = {0, 1, 2, 7, 60, 700, 3000};

TEST(CompostosRotas, IntradayESemanalDaoOsBitsDaRotaPlana) {
  const std::pair<double, double> periodos[] = {{56, 18}, {5, 9}, {1, 1}, {3, 40}, {2.6, 7.4}, {900, 4}};
  EmCadaLargura([&](const std::string& largura) {
    for (size_t tam : kTamanhos)
      for (bool raros : {false, true}) {
        const PrecosDaRota p = Caminho(tam, static_cast<unsigned>(tam) + 3, raros);
        for (auto [p1, p2] : periodos) {
          const std::string caso = largura + ", " + std::to_string(tam) + " bars, " + std::to_string(p1) + "/" +
                                   std::to_string(p2) + (raros ? ", rare values" : "");
          Linhas in(4, Vet(tam));
          ASSERT_TRUE(CalculaSuperMMSIntraday(p.O, p.C, p1, p2, S(in[0]), S(in[1]), S(in[2]), S(in[3])));
          MesmosBits(IntradayPlano(p.O, p.C, p1, p2), in, "intraday, " + caso);
          Linhas se(3, Vet(tam));
          ASSERT_TRUE(CalculaSuperMMSSemanal(p.O, p.C, p1, p2, S(se[0]), S(se[1]), S(se[2])));
          MesmosBits(SemanalPlano(p.O, p.C, p1, p2), se, "weekly, " + caso);
        }
      }
  });
}

// The intraday study works a block of 256 bars in one pass and its state
// chains 64 bars a word: periods and lengths that put the first bar, the
// first fall, the second window's start and the series' end on and beside
// those edges; second windows as long as the pass remembers and one longer
// (the bar route then); series that rise from the start (rises before the
// first fall count for nothing); inputs and outputs that start off a
// vector's alignment; and a series long enough that its blocks are
// streamed out, in lines that start past the first bar.
TEST(CompostosRotas, IntradayEmBlocosDaOsBitsDaRotaPlana) {
  struct Caso {
    double p1, p2;
    size_t tam;
  };
  const Caso casos[] = {{56, 18, 56 + 3 * 256 + 1}, {56, 18, 56 + 2 * 256}, {56, 18, 56 + 64 + 7},
                        {3, 255, 2000},  {3, 256, 2000},  {3, 257, 2000},  {300, 7, 1300},
                        {1, 256, 600},   {7.4, 64.6, 1500}, {20, 300, 900}, {2, 1, 130},
                        // Long enough to be streamed out.
                        {56, 18, (size_t{1} << 17) + 77}};
  EmCadaLargura([&](const std::string& largura) {
    for (const Caso& c : casos)
      for (bool sobeAntes : {false, true})
        for (size_t desvio : {size_t{0}, size_t{1}, size_t{3}}) {
          const std::string caso = largura + ", " + std::to_string(c.tam) + " bars, " + std::to_string(c.p1) + "/" +
                                   std::to_string(c.p2) + (sobeAntes ? ", rising start" : "") + ", offset " +
                                   std::to_string(desvio);
          PrecosDaRota p = Caminho(c.tam, static_cast<unsigned>(c.tam + desvio), desvio == 1);
          // A steady rise over the first 400 bars: each close above its
          // open and its average, so the first fall comes only after it.
          for (size_t i = 1; sobeAntes && i < std::min<size_t>(c.tam, 400); ++i) {
            p.O[i] = 10 + 0.1 * static_cast<double>(i);
            p.C[i] = p.O[i] + 0.05;
          }
          Vet O(desvio, 7.0), C(desvio, 7.0);
          O.insert(O.end(), p.O.begin(), p.O.end());
          C.insert(C.end(), p.C.begin(), p.C.end());
          Linhas bruto(4, Vet(c.tam + desvio + 1, 123.0));
          const auto parte = [&](Vet& v) { return S(v).subspan(desvio, c.tam); };
          ASSERT_TRUE(CalculaSuperMMSIntraday(std::span<const double>(O).subspan(desvio),
                                              std::span<const double>(C).subspan(desvio), c.p1, c.p2,
                                              parte(bruto[0]), parte(bruto[1]), parte(bruto[2]), parte(bruto[3])));
          Linhas obtidas;
          for (Vet& v : bruto) {
            // Nothing written before or past its own bars.
            ASSERT_EQ(v.back(), 123.0) << caso;
            ASSERT_EQ(desvio > 0 ? v[desvio - 1] : 123.0, 123.0) << caso;
            obtidas.emplace_back(v.begin() + static_cast<std::ptrdiff_t>(desvio),
                                 v.begin() + static_cast<std::ptrdiff_t>(desvio + c.tam));
          }
          MesmosBits(IntradayPlano(p.O, p.C, c.p1, c.p2), obtidas, "intraday, " + caso);
        }
  });
}

TEST(CompostosRotas, EstendidaDaOsBitsDaRotaPlana) {
  const double periodos[][3] = {{3, 7, 9}, {1, 2, 1}, {2, 5, 4}, {2.4, 3.4, 3}, {7, 3, 30}};
  EmCadaLargura([&](const std::string& largura) {
    for (size_t tam : kTamanhos)
      for (bool raros : {false, true}) {
        const PrecosDaRota p = Caminho(tam, static_cast<unsigned>(tam) + 5, raros);
        for (const auto& q : periodos) {
          Linhas es(4, Vet(tam));
          ASSERT_TRUE(CalculaSuperMMSEstendida(p.C, q[0], q[1], q[2], S(es[0]), S(es[1]), S(es[2]), S(es[3])));
          MesmosBits(EstendidaPlana(p.C, q[0], q[1], q[2]), es,
                     largura + ", " + std::to_string(tam) + " bars, " + std::to_string(q[0]) + "/" +
                         std::to_string(q[1]) + "/" + std::to_string(q[2]) + (raros ? ", rare values" : ""));
        }
      }
  });
}

TEST(CompostosRotas, AgulhadasDaoOsBitsDaRotaPlana) {
  const double periodos[][3] = {{3, 8, 20}, {2, 4, 6}, {20, 8, 3}, {1, 1, 1}, {3, 8, 300}, {2.5, 5, 9.6}};
  EmCadaLargura([&](const std::string& largura) {
    for (size_t tam : kTamanhos)
      for (bool raros : {false, true})
        // Prices moved down to about 0 too: bodies that span 0 there show
        // whether a needle is judged before the long average has a value (0
        // until then).
        for (double desloca : {0.0, -50.3}) {
          PrecosDaRota p = Caminho(tam, static_cast<unsigned>(tam) + 7, raros);
          for (Vet* v : {&p.O, &p.H, &p.L, &p.C})
            for (size_t i = 1; i < tam; ++i) (*v)[i] += desloca;
          for (const auto& q : periodos) {
            Linhas ag(4, Vet(tam));
            ASSERT_TRUE(CalculaSuperAgulhadas({p.O, p.H, p.L, p.C}, p.V, q[0], q[1], q[2], S(ag[0]), S(ag[1]), S(ag[2]),
                                              S(ag[3])));
            MesmosBits(AgulhadasPlanas(p, q[0], q[1], q[2]), ag,
                       largura + ", " + std::to_string(tam) + " bars, " + std::to_string(q[0]) + "/" +
                           std::to_string(q[1]) + "/" + std::to_string(q[2]) + (raros ? ", rare values" : "") +
                           (desloca != 0 ? ", about 0" : ""));
          }
        }
  });
}

// A series long enough for the outputs to be written with streaming stores,
// each output placed at another offset from a cache line and starting
// stale: every bar gets its own value and nothing past the series changes.
TEST(CompostosRotas, AgulhadasLongasDaoOsBitsDaRotaPlana) {
  constexpr size_t kTam = 140000, kFolga = 8;
  const double periodos[][3] = {{3, 8, 20}, {20, 8, 3}};
  EmCadaLargura([&](const std::string& largura) {
    for (bool raros : {false, true}) {
      const PrecosDaRota p = Caminho(kTam, 29, raros);
      for (const auto& q : periodos) {
        const std::string caso = largura + ", " + std::to_string(q[0]) + "/" + std::to_string(q[1]) + "/" +
                                 std::to_string(q[2]) + (raros ? ", rare values" : "");
        Linhas ag(4, Vet(kTam + kFolga, 7.5));
        std::span<double> s[4];
        for (size_t k = 0; k < 4; ++k) s[k] = std::span(ag[k]).subspan(k + 1, kTam);
        ASSERT_TRUE(CalculaSuperAgulhadas({p.O, p.H, p.L, p.C}, p.V, q[0], q[1], q[2], s[0], s[1], s[2], s[3]));
        Linhas obtidas(4);
        for (size_t k = 0; k < 4; ++k) {
          obtidas[k].assign(s[k].begin(), s[k].end());
          for (size_t j = 0; j < ag[k].size(); ++j)
            if (j <= k || j > k + kTam) {
              ASSERT_EQ(ag[k][j], 7.5) << caso << ": series " << k << ", past it at " << j;
            }
        }
        MesmosBits(AgulhadasPlanas(p, q[0], q[1], q[2]), obtidas, caso);
      }
    }
  });
}

TEST(CompostosRotas, ContagemDaOsBitsDaRotaPlana) {
  // 0.5 and 2.6 divide by a period other than the window's length; 4000 is
  // longer than every series.
  const double periodos[] = {10, 1, 0.5, 2, 2.6, 37, 4000};
  EmCadaLargura([&](const std::string& largura) {
    for (size_t tam : kTamanhos)
      for (bool raros : {false, true}) {
        const PrecosDaRota p = Caminho(tam, static_cast<unsigned>(tam) + 11, raros);
        for (double periodo : periodos) {
          Linhas co(4, Vet(tam));
          ASSERT_TRUE(CalculaSuperContagem(p.O, p.C, periodo, S(co[0]), S(co[1]), S(co[2]), S(co[3])));
          MesmosBits(ContagemPlana(p.O, p.C, periodo), co,
                     largura + ", " + std::to_string(tam) + " bars, " + std::to_string(periodo) +
                         (raros ? ", rare values" : ""));
        }
      }
  });
}

// Runs longer than a vector and than a block of bars (256), so each count
// and each state is carried across both: closes in stretches of rises,
// falls and flat bars of lengths 1 to 600, each stretch's opens under or
// over its closes, with a NaN close and an infinite open now and then.
TEST(CompostosRotas, ContagemDaOsBitsDaRotaPlanaEmCorridasLongas) {
  const int trechos[][3] = {{+1, 300, 1}, {0, 9, 1}, {+1, 20, -1}, {-1, 600, 1}, {+1, 5, 1}, {0, 1, 1},
                            {+1, 270, 1}, {-1, 3, 1}, {+1, 257, 1}, {-1, 1, 1}, {+1, 8, 1}, {-1, 100, -1}};
  Vet A, F;
  double preco = 1000;
  for (int volta = 0; volta < 3; ++volta)
    for (const auto& t : trechos)
      for (int k = 0; k < t[1]; ++k) {
        preco += 0.1 * t[0];
        F.push_back(preco);
        A.push_back(preco - 0.05 * t[2]);
      }
  F[700] = std::numeric_limits<double>::quiet_NaN();
  A[1400] = std::numeric_limits<double>::infinity();
  A[2100] = -std::numeric_limits<double>::infinity();
  EmCadaLargura([&](const std::string& largura) {
    for (double periodo : {10.0, 1.0, 255.0, 300.4, 800.0})
      for (size_t tam : {F.size(), size_t{1031}}) {
        const Vet a(A.begin(), A.begin() + tam), f(F.begin(), F.begin() + tam);
        Linhas co(4, Vet(tam));
        ASSERT_TRUE(CalculaSuperContagem(a, f, periodo, S(co[0]), S(co[1]), S(co[2]), S(co[3])));
        MesmosBits(ContagemPlana(a, f, periodo), co,
                   largura + ", " + std::to_string(tam) + " bars, period " + std::to_string(periodo));
      }
  });
}

// A caller may hand the closes back as the count's series, or the opens as
// the state's: every width then gives what the bar-by-bar loop gives, which
// reads each close before it writes that bar's count.
TEST(CompostosRotas, ContagemSobreAsPropriasEntradasComoOLacoBarraABarra) {
  const PrecosDaRota p = Caminho(3000, 29, false);
  const auto calcula = [&](VetoresSomas v, bool sobreFechamentos) {
    const VetoresSomas antes = VetoresDasSomas();
    VetoresDasSomas() = v;
    Vet a = p.O, f = p.C;
    Linhas co(4, Vet(p.C.size()));
    S contagem = sobreFechamentos ? S(f) : S(co[0]), estado = sobreFechamentos ? S(co[2]) : S(a);
    EXPECT_TRUE(CalculaSuperContagem(a, f, 10, contagem, S(co[1]), estado, S(co[3])));
    VetoresDasSomas() = antes;
    return Linhas{Vet(contagem.begin(), contagem.end()), co[1], Vet(estado.begin(), estado.end()), co[3]};
  };
  for (bool sobreFechamentos : {true, false}) {
    const Linhas esperadas = calcula(VetoresSomas::Sse2, sobreFechamentos);
    EmCadaLargura([&](const std::string& largura) {
      MesmosBits(esperadas, calcula(VetoresDasSomas(), sobreFechamentos),
                 largura + (sobreFechamentos ? ", counts over the closes" : ", states over the opens"));
    });
  }
}

}  // namespace
}  // namespace qv
