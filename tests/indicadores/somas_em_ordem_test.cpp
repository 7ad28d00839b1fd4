#include "indicadores/somas_em_ordem.h"

#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <random>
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

// Values whose sums round at nearly every addition, and differently in any
// other order: magnitudes from 1e-3 to 1e16 with both signs, with exact
// cancellations among them, and squares that a fused product would round
// otherwise.
std::vector<double> SerieQueArredonda(int n) {
  std::mt19937_64 gerador(20261231);
  std::uniform_real_distribution<double> mantissa(1, 2);
  std::uniform_int_distribution<int> expoente(-10, 53), sinal(0, 1);
  std::vector<double> v(static_cast<size_t>(n));
  for (auto& x : v) x = std::ldexp(mantissa(gerador), expoente(gerador)) * (sinal(gerador) ? 1 : -1);
  for (size_t i = 5; i < v.size(); i += 11) v[i] = -v[i - 3];
  return v;
}

// Every set of vectors the processor has gives, window by window, the bits
// of a lone loop adding the window from its first value: for short and long
// periods, and counts of windows that leave every kind of remainder.
TEST(SomasDeJanelas, EveryVectorWidthGivesTheLoneLoopsBits) {
  const std::vector<double> v = SerieQueArredonda(700);
  int caminhos = 0;
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    ++caminhos;
    for (int periodo : {1, 2, 3, 4, 7, 8, 10, 14, 15, 21, 56, 200})
      for (int quantas : {0, 1, 7, 31, 33, 64, 97, 256, 300}) {
        std::vector<double> s(static_cast<size_t>(quantas), -1), q(static_cast<size_t>(quantas), -1);
        SomasDeJanelasCom(vetores, v.data(), periodo, quantas, s.data(), q.data());
        std::vector<double> soSomas(static_cast<size_t>(quantas), -1);
        SomasDeJanelasCom(vetores, v.data(), periodo, quantas, soSomas.data(), nullptr);
        for (int j = 0; j < quantas; ++j) {
          double somaSo = 0, quadSo = 0;
          for (int k = j; k < j + periodo; ++k) {
            somaSo += v[k];
            quadSo += v[k] * v[k];
          }
          const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
          ASSERT_EQ(bits(s[j]), bits(somaSo)) << int(vetores) << " period " << periodo << " window " << j;
          ASSERT_EQ(bits(soSomas[j]), bits(somaSo)) << int(vetores) << " period " << periodo << " window " << j;
          ASSERT_EQ(bits(q[j]), bits(quadSo)) << int(vetores) << " period " << periodo << " window " << j;
        }
      }
  }
  // The plain pairs are there on every x86-64.
  EXPECT_GE(caminhos, 1);
}

// Long windows of plain sums go by columns on AVX-512: each lane sums a
// stretch of neighbouring windows out of a copy of the input, in slices of
// 64 to 256 windows. Every window gives the lone loop's bits: for periods
// leaving every remainder by 8 (the copy's last rows), the longest the
// columns hold and one past it, and counts leaving every kind of slice and
// remainder, over values that round at nearly every addition with NaN,
// infinities, zeros of both signs and subnormals at several places. Outputs
// start stale, and the slot past the last window must stay untouched.
TEST(SomasDeJanelas, LongPlainWindowsGiveTheLoneLoopsBitsOnEveryWidth) {
  std::vector<double> v = SerieQueArredonda(1500);
  const double inf = std::numeric_limits<double>::infinity();
  const double especiais[] = {std::nan(""), inf, -inf, 0.0, -0.0, std::numeric_limits<double>::denorm_min(),
                              -1e-310, 1e300, -1e300};
  for (size_t i = 0; i < std::size(especiais); ++i) v[150 + 131 * i] = especiais[i];
  const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    for (int periodo : {16, 17, 18, 19, 20, 21, 22, 23, 56, 255, 256, 257})
      for (int quantas : {63, 64, 65, 127, 128, 191, 192, 255, 256, 257, 320, 900, 1000}) {
        for (int inicio : {0, 3, 1500 - quantas - periodo + 1}) {
          if (inicio < 0 || inicio + quantas + periodo - 1 > 1500) continue;
          std::vector<double> s(static_cast<size_t>(quantas) + 1, -7);
          SomasDeJanelasCom(vetores, v.data() + inicio, periodo, quantas, s.data(), nullptr);
          for (int j = 0; j < quantas; ++j) {
            double soma = 0;
            for (int k = 0; k < periodo; ++k) soma += v[inicio + j + k];
            ASSERT_EQ(bits(s[j]), bits(soma)) << int(vetores) << " period " << periodo << " windows " << quantas
                                              << " from " << inicio << " window " << j;
          }
          ASSERT_EQ(s[quantas], -7) << int(vetores) << " period " << periodo << " windows " << quantas;
        }
      }
  }
}

