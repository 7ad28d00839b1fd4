// The minimum-risk search against a plain walk of the rule written here
// (every candidate's w'Sw summed term by term), its counts and edge cases;
// the statistics reply's reader and writer; the request and the report.
#include "portfolio/menor_risco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv {
namespace {

// A valid correlation matrix from random factor loadings.
EstatisticasRisco EstatisticasGeradas(std::mt19937& g, int n) {
  // The loadings are drawn before the risks from the caller's generator, so a fixed seed repeats
  // the whole sequence of matrices while successive calls still differ.
  std::normal_distribution<double> normal;
  std::uniform_real_distribution<double> risco(0.5, 4.0);
  std::vector<std::array<double, 3>> f(static_cast<size_t>(n));
  for (auto& v : f)
    for (double& x : v) x = normal(g);
  EstatisticasRisco e;
  for (int i = 0; i < n; ++i) e.dp[static_cast<size_t>(i)] = risco(g);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      auto prod = [&](int a, int b) {
        double s = 1;  // each asset's own noise keeps the matrix positive definite
        for (int k = 0; k < 3; ++k) s += f[static_cast<size_t>(a)][static_cast<size_t>(k)] * f[static_cast<size_t>(b)][static_cast<size_t>(k)];
        return s;
      };
      // The own-noise 1 belongs only on the diagonal, so it comes off here. Two assets with
      // loadings (1,0,0) give prod 2 everywhere, hence cij 1 and a correlation of 1 / sqrt(2 * 2)
      // = 0.5.
      const double cij = prod(i, j) - 1;
      // Only the half above the diagonal is filled; BuscaDireta reads no other entry.
      e.c[static_cast<size_t>(i)][static_cast<size_t>(j)] = cij / std::sqrt(prod(i, i) * prod(j, j));
    }
  return e;
}

// The rule, walked plainly: nested loop values, the last weight by
// subtraction, the variance as the sum of the square terms and then the pair
// terms row by row, strict improvement, the last-weight test.
ResultadoBuscaRisco BuscaDireta(const EstatisticasRisco& e, const ParametrosBuscaRisco& p) {
  ResultadoBuscaRisco r;
  // Indices start at 1. Long only, 1 to 100 stand for weights 0.01 to 1.00; with short selling, 1
  // to 201 stand for -1.00 to 1.00, with 101 as zero.
  const int limite = p.vendaDescoberto ? 201 : 100;
  std::array<double, kAtivosRisco> w{};
  // One index for each free weight; the last asset has none because its weight is what remains of
  // 1.
  std::vector<int> i(static_cast<size_t>(p.n - 1), 1);
  // With the strict comparison below, this start value also means that a risk of 100 or more is
  // not accepted.
  double melhor = 100;
  while (true) {
    for (int l = 0; l < p.n - 1; ++l)
      w[static_cast<size_t>(l)] = (p.vendaDescoberto ? i[static_cast<size_t>(l)] - 101 : i[static_cast<size_t>(l)]) / 100.0;
    double ultimo = 1;
    // The order of the subtractions decides the rounding, which matters at the 0.01 limit: 1 -
    // 0.99 comes out slightly above 0.01 in doubles and so passes the test for the last weight.
    for (int l = p.n - 2; l >= 0; --l) ultimo -= w[static_cast<size_t>(l)];
    w[static_cast<size_t>(p.n - 1)] = ultimo;
    double v = 0;
    // Both sums run over all kAtivosRisco positions; the weights from p.n on stay 0 and add
    // nothing.
    for (int k = 0; k < kAtivosRisco; ++k) v += std::pow(w[static_cast<size_t>(k)] * e.dp[static_cast<size_t>(k)], 2);
    for (int a = 0; a < kAtivosRisco; ++a)
      for (int b = a + 1; b < kAtivosRisco; ++b)
        v += 2 * w[static_cast<size_t>(a)] * w[static_cast<size_t>(b)] * e.dp[static_cast<size_t>(a)] *
             e.dp[static_cast<size_t>(b)] * e.c[static_cast<size_t>(a)][static_cast<size_t>(b)];
    // Counted before the acceptance test, so candidates refused for their last weight are in the
    // total too.
    ++r.avaliados;
    // A negative variance gives NaN here, which fails the comparison below; this walk passes over
    // such a candidate without reporting it.
    const double risco = std::sqrt(v);
    // On equal risks the first candidate met stays. Long only, the last weight must exceed 0.01;
    // with short selling only a last weight of exactly 0.01 is refused.
    if (risco < melhor && (ultimo > 0.01 || (p.vendaDescoberto && ultimo < 0.01))) {
      melhor = risco;
      r.aceito = true;
      r.risco = risco;
      r.pesos = w;
    }
    // The indices advance like an odometer, the last free weight fastest. With passo 10 an index
    // takes 1, 12, 23 up to 100, then returns to 1 and carries to the one before it.
    int l = p.n - 2;
    while (l >= 0) {
      i[static_cast<size_t>(l)] += p.passo + 1;
      if (i[static_cast<size_t>(l)] <= limite) break;
      i[static_cast<size_t>(l)] = 1;
      --l;
    }
    // The carry ran past the first index, so the whole grid has been walked.
    if (l < 0) break;
  }
  return r;
}

