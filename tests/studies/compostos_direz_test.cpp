// The Direz Avara: the futures ticks, index mode on daily bars (every entry
// refused), the first clock hour of a day, the entry prices at the previous
// bar's band, the bar stop of 0, and the QD2 filter's first short.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

TEST(CompostosDirez, TicksDoFuturo) {
  struct {
    double preco, compra, venda, saida;
  } casos[] = {{100000, 100000, 100000, 100000}, {100001, 100000, 100005, 100000}, {100004, 100000, 100005, 100000},
               {100005, 100005, 100005, 100000}, {100006, 100005, 100010, 100000}, {100009, 100005, 100010, 100000}};
  for (const auto& c : casos) {
    EXPECT_EQ(TickCompraDirez(c.preco), c.compra) << c.preco;
    EXPECT_EQ(TickVendaDirez(c.preco), c.venda) << c.preco;
    EXPECT_EQ(TickSaidaDirez(c.preco), c.saida) << c.preco;
  }
}

struct DzSerie {
  Vet O, H, L, C;
  std::vector<int32_t> dias, hm;
  explicit DzSerie(int n) : O(n + 1), H(n + 1), L(n + 1), C(n + 1), dias(n + 1), hm(n + 1, -1) {}
};

// Intraday bars of 15 minutes, 10:00 to 17:45: a wave, and long wicks now
// and then that reach its bands.
DzSerie DzIntraday(int dias, bool comHora, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> ruido(-40, 40);
  const int porDia = 32;
  DzSerie s(dias * porDia);
  int i = 0;
  for (int d = 0; d < dias; ++d)
    for (int j = 0; j < porDia; ++j) {
      ++i;
      s.dias[i] = 20240101 + d;  // consecutive day numbers are enough here
      if (comHora) s.hm[i] = (10 + j / 4) * 100 + (j % 4) * 15;
      const double base = 100000 + 600 * std::sin(i * 0.35) + ruido(g);
      s.O[i] = std::round(base + ruido(g));
      s.C[i] = std::round(base + ruido(g));
      s.H[i] = std::max(s.O[i], s.C[i]) + 60 + (g() % 40);
      s.L[i] = std::min(s.O[i], s.C[i]) - 60 - (g() % 40);
      // Now and then a long wick that reaches a band.
      if (g() % 7 == 0) s.H[i] += 2500;
      else if (g() % 7 == 0) s.L[i] -= 2500;
    }
  return s;
}

struct DzSaida {
  Vet M, BS, BC, Cm, E, P, sinal, preco, filtrada, rotulo, rotuloBarra;
  explicit DzSaida(size_t t)
      : M(t), BS(t), BC(t), Cm(t), E(t), P(t), sinal(t), preco(t), filtrada(t), rotulo(t), rotuloBarra(t) {}
  bool Calcula(const DzSerie& s, const ParametrosDirez& p) {
    return CalculaDirezAvara({s.O, s.H, s.L, s.C}, {s.dias, s.hm}, p,
                             {M, BS, BC, Cm, E, P, sinal, preco, filtrada, rotulo, rotuloBarra});
  }
};

TEST(CompostosDirez, IndiceEmBarrasDiariasRecusaTodaEntrada) {
  const DzSerie s = DzIntraday(10, false, 2);
  DzSaida o(s.C.size());
  ParametrosDirez p;
  p.indice = true;
  ASSERT_TRUE(o.Calcula(s, p));
  int recusas = 0;
  for (size_t i = 1; i < s.C.size(); ++i) {
    EXPECT_NE(std::abs(o.E[i]), 1) << i;
    EXPECT_EQ(o.sinal[i], 0) << i;
    recusas += std::abs(o.E[i]) == 2;
  }
  EXPECT_GT(recusas, 0);
}

TEST(CompostosDirez, EntradasNaBandaDaBarraAnteriorEForaDaPrimeiraHora) {
  const DzSerie s = DzIntraday(30, true, 5);
  for (bool indice : {false, true}) {
    SCOPED_TRACE(indice);
    DzSaida o(s.C.size());
    ParametrosDirez p;
    p.indice = indice;
    ASSERT_TRUE(o.Calcula(s, p));
    int entradas = 0;
    for (size_t i = 2; i < s.C.size(); ++i) {
      const bool entra = std::abs(o.E[i]) == 1 && o.E[i - 1] != o.E[i] && o.P[i] != 0;
      if (!entra) continue;
      ++entradas;
      EXPECT_EQ(o.P[i], o.E[i] < 0 ? o.BS[i - 1] : o.BC[i - 1]) << i;
      if (indice) {
        EXPECT_GE(s.hm[i] / 100, 11) << i;  // the first clock hour opens nothing
      }
    }
    EXPECT_GT(entradas, 10);
  }
}

TEST(CompostosDirez, StopDeZeroBarrasFechaNaAberturaSeguinte) {
  const DzSerie s = DzIntraday(30, true, 7);
  DzSaida o(s.C.size());
  ParametrosDirez p;
  p.stopBarras = 0;
  ASSERT_TRUE(o.Calcula(s, p));
  int fechadas = 0;
  for (size_t i = 2; i + 1 < s.C.size(); ++i)
    if (std::abs(o.E[i]) == 1 && std::abs(o.E[i - 1]) != 1) {
      // The next bar: a target, a stop, or the bar stop at its open.
      EXPECT_NE(std::abs(o.E[i + 1]), 1) << i;
      if (std::abs(o.E[i + 1]) == 2) {
        EXPECT_EQ(o.P[i + 1], s.O[i + 1]) << i;
        ++fechadas;
      }
    }
  EXPECT_GT(fechadas, 0);
}

TEST(CompostosDirez, FiltroQD2ContaOPrimeiroCurto) {
  const DzSerie s = DzIntraday(60, true, 9);
  DzSaida sem(s.C.size()), com(s.C.size());
  ParametrosDirez p;
  ASSERT_TRUE(sem.Calcula(s, p));
  p.filtraQD2 = true;
  ASSERT_TRUE(com.Calcula(s, p));
  EXPECT_EQ(sem.E, com.E);  // the filter changes the signals, not the states
  size_t primeiro = 0;
  for (size_t i = 1; i < s.C.size() && !primeiro; ++i)
    if (com.E[i] == -1) primeiro = i;
  ASSERT_GT(primeiro, 0u);
  EXPECT_EQ(com.sinal[primeiro], -1);
  int filtradas = 0;
  for (size_t i = 1; i < s.C.size(); ++i) {
    filtradas += com.filtrada[i] != 0;
    if (com.filtrada[i] != 0) {
      EXPECT_EQ(com.sinal[i], 0) << i;
    }
    EXPECT_EQ(sem.filtrada[i], 0);
  }
  EXPECT_GT(filtradas, 0);
}

}  // namespace
}  // namespace qv