// One chain for two windows from the same first value gives, on every set
// of vectors, the bits of each window summed alone on the plain route:
// over values that round at nearly every addition, with NaN, infinities of
// both signs, zeros of both signs and subnormals among them, for periods
// equal, one apart and far apart, and counts that leave every remainder.
TEST(SomasDeJanelas, OneChainGivesBothWindowsBitsOnEveryWidth) {
  std::vector<double> v = SerieQueArredonda(1100);
  const double inf = std::numeric_limits<double>::infinity();
  const double especiais[] = {std::nan(""), inf, -inf, 0.0, -0.0, std::numeric_limits<double>::denorm_min(), -1e-310};
  for (size_t i = 0; i < std::size(especiais); ++i) v[400 + 37 * i] = especiais[i];
  const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  int caminhos = 0;
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    ++caminhos;
    for (auto [curto, longo] : {std::pair{1, 1}, {3, 3}, {1, 2}, {20, 21}, {21, 56}, {18, 30}, {5, 200}, {8, 16}, {7, 15}, {4, 12}})
      for (int quantas : {0, 1, 7, 31, 33, 64, 97, 256}) {
        const auto n = static_cast<size_t>(quantas);
        std::vector<double> sc(n, -1), qc(n, -1), sl(n, -1), ql(n, -1);
        // The starts are spread so that the special values fall early, late
        // and outside the shorter window.
        for (int inicio : {0, 380, 600}) {
          // Every window read lies inside the series.
          ASSERT_LE(static_cast<size_t>(inicio + quantas + longo), v.size());
          SomasEncadeadasCom(vetores, v.data() + inicio, curto, longo, quantas, {sc.data(), qc.data()},
                             {sl.data(), ql.data()});
          std::vector<double> sc0(n), qc0(n), sl0(n), ql0(n);
          SomasDeJanelasCom(VetoresSomas::Sse2, v.data() + inicio, curto, quantas, sc0.data(), qc0.data());
          SomasDeJanelasCom(VetoresSomas::Sse2, v.data() + inicio, longo, quantas, sl0.data(), ql0.data());
          for (size_t j = 0; j < n; ++j) {
            SCOPED_TRACE(::testing::Message() << int(vetores) << " periods " << curto << "/" << longo << " start "
                                              << inicio << " window " << j << " of " << quantas);
            ASSERT_EQ(bits(sc[j]), bits(sc0[j]));
            ASSERT_EQ(bits(qc[j]), bits(qc0[j]));
            ASSERT_EQ(bits(sl[j]), bits(sl0[j]));
            ASSERT_EQ(bits(ql[j]), bits(ql0[j]));
          }
        }
      }
  }
  EXPECT_GE(caminhos, 1);
  // By hand, over 1e16, 1, -1e16, 1, 1e16 (a lone 1 beside 1e16 is a tie,
  // which rounds back to the even 1e16): from 1e16, 1e16 then 0; from 1,
  // -1e16 then -1e16 (the second 1 is lost too); from -1e16, -1e16 then 0.
  const double x[] = {1e16, 1, -1e16, 1, 1e16};
  double sc[3], qc[3], sl[3], ql[3];
  SomasEncadeadas(x, 2, 3, 3, {sc, qc}, {sl, ql});
  EXPECT_EQ(sc[0], 1e16);
  EXPECT_EQ(sl[0], 0);
  EXPECT_EQ(sc[1], -1e16);
  EXPECT_EQ(sl[1], -1e16);
  EXPECT_EQ(sc[2], -1e16);
  EXPECT_EQ(sl[2], 0);
}