TEST(MenorRisco, BuscaConfereComOPercursoDireto) {
  std::mt19937 g(33210);
  // Each case gives n, passo and vendaDescoberto. The grids stay small, {5, 10, false} being 10^4
  // candidates, so that six rounds of each are cheap.
  const ParametrosBuscaRisco casos[] = {{2, 10, false}, {2, 1, false}, {2, 1, true},  {3, 5, false},
                                        {3, 10, true},  {4, 10, false}, {4, 5, true}, {5, 10, false}};
  for (const auto& p : casos) {
    for (int rodada = 0; rodada < 6; ++rodada) {
      SCOPED_TRACE("N " + std::to_string(p.n) + " passo " + std::to_string(p.passo) + (p.vendaDescoberto ? " v" : ""));
      const EstatisticasRisco e = EstatisticasGeradas(g, p.n);
      const ResultadoBuscaRisco direto = BuscaDireta(e, p);
      const ResultadoBuscaRisco r = BuscaMenorRisco(e, p);
      // A true correlation matrix cannot yield a negative variance, whatever the weights.
      ASSERT_FALSE(r.varianciaNegativa);
      EXPECT_EQ(r.avaliados, direto.avaliados);
      EXPECT_EQ(r.avaliados, CandidatosBusca(p));
      EXPECT_EQ(r.aceito, direto.aceito);
      // The risk may differ by rounding in the sums, but the weights must agree almost to the last
      // bit: a neighbouring candidate would be at least 0.01 away.
      EXPECT_NEAR(r.risco, direto.risco, 1e-9);
      for (int k = 0; k < kAtivosRisco; ++k) EXPECT_DOUBLE_EQ(r.pesos[static_cast<size_t>(k)], direto.pesos[static_cast<size_t>(k)]) << k;
    }
  }
}

TEST(MenorRisco, BuscaEmVariosNucleosIgualAUmPercurso) {
  // Large enough to be shared among the cores; ties (all risks 0) too.
  std::mt19937 g(33211);
  // These make 50^4 = 6,250,000 and 101^3 = 1,030,301 candidates.
  const ParametrosBuscaRisco casos[] = {{5, 1, false}, {4, 1, true}};
  for (const auto& p : casos)
    for (int rodada = 0; rodada < 3; ++rodada) {
      SCOPED_TRACE("N " + std::to_string(p.n) + (p.vendaDescoberto ? " v" : "") + " rodada " + std::to_string(rodada));
      // In the last round all risks tie at 0, so the very first candidate must win however the
      // work is divided: 0.01 four times and 0.96 in the long-only case.
      const EstatisticasRisco e = rodada == 2 ? EstatisticasRisco{} : EstatisticasGeradas(g, p.n);
      const ResultadoBuscaRisco direto = BuscaDireta(e, p);
      const ResultadoBuscaRisco r = BuscaMenorRisco(e, p);
      EXPECT_EQ(r.avaliados, direto.avaliados);
      EXPECT_EQ(r.aceito, direto.aceito);
      EXPECT_NEAR(r.risco, direto.risco, 1e-9);
      for (int k = 0; k < kAtivosRisco; ++k) EXPECT_DOUBLE_EQ(r.pesos[static_cast<size_t>(k)], direto.pesos[static_cast<size_t>(k)]) << k;
    }
  EstatisticasRisco invalida;
  invalida.dp.fill(1);
  // The first candidate already shows the fault in the data: four weights of -1 and a last one of
  // 5 give squares of 29 and pair terms of -36, a variance of -7.
  invalida.c[0][1] = invalida.c[2][3] = -9;
  EXPECT_TRUE(BuscaMenorRisco(invalida, {5, 1, true}).varianciaNegativa);
}

