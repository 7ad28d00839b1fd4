// The z-score studies against their rules written out here, bit for bit:
// every window summed afresh in bar order, its deviation by the library's
// definition (DesvioPadraoSomas rounded by SeisCasas) and the states by
// plain if/else, on series with NaN, infinities, zeros of both signs,
// values whose squares overflow and flat stretches, shorter and longer than
// the periods, with the shorter of two periods either first or second.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace qv {
// Its own namespace: the unity batches put other studies' tests beside it.
namespace cadeias_regras {
namespace {

using Serie = std::vector<double>;

// A two-decimal walk with a flat stretch and, now and then, a value that
// breaks every window it falls in.
void SerieComExtremos(int n, Serie& F, Serie& L) {
  std::mt19937 g(static_cast<unsigned>(n) + 5);
  std::uniform_int_distribution<int> passo(-6, 6);
  const double inf = std::numeric_limits<double>::infinity();
  const double extremos[] = {std::nan(""), inf, -inf, 0.0, -0.0, 1e200, -1e200};
  F.assign(static_cast<size_t>(n) + 1, 0);
  L.assign(F.size(), 0);
  double p = 300;
  for (int i = 1; i <= n; ++i) {
    if (i % 250 < 40 && i > 250) {
      F[i] = p;  // flat: deviation 0
    } else {
      p += passo(g) * 0.05;
      F[i] = std::round(p * 100) / 100;
    }
    if (i % 173 == 97) F[i] = extremos[(i / 173) % std::size(extremos)];
    L[i] = F[i] - (g() % 4) * 0.05;
  }
}

// The sum and sum of squares of v over bars b - P + 1 .. b, in that order.
void Janela(const Serie& v, int b, int P, double& s, double& q) {
  s = q = 0;
  for (int k = b - P + 1; k <= b; ++k) s += v[k], q += v[k] * v[k];
}

double Desvio(const Serie& v, int b, int P) {
  double s, q;
  Janela(v, b, P, s, q);
  return SeisCasas(DesvioPadraoSomas(P, s, q));
}

// The mean of v over the window, 0 before bar `de`.
Serie Medias(const Serie& v, int P, int de, double divisor) {
  Serie m(v.size(), 0);
  for (int b = de; b < static_cast<int>(v.size()); ++b) {
    double s, q;
    Janela(v, b, P, s, q);
    m[b] = s / divisor;
  }
  return m;
}

struct ZPelasRegras {
  Serie M, Z;
};

ZPelasRegras Zs(const Serie& F, int N) {
  ZPelasRegras r{Serie(F.size(), 0), Serie(F.size(), 0)};
  for (int b = N; b < static_cast<int>(F.size()); ++b) {
    double s, q;
    Janela(F, b, N, s, q);
    const double d = SeisCasas(DesvioPadraoSomas(N, s, q));
    r.M[b] = s / N;
    r.Z[b] = d != 0 ? (F[b] - r.M[b]) / d : 0;
  }
  return r;
}

bool Sobe(const Serie& F, const Serie& L, int b) { return F[b] >= F[b - 1] && L[b] >= L[b - 1]; }
bool Desce(const Serie& F, const Serie& L, int b) { return F[b] <= F[b - 1] && L[b] <= L[b - 1]; }

// The accumulation family's chain: z, accumulation, regime.
std::vector<Serie> CadeiaPelasRegras(const Serie& F, const Serie& L, int N) {
  const Serie Z = Zs(F, N).Z, A = Medias(Z, N, 2 * N, N);
  Serie R(F.size(), 0);
  for (int b = 2 * N; b < static_cast<int>(F.size()); ++b) {
    if (A[b] > 0 && Sobe(F, L, b)) R[b] = 1;
    else if (A[b] < 0 && Desce(F, L, b)) R[b] = -1;
    else R[b] = R[b - 1];
  }
  return {Z, A, R};
}

std::vector<Serie> AEPelasRegras(const Serie& F, const Serie& L, int N1, int N2, int N3) {
  const size_t t = F.size();
  const ZPelasRegras z = Zs(F, N1);
  Serie D(t, 0), V(t, 0), S(t, 0);
  for (int b = N2; b < static_cast<int>(t); ++b) D[b] = Desvio(F, b, N2);
  const Serie E = Medias(D, N3, N2 + N3, N3), A = Medias(z.Z, N1, 2 * N1, N1);
  for (int b = std::max(2 * N1, N2 + N3 + 1); b < static_cast<int>(t); ++b) {
    if (D[b] < E[b] && F[b] > z.M[b]) V[b] = 1;
    else if (D[b] > E[b] && F[b] < z.M[b]) V[b] = -1;
    else V[b] = V[b - 1];
    if (V[b] == 0) S[b] = 0;
    else if (A[b] > 0 && Sobe(F, L, b)) S[b] = V[b] == 1 ? 1 : S[b - 1];
    else if (A[b] < 0 && Desce(F, L, b)) S[b] = V[b] == -1 ? -1 : S[b - 1];
    else S[b] = S[b - 1];
  }
  return {z.Z, A, D, E, V, S};
}

std::vector<Serie> SinalPelasRegras(const Serie& F, int N1, int N2, int N3, ModoSuperSinal modo) {
  const size_t t = F.size();
  const Serie M = Medias(F, N1, N1, N1);
  Serie D(t, 0), S(t, 0);
  for (int b = N2; b < static_cast<int>(t); ++b) D[b] = Desvio(F, b, N2);
  const Serie E = Medias(D, N3, N2 + N3, N3);
  double e = 0, g1 = 0, g2 = 0;
  for (int b = N2 + N3; b < static_cast<int>(t); ++b) {
    const bool calmo = D[b] < E[b], agitado = D[b] > E[b];
    const bool acima = b >= N1 && F[b] > M[b], abaixo = b >= N1 && F[b] < M[b];
    if (modo == ModoSuperSinal::Sinal) {
      if (calmo && acima) e = 1000;
      else if (agitado && abaixo) e = -1000;
    } else {
      if (calmo && acima) g1 = 1000;
      else if (agitado && abaixo) g1 = -1000;
      if (calmo && abaixo) g2 = 1000;
      else if (agitado && acima) g2 = -1000;
      if (g1 == 1000 && g2 == -1000) e = 1000;
      else if (g1 == -1000 || (modo == ModoSuperSinal::DayTrade && g2 == 1000)) e = -1000;
    }
    S[b] = e;
  }
  return {M, D, E, S};
}

std::vector<Serie> ViraMaoPelasRegras(const Serie& F, const Serie& L, int N, int M) {
  std::vector<Serie> r = CadeiaPelasRegras(F, L, N);
  for (Serie& s : CadeiaPelasRegras(F, L, M)) r.push_back(s);
  Serie P(F.size(), 0), Dif(F.size(), 0);
  for (int b = 0; b < static_cast<int>(F.size()); ++b) {
    Dif[b] = r[0][b] - r[3][b];
    if (b < 2 * M || b < 1) continue;
    if (r[2][b] > 0) P[b] = 1;
    else if (P[b - 1] == 1 && r[5][b] == -1) P[b] = -1;
    else P[b] = P[b - 1];
  }
  r.push_back(P);
  r.push_back(Dif);
  return r;
}

// The Swing-Trade's chain and position, on the long or the short side.
std::vector<Serie> SwingPelasRegras(const Serie& Ab, const Serie& Mx, const Serie& F, const Serie& L, int N,
                                    bool vendido) {
  std::vector<Serie> r = CadeiaPelasRegras(F, L, N);
  const Serie &Z = r[0], &A = r[1], &R = r[2];
  Serie P(F.size(), 0);
  const double s = vendido ? -1 : 1;
  for (int b = std::max(2 * N, 2); b < static_cast<int>(F.size()); ++b) {
    bool virada = b - 5 >= 1;
    const Serie& x = vendido ? L : Mx;
    if (virada && !vendido)
      virada = x[b] < x[b - 2] && x[b - 1] < x[b - 2] && x[b - 2] > x[b - 3] && x[b - 3] > x[b - 4] &&
               x[b - 4] > x[b - 5];
    if (virada && vendido)
      virada = x[b] > x[b - 2] && x[b - 1] > x[b - 2] && x[b - 2] < x[b - 3] && x[b - 3] < x[b - 4] &&
               x[b - 4] < x[b - 5];
    const bool cor = vendido ? F[b] < Ab[b] : F[b] > Ab[b];
    const bool noLado = vendido ? A[b] < 0 && Z[b] < 0 : A[b] > 0 && Z[b] > 0;
    if (noLado && R[b] == s && R[b - 1] == -s) P[b] = s;
    else if (P[b - 1] == 2 * s) P[b] = cor ? 2 * s : 0;
    else if (virada || R[b] == -s) P[b] = cor && P[b - 1] == s ? 2 * s : 0;
    else P[b] = P[b - 1];
  }
  r.push_back(P);
  return r;
}

// The Super MMS Intraday's two stages: the first turns to -1 at a close
// under both its average and its open, and from -1 to +1 at a close over
// both; the second follows the first where the first's average agrees.
std::vector<Serie> IntradayPelasRegras(const Serie& Ab, const Serie& F, int N1, int N2, double p1, double p2) {
  const size_t t = F.size();
  const Serie M = Medias(F, N1, N1, p1);
  Serie EB(t, 0), ME(t, 0), E(t, 0);
  for (int b = N1; b < static_cast<int>(t); ++b) {
    if (b < 1) continue;
    if (EB[b - 1] == -1 && F[b] > M[b] && F[b] > Ab[b]) EB[b] = 1;
    else if (F[b] < M[b] && F[b] < Ab[b]) EB[b] = -1;
    else EB[b] = EB[b - 1];
  }
  for (int b = N2; b < static_cast<int>(t); ++b) {
    if (b < 1) continue;
    double s = 0;
    for (int k = b - N2 + 1; k <= b; ++k) s += EB[k];
    ME[b] = s / p2;
    if (EB[b] == 1 && s > 0) E[b] = 1;
    else if (EB[b] == -1 && s < 0) E[b] = -1;
    else E[b] = E[b - 1];
  }
  return {M, EB, ME, E};
}

// Arrays of a value no bar keeps, so a bar left unwritten shows.
std::vector<Serie> Saidas(size_t quantas, size_t tam) { return std::vector<Serie>(quantas, Serie(tam, -777.25)); }

void Iguais(const std::vector<Serie>& deles, const std::vector<Serie>& regras, const char* estudo) {
  ASSERT_EQ(deles.size(), regras.size());
  for (size_t k = 0; k < deles.size(); ++k)
    for (size_t b = 1; b < deles[k].size(); ++b)
      ASSERT_EQ(std::bit_cast<uint64_t>(deles[k][b]), std::bit_cast<uint64_t>(regras[k][b]))
          << estudo << " series " << k << " bar " << b << " of " << deles[k].size() << ": " << deles[k][b]
          << " against " << regras[k][b];
}

const int kTamanhos[] = {0, 1, 2, 30, 70, 1500};

TEST(CompostosCadeias, SuperAEDaAsRegrasBitABit) {
  struct {
    int n1, n2, n3;
  } casos[] = {{21, 56, 10}, {56, 21, 10}, {5, 5, 3}, {1, 1, 1}, {7, 3, 2}, {40, 90, 4}};
  for (int n : kTamanhos)
    for (const auto& c : casos) {
      SCOPED_TRACE(::testing::Message() << n << " bars, " << c.n1 << "/" << c.n2 << "/" << c.n3);
      Serie F, L;
      SerieComExtremos(n, F, L);
      auto o = Saidas(6, F.size());
      ASSERT_TRUE(CalculaSuperAE(F, L, c.n1, c.n2, c.n3, o[0], o[1], o[2], o[3], o[4], o[5]));
      Iguais(o, AEPelasRegras(F, L, c.n1, c.n2, c.n3), "AE");
    }
}

TEST(CompostosCadeias, SuperSinalDaAsRegrasBitABitEmCadaModo) {
  struct {
    int n1, n2, n3;
  } casos[] = {{21, 56, 10}, {56, 21, 10}, {8, 8, 2}, {1, 1, 1}, {3, 30, 5}};
  for (ModoSuperSinal modo : {ModoSuperSinal::Sinal, ModoSuperSinal::Trade, ModoSuperSinal::DayTrade})
    for (int n : kTamanhos)
      for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(modo) << ", " << n << " bars, " << c.n1 << "/" << c.n2
                                          << "/" << c.n3);
        Serie F, L;
        SerieComExtremos(n, F, L);
        auto o = Saidas(4, F.size());
        ASSERT_TRUE(CalculaSuperSinal(F, c.n1, c.n2, c.n3, modo, o[0], o[1], o[2], o[3]));
        Iguais(o, SinalPelasRegras(F, c.n1, c.n2, c.n3, modo), "Super Sinal");
      }
}

