#include "customstudy/runner/especiais.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "estudo_teste.h"

namespace qv {
namespace {

// A line as the studies' own text describes it: an element is a number or
// empty; positions 0 to 10000.
using Linha = std::vector<std::optional<double>>;
constexpr int kPos = 10001;

double R(double x) { return std::nearbyint(x); }  // halves to even
double V(const Linha& l, int j) { return j >= 0 && j < kPos && l[j] ? *l[j] : 0.0; }

struct Barras {
  std::vector<double> ma, mi, fe;  // entries 0..n, entry 0 zeros
  int n() const { return static_cast<int>(fe.size()) - 1; }
  BarrasEspecial Spans() const { return {ma, mi, fe}; }
};

Barras DaSerie(const SerieBarras& s) {
  Barras b;
  b.ma.assign(s.Maximos().begin(), s.Maximos().end());
  b.mi.assign(s.Minimos().begin(), s.Minimos().end());
  b.fe.assign(s.Fechs().begin(), s.Fechs().end());
  return b;
}

// Bars given by their closes: high 1 above, low 1 below.
Barras DeFechamentos(const std::vector<double>& fechs) {
  Barras b{{0}, {0}, {0}};
  for (double f : fechs) {
    b.ma.push_back(f + 1);
    b.mi.push_back(f - 1);
    b.fe.push_back(f);
  }
  return b;
}

// ---- second computations, written straight from the studies' formulas ----

std::array<Linha, 4> Z3aVIngenuo(const Barras& b, double p1, double p2) {
  std::array<Linha, 4> L;
  for (auto& l : L) l.assign(kPos, std::nullopt);
  const int n = std::min(b.n(), kPos - 1);
  for (int i = static_cast<int>(R(p1)); i <= n; ++i) {
    if (i < 0) continue;
    double u = 0;
    for (int k = 0; k <= R(p1 - 1); ++k) {
      const int j = i - 1 - k;
      if (j < 0) break;
      if (b.ma[j] + (b.ma[j] - b.fe[j]) > u) u = b.ma[j] + (b.ma[j] - b.fe[j]);
    }
    double d = 999999;
    for (int k = 0; k <= R(p2 - 1); ++k) {
      const int j = i - 1 - k;
      if (j < 0) break;
      if (b.mi[j] - (b.fe[j] - b.mi[j]) < d) d = b.mi[j] - (b.fe[j] - b.mi[j]);
    }
    L[0][i] = u;
    L[1][i] = d;
    if (b.ma[i] > *L[0][i]) {
      L[2][i] = 1;
    } else if (b.mi[i] < *L[1][i]) {
      L[2][i] = -1;
    } else if (i > 0) {
      L[2][i] = L[2][i - 1];
    }
  }
  return L;
}

// The sum of termo(0) to termo(ultimo) rounded once: in quadruple precision
// the partial sums of these prices and ranges (a span of under 90 bits) are
// all exact, and the one rounding is the conversion back to double.
template <typename Termo>
double SomaSemArredondar(Termo termo, int ultimo) {
  __float128 soma = 0;
  for (int k = 0; k <= ultimo; ++k) soma += termo(k);
  return static_cast<double>(soma);
}

// Variables as stored, in tenths.
std::array<Linha, 4> StopATRIngenuo(const Barras& b, double v1, double v2) {
  std::array<Linha, 4> L;
  for (auto& l : L) l.assign(kPos, std::nullopt);
  const double p = v1 / 10, m = v2 / 10;
  const int n = std::min(b.n(), kPos - 1);
  bool comprado = true;
  for (int i = static_cast<int>(R(p)); i <= n; ++i) {
    const double c = b.fe[i - 1];
    const double a = std::fabs(b.ma[i] - b.mi[i]), x = std::fabs(b.ma[i] - c), y = std::fabs(c - b.mi[i]);
    const double tr = (a >= x && a >= y) ? a : (x >= a && x >= y) ? x : y;
    L[2][i] = tr * m;
    L[3][i] = SomaSemArredondar([&](int k) { return V(L[2], i - k); }, static_cast<int>(R(p - 1))) / p;
    if (comprado) {
      L[0][i] = c - V(L[3], i - 1);
      if (*L[0][i] < V(L[0], i - 1) && V(L[0], i - 1) < c) L[0][i] = V(L[0], i - 1);
      if (b.fe[i] < *L[0][i]) {
        comprado = false;
        L[0][i] = V(L[3], i - 1) + c;
        L[1][i] = -1;
      } else {
        L[1][i] = 1;
      }
    } else {
      L[0][i] = V(L[3], i - 1) + c;
      if (*L[0][i] > V(L[0], i - 1) && V(L[0], i - 1) > c) L[0][i] = V(L[0], i - 1);
      if (b.fe[i] > *L[0][i]) {
        comprado = true;
        L[0][i] = c - V(L[3], i - 1);
        L[1][i] = 1;
      } else {
        L[1][i] = -1;
      }
    }
  }
  L[2].assign(kPos, std::nullopt);
  L[3].assign(kPos, std::nullopt);
  return L;
}

std::array<Linha, 4> KeltnerIngenuo(const Barras& b, double p, double m) {
  std::array<Linha, 4> L;
  for (auto& l : L) l.assign(kPos, std::nullopt);
  const int n = std::min(b.n(), kPos - 1);
  for (int i = static_cast<int>(R(p)); i <= n; ++i) {
    const int ultimo = std::min(static_cast<int>(R(p - 1)), i);  // never below bar 0
    double t = SomaSemArredondar([&](int k) { return (b.ma[i - k] + b.fe[i - k] + b.mi[i - k]) / 3; }, ultimo);
    double r = SomaSemArredondar([&](int k) { return b.ma[i - k] - b.mi[i - k]; }, ultimo);
    t /= p;
    r /= p;
    L[0][i] = t;
    L[1][i] = r * m + t;
    L[2][i] = t - r * m;
  }
  return L;
}

void Compara(const std::array<SerieEstudo, 4>& obtido, const std::array<Linha, 4>& esperado, double tol,
             const std::string& caso) {
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(obtido[k].Tamanho(), kPos) << caso;
    for (int i = 0; i < kPos; ++i) {
      const bool tem = obtido[k].e[i] == EstadoValor::Numero;
      ASSERT_EQ(tem, esperado[k][i].has_value()) << caso << " L" << k + 1 << " barra " << i;
      if (tem) {
        ASSERT_NEAR(obtido[k].v[i], *esperado[k][i], tol * std::max(1.0, std::fabs(*esperado[k][i])))
            << caso << " L" << k + 1 << " barra " << i;
      }
    }
  }
}

bool Vazia(const SerieEstudo& s) {
  for (auto e : s.e) {
    if (e != EstadoValor::Vazio) return false;
  }
  return true;
}

TEST(EstudosEspeciais, NomesExatos) {
  const std::pair<const char*, EstudoEspecial> casos[] = {
      {"Z3aV", EstudoEspecial::Z3aV},
      {"Stop ATR", EstudoEspecial::StopATR},
      {"Keltner Channel Beta", EstudoEspecial::KeltnerBeta},
      {"z3av", EstudoEspecial::Nenhum},
      {"Z3AV", EstudoEspecial::Nenhum},
      {"Stop", EstudoEspecial::Nenhum},
      {"stop atr", EstudoEspecial::Nenhum},
      {"Keltner Channel", EstudoEspecial::Nenhum},
      {"Keltner Channel Beta ", EstudoEspecial::Nenhum},
      {"", EstudoEspecial::Nenhum},
  };
  for (const auto& [nome, esperado] : casos) EXPECT_EQ(QualEstudoEspecial(nome), esperado) << nome;
}

// Every study against its second computation over a long walk (bars above
// 10000 included) and a short one, for whole, half and odd periods, periods
// longer than the bars and windows below half a bar.
TEST(EstudosEspeciais, IguaisAoCalculoDireto) {
  const Barras longa = DaSerie(teste::SerieCaminhada(10060, 5));
  const Barras curta = DaSerie(teste::SerieCaminhada(60, 9));
  struct Caso {
    double a, b;
  };
  const Caso z3av[] = {{20, 20}, {10.5, 7.5}, {2.5, 3.5}, {1, 1}, {0.4, 5}, {5, 0.3}, {0.5, 0.5}, {59, 80}, {70, 3}};
  const Caso stop[] = {{140, 30}, {145, 25}, {10, 10}, {35, 15}, {7, 40}, {600, 20}, {1000, 5}};
  const Caso keltner[] = {{20, 2}, {10.5, 1.5}, {1, 1}, {3, 0}, {0.5, 2}, {0.3, 1}, {61, 2}, {59.5, 1}};
  for (const Barras* b : {&curta, &longa}) {
    const std::string serie = b == &curta ? "curta" : "longa";
    std::array<SerieEstudo, 4> L;
    for (const auto& c : z3av) {
      CalculaZ3aV(b->Spans(), {c.a, c.b, 0, 0}, L);
      Compara(L, Z3aVIngenuo(*b, c.a, c.b), 0, serie + " Z3aV " + std::to_string(c.a) + "/" + std::to_string(c.b));
    }
    for (const auto& c : stop) {
      std::array<double, 4> f{c.a, c.b, 0, 0}, copias{};
      VariaveisStopATR(false, f, copias);
      CalculaStopATR(b->Spans(), f, L);
      Compara(L, StopATRIngenuo(*b, c.a, c.b), 0,
              serie + " Stop ATR " + std::to_string(c.a) + "/" + std::to_string(c.b));
    }
    for (const auto& c : keltner) {
      CalculaKeltnerBeta(b->Spans(), {c.a, c.b, 0, 0}, L);
      Compara(L, KeltnerIngenuo(*b, c.a, c.b), 0,
              serie + " Keltner " + std::to_string(c.a) + "/" + std::to_string(c.b));
    }
  }
}

TEST(EstudosEspeciais, Z3aVJanelaComBarraZeroEJanelaVazia) {
  const Barras b = DaSerie(teste::SerieCaminhada(200, 3));
  std::array<SerieEstudo, 4> L;
  // Bars 5 to 10 have bar 0 (read as 0) in the lower window of 10 bars:
  // the lower channel is at most 0 there, so no bar can break it.
  CalculaZ3aV(b.Spans(), {5, 10, 0, 0}, L);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(L[0].Numero(i) || L[1].Numero(i) || L[2].Numero(i)) << i;
  for (int i = 5; i <= 10; ++i) {
    EXPECT_LE(L[1].v[i], 0) << i;
    EXPECT_NE(L[2].Valor(i), -1) << i;
  }
  EXPECT_GT(L[1].v[11], 0);  // bar 0 has left the window
  EXPECT_TRUE(Vazia(L[3]));
  for (int i = 5; i <= 200; ++i) EXPECT_GE(L[0].v[i], 0) << i;

  // Windows below half a bar are empty: channel 0 above and 999999 below,
  // so every bar breaks both and gets 1.
  CalculaZ3aV(b.Spans(), {0.4, 0.2, 0, 0}, L);
  for (int i = 1; i <= 200; ++i) {
    ASSERT_EQ(L[0].Valor(i), 0) << i;
    ASSERT_EQ(L[1].Valor(i), 999999) << i;
    ASSERT_EQ(L[2].Valor(i), 1) << i;
  }

  // Fewer bars than the first window: nothing at all; a second, shorter
  // run leaves nothing of the first one.
  CalculaZ3aV(b.Spans(), {5, 5, 0, 0}, L);
  ASSERT_TRUE(L[0].Numero(200));
  const Barras poucas = DaSerie(teste::SerieCaminhada(4, 3));
  CalculaZ3aV(poucas.Spans(), {5, 5, 0, 0}, L);
  for (const auto& s : L) EXPECT_TRUE(Vazia(s));
}

TEST(EstudosEspeciais, Z3aVEstadoSoDepoisDaPrimeiraRuptura) {
  // Closes at the highs and lows of a flat range, then a breakout up and
  // one down; windows of 2 bars.
  Barras b{{0, 10, 10, 10, 10, 12, 10, 10, 7}, {0, 9, 9, 9, 9, 10, 9, 9, 6}, {0, 9.5, 9.5, 9.5, 9.5, 11, 9.5, 9.5, 6.5}};
  std::array<SerieEstudo, 4> L;
  CalculaZ3aV(b.Spans(), {2, 2, 0, 0}, L);
  // Upper channel 10 + 0.5 = 10.5, lower 9 - 0.5 = 8.5 over the flat range.
  EXPECT_DOUBLE_EQ(L[0].v[4], 10.5);
  EXPECT_DOUBLE_EQ(L[1].v[4], 8.5);
  EXPECT_FALSE(L[2].Numero(2));
  EXPECT_FALSE(L[2].Numero(3));
  EXPECT_FALSE(L[2].Numero(4));
  EXPECT_EQ(L[2].Valor(5), 1);  // 12 > 10.5
  EXPECT_EQ(L[2].Valor(6), 1);  // kept
  EXPECT_EQ(L[2].Valor(7), 1);
  EXPECT_EQ(L[2].Valor(8), -1);  // 6 < 8.5
  // A high equal to the channel is no breakout.
  Barras igual{{0, 10, 10, 10.5}, {0, 9, 9, 9}, {0, 9.5, 9.5, 9.5}};
  CalculaZ3aV(igual.Spans(), {2, 2, 0, 0}, L);
  EXPECT_FALSE(L[2].Numero(3));
}

// The stop from the previous close and the previous bar's average: over a
// steady rise with a true range of 2 the long stop sits the full average
// below the previous close once the window is full.
TEST(EstudosEspeciais, StopATRDecimosJanelaEDivisor) {
  std::vector<double> fechs;
  for (int i = 1; i <= 60; ++i) fechs.push_back(20 + 0.5 * i);
  const Barras b = DeFechamentos(fechs);
  struct Caso {
    double v1, v2;
    int primeira;
    double media;  // full-window average of TR times M
  };
  const Caso casos[] = {
      {140, 30, 14, 14 * 2 * 3.0 / 14},    // 14 elements, divisor 14
      {145, 25, 14, 15 * 2 * 2.5 / 14.5},  // 15 elements, divisor 14.5
  };
  for (const auto& c : casos) {
    std::array<double, 4> fVar{c.v1, c.v2, 70, 5}, copias{};
    VariaveisStopATR(false, fVar, copias);
    EXPECT_EQ(fVar, (std::array<double, 4>{c.v1 / 10, c.v2 / 10, 7, 0.5}));
    EXPECT_EQ(copias, fVar);
    std::array<SerieEstudo, 4> L;
    CalculaStopATR(b.Spans(), fVar, L);
    EXPECT_FALSE(L[0].Numero(c.primeira - 1)) << c.v1;
    EXPECT_DOUBLE_EQ(L[0].Valor(c.primeira), b.fe[c.primeira - 1]) << c.v1;  // no stop or average before
    EXPECT_EQ(L[1].Valor(c.primeira), 1);
    for (int i = 40; i <= 60; ++i) {
      EXPECT_NEAR(L[0].Valor(i), b.fe[i - 1] - c.media, 1e-9) << c.v1 << " barra " << i;
      EXPECT_EQ(L[1].Valor(i), 1);
    }
    EXPECT_TRUE(Vazia(L[2]));
    EXPECT_TRUE(Vazia(L[3]));
  }

  // Tuning mode: the tuned copies divided by ten, and not written back.
  std::array<double, 4> fVar{1, 1, 1, 1}, copias{145, 25, 10, 20};
  VariaveisStopATR(true, fVar, copias);
  EXPECT_EQ(fVar, (std::array<double, 4>{14.5, 2.5, 1, 2}));
  EXPECT_EQ(copias, (std::array<double, 4>{145, 25, 10, 20}));
}

TEST(EstudosEspeciais, StopATRTrocaDeLadoNaPropriaBarra) {
  // Bar 3 (the first) closes below the previous close: short at once, its
  // stop the previous close plus the (absent) previous average.
  const Barras b = DeFechamentos({10, 10, 9, 9, 9, 14, 14});
  std::array<SerieEstudo, 4> L;
  CalculaStopATR(b.Spans(), {3, 1, 0, 0}, L);
  EXPECT_EQ(L[1].Valor(3), -1);
  EXPECT_DOUBLE_EQ(L[0].Valor(3), 10);
  // Short stop does not rise while the previous close stays below it.
  EXPECT_EQ(L[1].Valor(4), -1);
  EXPECT_LE(L[0].Valor(4), L[0].Valor(3));
  // A close above the short stop turns long in the same bar.
  EXPECT_EQ(L[1].Valor(6), 1);
  EXPECT_LT(L[0].Valor(6), b.fe[5]);

  // A length of 0 cannot be averaged; one below half a bar starts at bar 1.
  CalculaStopATR(b.Spans(), {0, 1, 0, 0}, L);
  for (const auto& s : L) EXPECT_TRUE(Vazia(s));
  CalculaStopATR(b.Spans(), {0.3, 1, 0, 0}, L);
  EXPECT_FALSE(L[0].Numero(0));
  EXPECT_TRUE(L[0].Numero(1));
}

TEST(EstudosEspeciais, KeltnerMeioPeriodoEDivisor) {
  const Barras b = DaSerie(teste::SerieCaminhada(40, 11));
  std::array<SerieEstudo, 4> L;
  // P 10.5: first bar 10, windows of 11 bars (the first reaching bar 0),
  // sums divided by 10.5.
  CalculaKeltnerBeta(b.Spans(), {10.5, 2, 0, 0}, L);
  EXPECT_FALSE(L[0].Numero(9));
  double t = 0, r = 0;
  for (int j = 1; j <= 10; ++j) {
    t += (b.ma[j] + b.fe[j] + b.mi[j]) / 3;
    r += b.ma[j] - b.mi[j];
  }
  EXPECT_NEAR(L[0].Valor(10), t / 10.5, 1e-12);
  EXPECT_NEAR(L[1].Valor(10), r / 10.5 * 2 + t / 10.5, 1e-12);
  EXPECT_NEAR(L[2].Valor(10), t / 10.5 - r / 10.5 * 2, 1e-12);
  EXPECT_TRUE(Vazia(L[3]));

  // M 0: both bands on the middle line. P 0: nothing.
  CalculaKeltnerBeta(b.Spans(), {5, 0, 0, 0}, L);
  for (int i = 5; i <= 40; ++i) {
    ASSERT_EQ(L[1].Valor(i), L[0].Valor(i));
    ASSERT_EQ(L[2].Valor(i), L[0].Valor(i));
  }
  for (double p : {0.0, -3.0, std::nan("")}) {
    CalculaKeltnerBeta(b.Spans(), {p, 1, 0, 0}, L);
    for (const auto& s : L) EXPECT_TRUE(Vazia(s)) << p;
  }
  // Fewer bars than P rounded: nothing computed.
  CalculaKeltnerBeta(b.Spans(), {41, 1, 0, 0}, L);
  for (const auto& s : L) EXPECT_TRUE(Vazia(s));
}

// Periods far beyond the bars (the stored variables are 16-bit) and bars
// beyond the last position: nothing overflows or writes out of place.
TEST(EstudosEspeciais, PeriodosEnormesEBarrasAlemDoLimite) {
  const Barras b = DaSerie(teste::SerieCaminhada(10030, 2));
  std::array<SerieEstudo, 4> L;
  for (double p : {32767.0, 1e300, -32768.0}) {
    CalculaZ3aV(b.Spans(), {p, p, 0, 0}, L);
    CalculaStopATR(b.Spans(), {p, 1, 0, 0}, L);
    CalculaKeltnerBeta(b.Spans(), {p, 1, 0, 0}, L);
    for (const auto& s : L) EXPECT_EQ(s.Tamanho(), kPos);
  }
  CalculaZ3aV(b.Spans(), {3, 3, 0, 0}, L);
  EXPECT_TRUE(L[0].Numero(10000));
  // A long upper window with a short lower one, and the other way round.
  Compara(L, Z3aVIngenuo(b, 3, 3), 0, "3/3");
  CalculaZ3aV(b.Spans(), {9000, 2, 0, 0}, L);
  Compara(L, Z3aVIngenuo(b, 9000, 2), 0, "9000/2");
}

}  // namespace
}  // namespace qv