TEST(MenorRisco, Contagens) {
  // A free weight takes the limit divided by passo + 1, rounded up, and the total is that to the
  // power n - 1. For {7, 5, false}, 100 / 6 gives 17 values and 17^6 = 24137569. The largest total
  // here, 101^9, still fits in 64 bits.
  struct {
    ParametrosBuscaRisco p;
    std::optional<uint64_t> total;
  } casos[] = {
      {{2, 10, false}, 10},          {{2, 5, false}, 17},           {{2, 1, false}, 50},
      {{2, 10, true}, 19},           {{2, 5, true}, 34},            {{2, 1, true}, 101},
      {{10, 10, false}, 1000000000}, {{7, 5, false}, 24137569},     {{10, 5, true}, 60716992766464ULL},
      {{9, 1, true}, 10828567056280801ULL}, {{10, 1, true}, 1093685272684360901ULL},
  };
  for (const auto& c : casos) EXPECT_EQ(CandidatosBusca(c.p), c.total) << c.p.n << " " << c.p.passo;
}

TEST(MenorRisco, CasosDeBorda) {
  EstatisticasRisco zero;
  // All risks are 0, so the first candidate of the grid is kept: 0.01 and the remaining 0.99, or
  // -1.00 and 2.00 with short selling.
  ResultadoBuscaRisco r = BuscaMenorRisco(zero, {2, 10, false});
  ASSERT_TRUE(r.aceito);
  EXPECT_DOUBLE_EQ(r.pesos[0], 0.01);
  EXPECT_DOUBLE_EQ(r.pesos[1], 0.99);
  r = BuscaMenorRisco(zero, {2, 10, true});
  EXPECT_DOUBLE_EQ(r.pesos[0], -1.0);
  EXPECT_DOUBLE_EQ(r.pesos[1], 2.0);
  // Two equal independent assets at 1 %: the split 0,99 / 0,01 can be taken,
  // 1,00 / 0,00 never.
  EstatisticasRisco um;
  // The second asset carries a hundred times the risk of the first, which pushes the choice to the
  // largest first weight that the rule for the last weight allows.
  um.dp[0] = 1;
  um.dp[1] = 100;
  r = BuscaMenorRisco(um, {2, 1, false});
  EXPECT_DOUBLE_EQ(r.pesos[0], 0.99);
  // The coarser grid ends in 0.89 and 1.00. The latter would have the lower risk, 1 against about
  // 11, but leaves 0 for the last asset and is refused.
  r = BuscaMenorRisco(um, {2, 10, false});
  EXPECT_DOUBLE_EQ(r.pesos[0], 0.89);
  // Risks of 100 % or more: nothing accepted.
  EstatisticasRisco alto;
  // Even the best split of two uncorrelated risks of 200 stays near 141.
  alto.dp[0] = alto.dp[1] = 200;
  EXPECT_FALSE(BuscaMenorRisco(alto, {2, 10, false}).aceito);
  // Correlations that are no correlation matrix: a negative variance.
  EstatisticasRisco invalida;
  invalida.dp[0] = invalida.dp[1] = invalida.dp[2] = 1;
  // Weights 0.32, 0.32 and 0.36 are on this grid and give 0.33 - 2.00, below zero.
  invalida.c[0][1] = invalida.c[0][2] = invalida.c[1][2] = -3;
  EXPECT_TRUE(BuscaMenorRisco(invalida, {3, 10, true}).varianciaNegativa);
  // The flag is set before the call, so the search has to notice it without help from another
  // thread.
  std::atomic<bool> cancela{true};
  EXPECT_TRUE(BuscaMenorRisco(um, {3, 10, false}, &cancela).cancelada);
}