TEST(CompostosCadeias, ViraMaoEAcumulacaoDaoAsRegrasBitABit) {
  struct {
    int n, m;
  } casos[] = {{18, 30}, {30, 18}, {9, 9}, {1, 1}, {1, 2}, {4, 50}};
  for (int tam : kTamanhos)
    for (const auto& c : casos) {
      SCOPED_TRACE(::testing::Message() << tam << " bars, " << c.n << "/" << c.m);
      Serie F, L;
      SerieComExtremos(tam, F, L);
      auto o = Saidas(8, F.size());
      ASSERT_TRUE(CalculaSuperViraMao(F, L, c.n, c.m, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]));
      Iguais(o, ViraMaoPelasRegras(F, L, c.n, c.m), "Vira-Mao");
      auto a = Saidas(3, F.size());
      ASSERT_TRUE(CalculaAcumulacaoEstatistica(F, L, c.n, a[0], a[1], a[2]));
      Iguais(a, CadeiaPelasRegras(F, L, c.n), "Acumulacao Estatistica");
    }
}

TEST(CompostosCadeias, SwingTradeDaAsRegrasBitABitDosDoisLados) {
  for (int tam : kTamanhos)
    for (int N : {17, 1, 2, 5, 40})
      for (bool vendido : {false, true}) {
        SCOPED_TRACE(::testing::Message() << tam << " bars, " << N << (vendido ? " short" : " long"));
        Serie F, L;
        SerieComExtremos(tam, F, L);
        // Opens and highs about the closes, with the walk's extremes in them.
        Serie Ab(F.size()), Mx(F.size());
        for (size_t b = 0; b < F.size(); ++b) {
          Ab[b] = b % 3 == 0 ? F[b] : F[b] + (b % 5 == 1 ? 0.1 : -0.1);
          Mx[b] = std::max(Ab[b], F[b]) + (b % 4) * 0.05;
        }
        auto o = Saidas(4, F.size());
        ASSERT_TRUE(CalculaSuperSwingTrade(Ab, Mx, L, F, N, vendido, o[0], o[1], o[2], o[3]));
        Iguais(o, SwingPelasRegras(Ab, Mx, F, L, N, vendido), "Swing-Trade");
      }
}

