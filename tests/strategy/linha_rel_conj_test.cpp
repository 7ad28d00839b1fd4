// The run reports' rows: texts, colours and keys of AddLine against the
// table of their rules worked out here, the summary label, the columns a
// header click sorts by, and the order those keys give.
#include "strategy/corridas/linha_rel_conj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <algorithm>

#include "support/pasta_temporaria.h"

namespace qv {
namespace teste_linha_rel_conj {

// Money text written here from its rule: two decimals (halves away from
// zero), "." every three digits, "," before the decimals, "-" for a
// negative amount that does not round to zero.
std::string Dinheiro(double x) {
  // The amount becomes whole centavos before it is split, so a carry reaches the integer part:
  // 1.999 gives 200 and then "2,00".
  const long long centavos = static_cast<long long>(std::floor(std::fabs(x) * 100 + 0.5));
  std::string inteiro = std::to_string(centavos / 100);
  // Working from the right keeps the positions still to visit valid after each insertion:
  // "1234567" gets its dots at 4 and then 1, giving "1.234.567". Stopping at p > 0 keeps "100"
  // from gaining a leading dot.
  for (int p = static_cast<int>(inteiro.size()) - 3; p > 0; p -= 3) inteiro.insert(static_cast<size_t>(p), ".");
  char dec[4];
  std::snprintf(dec, sizeof dec, "%02lld", centavos % 100);
  // The sign depends on the rounded centavos as well as on x, so -0.004 gives "0,00" and not
  // "-0,00".
  return (x < 0 && centavos != 0 ? "-" : "") + inteiro + "," + dec;
}

// Pads with zeros on the left to 12 characters, so that text order matches number order for
// non-negative values of up to 12 digits. Longer numbers are not cut: 1000000000000 keeps its 13
// digits.
std::string Z(long long n) {
  std::string t = std::to_string(n);
  return t.size() < 12 ? std::string(12 - t.size(), '0') + t : t;
}

// Under the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 gives 2,
// while Dinheiro rounds halves away from zero.
long long W(double x) { return static_cast<long long>(std::nearbyint(x)); }

LinhaRelatorioConjunto Linha(int entradas, int saidas, int ganhos, double maiorGanho, double maiorPerda,
                             double aplic, double custos) {
  LinhaRelatorioConjunto l;
  l.Papel = "PETR4.D";
  l.Nomes = "MACD (12, 26, 9)";
  l.OperEntr = entradas, l.OperSaida = saidas, l.OperGanha = ganhos;
  l.MaiorGanho = maiorGanho, l.MaiorPerda = maiorPerda;
  l.MaxGanhoX = 3, l.MaxPerdaX = 2;
  l.Aplic = aplic, l.CorrEmo = custos;
  // This date shows only in a row whose entries and exits differ: "Sim - 2024-03-15", with the
  // year first and the time dropped.
  l.UltDataCompr = "15/03/24 10:30";
  return l;
}

TEST(LinhaRelConj, CasosDaTabela) {
  struct Caso {
    const char* nome;
    LinhaRelatorioConjunto l;
    // Index into texto: 0 to 14 are the shown cells, and the higher ones hold the sort keys.
    int sub;
    const char* texto;
  };
  // The expected texts are literals, so these cases do not depend on Dinheiro or Z. For "com
  // perda", a loss of -30.25 is -3025 centavos, and 1000000000000 + 3025 gives the key
  // 1000000003025.
  const Caso casos[] = {
      // A final balance equal to the capital takes the loss form.
      {"empate resultado", Linha(4, 4, 2, 50, -30, 10000, 12), 12, "(R$ 0,00) "},
      {"empate %", Linha(4, 4, 2, 50, -30, 10000, 12), 13, "(0,00%)"},
      {"perda resultado", Linha(4, 4, 1, 50, -300, 9500.5, 12), 12, "(R$ -499,50) "},
      {"perda %", Linha(4, 4, 1, 50, -300, 9500, 12), 13, "(-5,00%)"},
      {"ganho", Linha(4, 4, 3, 50, -30, 11234.56, 12), 12, "R$ 1.234,56"},
      {"saldo", Linha(4, 4, 3, 50, -30, 11234.56, 12), 14, "R$ 11.234,56"},
      {"custos", Linha(4, 4, 3, 50, -30, 11234.56, 1234.5), 11, "(R$ 1.234,50)"},
      {"sem perda", Linha(3, 3, 3, 50, -30, 10300, 0), 10, "(0,00)"},
      {"chave sem perda", Linha(3, 3, 3, 50, -30, 10300, 0), 22, "1000000000000"},
      {"com perda", Linha(3, 3, 2, 50, -30.25, 10300, 0), 22, "1000000003025"},
      {"sem ganho", Linha(3, 3, 0, 50, -30, 9000, 0), 9, "0,00"},
      {"chave sem ganho", Linha(3, 3, 0, 50, -30, 9000, 0), 21, "000000000000"},
      {"acerto 100", Linha(3, 3, 3, 50, -30, 10300, 0), 5, "100,00%"},
      {"chave 100", Linha(3, 3, 3, 50, -30, 10300, 0), 17, "000000010000"},
      {"sem operações", Linha(0, 0, 0, 0, 10, 10000, 0), 5, ""},
      {"chave sem operações", Linha(0, 0, 0, 0, 10, 10000, 0), 17, ""},
      {"aberta", Linha(4, 3, 2, 50, -30, 10300, 0), 3, "Sim - 2024-03-15"},
      {"fechada", Linha(4, 4, 2, 50, -30, 10300, 0), 3, "Não"},
      {"perdedoras", Linha(7, 7, 2, 50, -30, 10300, 0), 6, "5"},
      {"item", Linha(7, 7, 2, 50, -30, 10300, 0), 0, "000000000042"},
  };
  for (const Caso& c : casos) {
    const LinhaRelConj r = MontaLinhaRelConj(c.l, 10000, 42);
    EXPECT_EQ(r.texto[static_cast<size_t>(c.sub)], c.texto) << c.nome;
  }
  // The colours of the loss form and of an open trade.
  const LinhaRelConj empate = MontaLinhaRelConj(Linha(4, 3, 2, 50, -30, 10000, 12), 10000, 1);
  // The balance equals the capital here, so the result, percentage and balance are red although
  // nothing was lost.
  for (int s : {10, 11, 12, 13, 14}) EXPECT_EQ(empate.cor[static_cast<size_t>(s)], CorRelConj::Vermelho) << s;
  EXPECT_EQ(empate.cor[3], CorRelConj::Azul);
  EXPECT_EQ(empate.cor[9], CorRelConj::Verde);
  EXPECT_TRUE(empate.negrito[14]);
  // A capital of 0: no percentage, its colour still set.
  const LinhaRelConj semCapital = MontaLinhaRelConj(Linha(4, 4, 2, 50, -30, 500, 12), 0, 1);
  // The percentage would divide by the capital, so it is left empty. The balance of 500 is still
  // above 0, hence the green.
  EXPECT_EQ(semCapital.texto[13], "");
  EXPECT_EQ(semCapital.cor[13], CorRelConj::Verde);
}

TEST(LinhaRelConj, TextosEChavesSorteados) {
  std::mt19937 gerador(45);
  // Amounts are drawn in centavos. The balance stays between -40.000,00 and 60.000,00, so negative
  // balances are covered and their keys remain non-negative.
  std::uniform_int_distribution<int> n(0, 60), centavos(-5000000, 5000000), custo(0, 300000);
  for (int caso = 0; caso < 500; ++caso) {
    LinhaRelatorioConjunto l;
    l.Papel = "VALE3.15 - 1(9, 21) ";
    l.OperEntr = n(gerador);
    // Odd cases leave one trade open; the max stops a row without entries from getting -1 exits.
    l.OperSaida = std::max(0, l.OperEntr - (caso % 2));
    l.OperGanha = l.OperEntr ? std::uniform_int_distribution<int>(0, l.OperEntr)(gerador) : 0;
    l.MaiorGanho = std::abs(centavos(gerador)) / 100.0;
    l.MaiorPerda = -std::abs(centavos(gerador)) / 100.0;
    l.MaxGanhoX = n(gerador), l.MaxPerdaX = n(gerador);
    l.Aplic = 10000 + centavos(gerador) / 100.0;
    l.CorrEmo = custo(gerador) / 100.0;
    l.UltDataCompr = "02/01/81";
    // Random amounts would hardly ever tie, so every seventh case uses the balance itself as the
    // capital to reach the equal branch.
    const double capital = caso % 7 == 0 ? l.Aplic : 10000;
    const LinhaRelConj r = MontaLinhaRelConj(l, capital, caso + 1);
    const auto& t = r.texto;
    SCOPED_TRACE(caso);

    // Losers are counted from the entries, not the exits, so a trade still open and not among the
    // winners counts as one.
    const int L = l.OperEntr - l.OperGanha;
    const double res = l.Aplic - capital;
    const bool acima = l.Aplic > capital;
    EXPECT_EQ(t[0], Z(caso + 1));
    EXPECT_EQ(t[1], l.Papel);
    EXPECT_EQ(t[2], std::to_string(l.OperEntr));
    EXPECT_EQ(t[3], l.OperEntr == l.OperSaida ? "Não" : "Sim - 1981-01-02");
    EXPECT_EQ(t[4], std::to_string(l.OperGanha));
    const std::string acerto = l.OperEntr ? Dinheiro(l.OperGanha * 100.0 / l.OperEntr) + "%" : "";
    EXPECT_EQ(t[5], acerto);
    EXPECT_EQ(t[6], std::to_string(L));
    EXPECT_EQ(t[7], std::to_string(l.MaxGanhoX));
    EXPECT_EQ(t[8], std::to_string(l.MaxPerdaX));
    EXPECT_EQ(t[9], Dinheiro(l.OperGanha ? l.MaiorGanho : 0));
    EXPECT_EQ(t[10], "(" + Dinheiro(L ? l.MaiorPerda : 0) + ")");
    EXPECT_EQ(t[11], "(R$ " + Dinheiro(l.CorrEmo) + ")");
    // The loss form keeps the minus sign inside the parentheses and ends in a space, as in "(R$
    // -499,50) ".
    EXPECT_EQ(t[12], acima ? "R$ " + Dinheiro(res) : "(R$ " + Dinheiro(res) + ") ");
    const std::string pct = Dinheiro(res * 100 / capital);
    EXPECT_EQ(t[13], acima ? pct + "%" : "(" + pct + "%)");
    EXPECT_EQ(t[14], "R$ " + Dinheiro(l.Aplic));

    EXPECT_EQ(t[15], Z(l.OperEntr));
    EXPECT_EQ(t[16], Z(l.OperGanha));
    std::string digitos;
    // The key is made from the digits of the rounded text, not from the ratio: 2 wins in 3 show
    // "66,67%" and give 000000006667.
    for (char c : acerto)
      if (isdigit(static_cast<unsigned char>(c))) digitos += c;
    // std::stoll throws on an empty string, so a row without entries has to be caught first; its
    // key stays empty.
    EXPECT_EQ(t[17], digitos.empty() ? "" : Z(std::stoll(digitos)));
    EXPECT_EQ(t[18], Z(L));
    EXPECT_EQ(t[19], Z(l.MaxGanhoX));
    EXPECT_EQ(t[20], Z(l.MaxPerdaX));
    EXPECT_EQ(t[21], Z(l.OperGanha ? W(l.MaiorGanho * 100) : 0));
    // Losses are negative, so subtracting them makes the key grow with the size of the loss.
    EXPECT_EQ(t[22], Z(L ? 1000000000000LL - W(l.MaiorPerda * 100) : 1000000000000LL));
    EXPECT_EQ(t[23], Z(1000000000000LL - W(l.CorrEmo * 100)));
    // Result, percentage and balance share one key taken from the balance. The offset moves
    // -9.999.999,99 to exactly 0.
    for (int k : {24, 25, 26}) EXPECT_EQ(t[static_cast<size_t>(k)], Z(W(l.Aplic * 100) + 999999999)) << k;
  }
}

TEST(LinhaRelConj, OrdemSegueAsChaves) {
  // Within the 12-digit range the keys' text order is the table's order,
  // either way; 100 % after 99,99 %; an empty key first.
  std::mt19937 gerador(7);
  std::uniform_int_distribution<int> n(0, 40), centavos(-900000, 900000);
  std::vector<LinhaRelConj> linhas;
  for (int k = 0; k < 300; ++k) {
    LinhaRelatorioConjunto l = Linha(n(gerador), 0, 0, std::abs(centavos(gerador)) / 100.0,
                                     -std::abs(centavos(gerador)) / 100.0, 10000 + centavos(gerador) / 100.0, 0);
    l.OperGanha = l.OperEntr ? std::uniform_int_distribution<int>(0, l.OperEntr)(gerador) : 0;
    l.OperSaida = l.OperEntr;
    linhas.push_back(MontaLinhaRelConj(l, 10000, k + 1));
  }
  // The hit rates give 9999 and 10000. Unpadded, "10000" would sort before "9999" as text; the
  // zeros on the left put it after.
  linhas.push_back(MontaLinhaRelConj(Linha(10000, 10000, 9999, 5, -5, 10000, 0), 10000, 301));  // 99,99 %
  linhas.push_back(MontaLinhaRelConj(Linha(3, 3, 3, 5, -5, 10000, 0), 10000, 302));           // 100 %
  for (int shown : {3, 5, 6, 7, 10, 11, 12, 15}) {
    const int coluna = ColunaDeOrdem(shown);
    // An assertion that stops the test, because coluna is used below as an index and has to point
    // at a key.
    ASSERT_GE(coluna, 15) << shown;
    for (bool desc : {false, true}) {
      const std::vector<int> o = OrdemRelConj(linhas, coluna, desc);
      ASSERT_EQ(o.size(), linhas.size());
      // Neighbouring pairs are enough to prove the whole order, and equal keys are accepted in
      // both directions.
      for (size_t k = 1; k < o.size(); ++k) {
        const std::string& a = linhas[static_cast<size_t>(o[k - 1])].texto[static_cast<size_t>(coluna)];
        const std::string& b = linhas[static_cast<size_t>(o[k])].texto[static_cast<size_t>(coluna)];
        EXPECT_TRUE(desc ? a >= b : a <= b) << shown << " " << a << " " << b;
      }
    }
  }
  const std::vector<int> acerto = OrdemRelConj(linhas, ColunaDeOrdem(6), false);
  // Indices count from 0, so 301 is the 100 % row appended last. A random row that won every trade
  // has the same key and must not end up after it.
  EXPECT_EQ(acerto.back(), 301);
  EXPECT_LT(std::find(acerto.begin(), acerto.end(), 300), std::find(acerto.begin(), acerto.end(), 301));
  EXPECT_EQ(linhas[static_cast<size_t>(acerto.front())].texto[5], "");
}

TEST(LinhaRelConj, SaldoForaDaFaixaOrdenaPeloValor) {
  // A balance below -9.999.999,99 gives a key that is no longer 12 digits;
  // the table still puts it below every other.
  std::vector<LinhaRelConj> l = {MontaLinhaRelConj(Linha(1, 1, 1, 5, -5, 500, 0), 10000, 1),
                                 MontaLinhaRelConj(Linha(1, 1, 0, 5, -5, -20000000, 0), 10000, 2),
                                 MontaLinhaRelConj(Linha(1, 1, 1, 5, -5, 99, 0), 10000, 3)};
  // The keys come from 50000, -2000000000 and 9900 centavos plus 999999999, so the second row's
  // sum is negative: -1000000001.
  EXPECT_EQ(OrdemRelConj(l, ColunaDeOrdem(15), false), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(OrdemRelConj(l, ColunaDeOrdem(15), true), (std::vector<int>{0, 2, 1}));
}

TEST(LinhaRelConj, ColunasResumoESimbolo) {
  // Shown columns 1, 2 and 4 sort by their own text.
  const std::pair<int, int> colunas[] = {{1, 0}, {2, 1}, {3, 15}, {4, 3}, {5, 16}, {9, 20}, {14, 25}, {15, 26}};
  for (auto [k, c] : colunas) EXPECT_EQ(ColunaDeOrdem(k), c) << k;
  // The kind of report picks the nouns, "ativos" or "calibrações". The count is written without
  // thousands dots (40000), unlike the money.
  EXPECT_EQ(ResumoRelConj(TipoRelConj::Conjunto, "MACD (12, 26, 9)", 3, 10000),
            "Estratégia - MACD (12, 26, 9)    ///    Simulação com 3 ativos\r\n"
            "Aplicação Inicial = R$ 10.000,00 por ativo");
  EXPECT_EQ(ResumoRelConj(TipoRelConj::Calibracao, "IFR", 40000, 2500.5),
            "Estratégia - IFR    ///    Simulação com 40000 calibrações\r\n"
            "Aplicação Inicial = R$ 2.500,50 por calibração");
  // The dot belongs to neither part. Without one the whole text is the symbol and the period is
  // empty; with nothing before it the symbol is empty.
  const struct {
    const char *papel, *simbolo, *periodo;
  } casos[] = {{"PETR4.D", "PETR4", "D"}, {"PETR4", "PETR4", ""}, {".D", "", "D"}, {"TOTAL", "TOTAL", ""},
               {"WINZ24.15", "WINZ24", "15"}};
  for (const auto& c : casos) {
    const SimboloDaLinha s = DivideSimbolo(c.papel);
    EXPECT_EQ(s.simbolo, c.simbolo) << c.papel;
    EXPECT_EQ(s.periodo, c.periodo) << c.papel;
  }
}

TEST(LinhaRelConj, CapitalGuardadoPelaCorrida) {
  // Created before the first read, which expects to find nothing stored.
  teste::PastaTemporaria pasta;
  EXPECT_EQ(CapitalInicialGuardado("PETR4"), 10000) << "nothing stored";
  GuardaCapitalInicial("PETR4", 25000.5);
  EXPECT_EQ(CapitalInicialGuardado("PETR4"), 25000.5);
  // The capital is kept per symbol: storing one for PETR4 leaves VALE3 at the default of 10000.
  EXPECT_EQ(CapitalInicialGuardado("VALE3"), 10000);
}

}  // namespace teste_linha_rel_conj
}  // namespace qv