// The wide routes load a group's values a vector at a time and put each
// window's next value together in registers; none may read past the last
// value its windows hold. The input here ends where a page ends and the
// page after it cannot be read, so a load one value too far stops the test.
// Periods leave every remainder by 8 and counts take whole groups, and for
// the long plain sums every size of slice the columns take.
TEST(SomasDeJanelas, NoWidthReadsPastTheLastValueOfItsWindows) {
  const auto pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* mapa = mmap(nullptr, 2 * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapa, MAP_FAILED);
  ASSERT_EQ(mprotect(static_cast<char*>(mapa) + pagina, pagina, PROT_NONE), 0);
  double* const fimDaPagina = reinterpret_cast<double*>(static_cast<char*>(mapa) + pagina);
  const std::vector<double> v = SerieQueArredonda(static_cast<int>(pagina / sizeof(double)));
  std::copy(v.begin(), v.end(), fimDaPagina - v.size());
  const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    for (int longo : {8, 9, 13, 16, 21, 23, 56, 256})
      for (int quantas : {32, 64, 65, 128, 192, 256}) {
        const double* inicio = fimDaPagina - (quantas + longo - 1);
        const auto n = static_cast<size_t>(quantas);
        std::vector<double> s(n), q(n), soSomas(n), sc(n), qc(n), sl(n), ql(n);
        SomasDeJanelasCom(vetores, inicio, longo, quantas, s.data(), q.data());
        SomasDeJanelasCom(vetores, inicio, longo, quantas, soSomas.data(), nullptr);
        SomasEncadeadasCom(vetores, inicio, longo - 5, longo, quantas, {sc.data(), qc.data()}, {sl.data(), ql.data()});
        for (size_t j = 0; j < n; ++j) {
          double soma = 0, quad = 0;
          for (int k = 0; k < longo; ++k) soma += inicio[j + k], quad += inicio[j + k] * inicio[j + k];
          ASSERT_EQ(bits(s[j]), bits(soma)) << int(vetores) << " period " << longo << " window " << j;
          ASSERT_EQ(bits(soSomas[j]), bits(soma)) << int(vetores) << " period " << longo << " window " << j;
          ASSERT_EQ(bits(q[j]), bits(quad)) << int(vetores) << " period " << longo << " window " << j;
          ASSERT_EQ(bits(sl[j]), bits(soma)) << int(vetores) << " period " << longo << " window " << j;
          ASSERT_EQ(bits(ql[j]), bits(quad)) << int(vetores) << " period " << longo << " window " << j;
        }
      }
  }
  munmap(mapa, 2 * pagina);
}

// Every set of vectors gives the rounded deviation of the scalar route,
// SeisCasas(DesvioPadraoSomas(...)), bit for bit: on windows of prices, on
// sums whose value under the root is negative, zero, not a number or
// infinite, and on deviations that fall on half a millionth (ties to even).
TEST(SomasDeJanelas, EveryVectorWidthGivesTheScalarRoundedDeviation) {
  const std::vector<double> v = SerieQueArredonda(400);
  std::vector<double> s, q;
  std::vector<int> ns;
  for (int periodo : {1, 2, 5, 21, 56}) {
    for (int j = 0; j + periodo <= 300; ++j) {
      double a = 0, b = 0;
      for (int k = j; k < j + periodo; ++k) a += 100 + v[k] * 1e-14, b += (100 + v[k] * 1e-14) * (100 + v[k] * 1e-14);
      s.push_back(a), q.push_back(b), ns.push_back(periodo);
    }
  }
  // n = 4, s = 0, q = 4 d^2: deviations near d, some at half a millionth.
  for (double d : {2.5e-6, 3.5e-6, 0.5, 1.0000005, 7.0000015}) s.push_back(0), q.push_back(4 * d * d), ns.push_back(4);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (auto [a, b] : {std::pair{3.0, 1.0}, {0.0, 0.0}, {-0.0, -0.0}, {nan, 1.0}, {1.0, inf}, {inf, inf}, {1e200, 1e300}})
    s.push_back(a), q.push_back(b), ns.push_back(3);
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    // One period per call, as the studies make them.
    for (size_t i = 0; i < s.size();) {
      size_t fim = i;
      while (fim < s.size() && ns[fim] == ns[i]) ++fim;
      const int quantas = static_cast<int>(fim - i);
      std::vector<double> d(static_cast<size_t>(quantas), -1);
      DesviosSeisCasasCom(vetores, ns[i], s.data() + i, q.data() + i, quantas, d.data());
      for (int j = 0; j < quantas; ++j) {
        const size_t k = i + static_cast<size_t>(j);
        const double esperado = SeisCasas(DesvioPadraoSomas(ns[k], s[k], q[k]));
        ASSERT_EQ(std::bit_cast<uint64_t>(d[static_cast<size_t>(j)]), std::bit_cast<uint64_t>(esperado))
            << int(vetores) << " n " << ns[k] << " s " << s[k] << " q " << q[k];
      }
      i = fim;
    }
  }
}