TEST(CompostosCadeias, SuperMMSIntradayDaAsRegrasBitABit) {
  // Periods on both sides of the block of bars and of the series' length;
  // a fractional divisor rounds to its period.
  struct {
    double p1, p2;
  } casos[] = {{56, 18}, {18, 56}, {1, 1}, {2, 1}, {5, 300}, {300, 5}, {7.4, 9.6}};
  for (int tam : kTamanhos)
    for (const auto& c : casos) {
      SCOPED_TRACE(::testing::Message() << tam << " bars, " << c.p1 << "/" << c.p2);
      Serie F, L;
      SerieComExtremos(tam, F, L);
      // Opens about the closes (the walk's extremes in both), so a close
      // crosses its open about every other bar.
      Serie Ab(F.size());
      for (size_t b = 0; b < F.size(); ++b) Ab[b] = b % 7 == 3 ? F[b] : (b % 2 ? L[b] : F[b] + 0.05 * (b % 3));
      auto o = Saidas(4, F.size());
      ASSERT_TRUE(CalculaSuperMMSIntraday(Ab, F, c.p1, c.p2, o[0], o[1], o[2], o[3]));
      const int N1 = static_cast<int>(std::lround(c.p1)), N2 = static_cast<int>(std::lround(c.p2));
      Iguais(o, IntradayPelasRegras(Ab, F, N1, N2, c.p1, c.p2), "MMS Intraday");
    }
}

}  // namespace
}  // namespace cadeias_regras
}  // namespace qv