TEST(MenorRisco, RespostaLidaEEscrita) {
  std::mt19937 g(7);
  EstatisticasRisco e = EstatisticasGeradas(g, 10);
  const std::string texto = EscreveRespostaRisco(e);
  EXPECT_EQ(texto.substr(0, 5), "_DP1=");
  // The names count assets from 1 and join the two numbers: c[8][9] travels as C910.
  EXPECT_NE(texto.find("_C910="), std::string::npos);
  const LeituraRisco l = LeRespostaRisco(texto);
  ASSERT_TRUE(l.valor);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(l.valor->dp[static_cast<size_t>(i)], e.dp[static_cast<size_t>(i)], 1e-12);
    for (int j = i + 1; j < 10; ++j)
      EXPECT_NEAR(l.valor->c[static_cast<size_t>(i)][static_cast<size_t>(j)], e.c[static_cast<size_t>(i)][static_cast<size_t>(j)], 1e-12);
  }
  std::string semChave = texto;
  // Only the five characters of the key go; its number stays behind. One missing key rejects the
  // whole reply.
  semChave.erase(semChave.find("_C45="), 5);
  EXPECT_FALSE(LeRespostaRisco(semChave).valor);
  std::string ruim = texto;
  ruim.replace(ruim.find("_DP3=") + 5, 0, "x");
  const LeituraRisco r = LeRespostaRisco(ruim);
  EXPECT_FALSE(r.valor);
  // The reported position is where the bad value starts, just after its key.
  EXPECT_EQ(r.erroEm, ruim.find("_DP3=") + 5);
  EXPECT_FALSE(LeRespostaRisco("").valor);
  EXPECT_FALSE(LeRespostaRisco(std::string(70000, '_')).valor);
  // A position the page has no data for stays 0.
  std::string vazio = texto;
  // The key _DP10= stays with nothing between it and the next key. An empty value is accepted,
  // unlike a missing key.
  const size_t a = vazio.find("_DP10=") + 6;
  vazio.erase(a, vazio.find("_C12=") - a);
  ASSERT_TRUE(LeRespostaRisco(vazio).valor);
  EXPECT_EQ(LeRespostaRisco(vazio).valor->dp[9], 0);
}

TEST(MenorRisco, PedidoERelatorio) {
  // The same identification argument is sent over https and left blank over http; each symbol is
  // escaped and followed by an underscore.
  EXPECT_EQ(UrlRisco("https://s", "123.456", {"PETR4", "VALE3"}), "https://s/cotacoes/tc.asp?C=123.456&P=PETR4_VALE3_");
  EXPECT_EQ(UrlRisco("http://s", "123", {"A B&"}), "http://s/cotacoes/tc.asp?C=&P=A%20B%26_");
  EstatisticasRisco e;
  e.dp[0] = 1.5;
  e.dp[1] = 2.25;
  ResultadoBuscaRisco r;
  r.aceito = true;
  r.risco = 1.23456;
  r.pesos[0] = 0.45;
  r.pesos[1] = 0.55;
  const std::string t = RelatorioMenorRisco({"PETR4", "VALE3", "X"}, e, r, "10%", 12);
  // Four decimals, rounded, with a decimal comma: 1.23456 becomes 1,2346.
  EXPECT_NE(t.find("Risco da Carteira Sugerida = 1,2346 %\r\n"), std::string::npos);
  EXPECT_NE(t.find("PETR4     1,50 %    45 %\r\n"), std::string::npos);
  EXPECT_NE(t.find("VALE3     2,25 %    55 %\r\n"), std::string::npos);
  EXPECT_EQ(t.find("X         "), std::string::npos);  // weight 0: no line
  const std::string fim = "Cálculo efetuado em 12 s. Precisão de 10%.";
  EXPECT_EQ(t.substr(t.size() - fim.size()), fim);
  size_t pct = 0;
  for (char c : t) pct += c == '%';
  // Two signs on each of the two asset lines, one on the risk line and one in the precision text.
  EXPECT_EQ(pct, 2u * 2 + 2);
  EXPECT_NE(RelatorioMenorRisco({"PETR4"}, e, r, "1%", 90).find("em 1,5 min."), std::string::npos);
  // A symbol of twelve characters yields an empty report instead of broken columns.
  EXPECT_EQ(RelatorioMenorRisco({"SIMBOLOLONGO"}, e, r, "1%", 1), "");
}

}  // namespace
}  // namespace qv