// A stretch divided in place on every width gives the bits of the scalar
// quotients, remainders of the vectors included: ordinary, tiny, huge and
// special values by divisors that make their quotients round.
TEST(SomasDeJanelas, EveryVectorWidthDividesAsTheScalarDivision) {
  std::vector<double> v = SerieQueArredonda(45);
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {0.0, -0.0, 5e-324, -1e-310, 1e308, -inf, inf, std::numeric_limits<double>::quiet_NaN()})
    v.push_back(x);
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    for (double divisor : {3.0, 0.1, 10.3, -7.0, 1e-300})
      for (int quantas : {0, 3, 9, static_cast<int>(v.size())}) {
        std::vector<double> d = v;
        DivideTrechoCom(vetores, d.data(), quantas, divisor);
        for (int j = 0; j < static_cast<int>(v.size()); ++j) {
          const double esperado = j < quantas ? v[j] / divisor : v[j];
          ASSERT_EQ(std::bit_cast<uint64_t>(d[j]), std::bit_cast<uint64_t>(esperado))
              << int(vetores) << " divisor " << divisor << " entry " << j;
        }
      }
  }
}

// The z-score's quotients on every width give the scalar route's bits,
// remainders of the vectors included: deviations of 0 (either sign) give +0
// whatever the close, a deviation that is not a number divides like any
// other, and means and closes that make the quotients round.
TEST(SomasDeJanelas, EveryVectorWidthTakesTheZScoresAsTheScalarRoute) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> somas = SerieQueArredonda(45), desvios, fech;
  for (size_t j = 0; j < somas.size(); ++j) {
    desvios.push_back(0.1 + 0.37 * static_cast<double>(j % 7));
    fech.push_back(somas[j] / 2.9 + 0.3 * static_cast<double>(j % 5));
  }
  const std::vector<std::pair<double, double>> especiais = {{0.0, 5}, {-0.0, -5}, {0.0, nan}, {0.0, inf},
                                                            {nan, 1},  {inf, 2},   {5e-324, 1}, {1e-310, -inf},
                                                            {3, nan}, {1e300, 1e308}};
  for (auto [d, f] : especiais) {
    somas.push_back(7.3);
    desvios.push_back(d);
    fech.push_back(f);
  }
  const int tam = static_cast<int>(somas.size());
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    for (double divisor : {3.0, 2.9, 0.1, -7.0})
      for (int de : {0, 3, tam - 9}) {
        const int quantas = tam - de;
        std::vector<double> medias(quantas, -1), z(quantas, -1);
        ZsTrechoCom(vetores, somas.data() + de, desvios.data() + de, fech.data() + de, quantas, divisor,
                    medias.data(), z.data());
        for (int j = 0; j < quantas; ++j) {
          const double media = somas[de + j] / divisor, D = desvios[de + j];
          const double esperado = D != 0 ? (fech[de + j] - media) / D : 0;
          ASSERT_EQ(std::bit_cast<uint64_t>(medias[j]), std::bit_cast<uint64_t>(media)) << int(vetores) << " " << j;
          ASSERT_EQ(std::bit_cast<uint64_t>(z[j]), std::bit_cast<uint64_t>(esperado))
              << int(vetores) << " divisor " << divisor << " entry " << de + j;
        }
      }
  }
  // By hand: a window summing 6 over 3 bars has mean 2; a close of 5 with a
  // deviation of 1.5 is 2 deviations above it.
  const double s = 6, d = 1.5, f = 5;
  double m = 0, z = 0;
  ZsTrecho(&s, &d, &f, 1, 3, &m, &z);
  EXPECT_EQ(m, 2.0);
  EXPECT_EQ(z, 2.0);
}

// The choice the studies use can be held to a narrower set and still gives
// the same sums through the bar-by-bar entry.
TEST(SomasDeJanelas, TheStudiesEntryFollowsTheChosenVectors) {
  const std::vector<double> v = SerieQueArredonda(400);
  const VetoresSomas antes = VetoresDasSomas();
  std::vector<std::vector<double>> porCaminho;
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    VetoresDasSomas() = vetores;
    std::vector<double> saida;
    SomasEQuadradosEmOrdem(v, 37, 1, 399, [&](int, double s, double q) {
      saida.push_back(s);
      saida.push_back(q);
    });
    porCaminho.push_back(saida);
  }
  VetoresDasSomas() = antes;
  for (const auto& saida : porCaminho) EXPECT_EQ(saida, porCaminho.front());
}

}  // namespace
}  // namespace qv
