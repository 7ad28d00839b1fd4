// Rows reaching a table: keys, shown texts, ticks, headers by table kind
// and contract class, and every cell in its shown form (regional decimals
// and grouping; counts rounded half to even as plain text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/nucleo/linhas_mlp.h"

namespace qv {
namespace {

TEST(LinhasMLP, FormataValor) {
  const struct {
    const char* nome;
    int tabela;
    const char* tipo;
    const char* texto;
    double x, y, z;
    int marca, classe;
    bool pTab;
    const char *chave, *mostrado;
    std::vector<std::string> celulas, cabecalhos;
    bool marcada;
  } casos[] = {
      // 1,234.5 with no decimals: half to even, 1,234.
      {"série de futuro", kTabSerie, "Série", "WINJ21", 1234.5, 3, 411.5, 0, 0, false, "A21JWIN", "21.J.WIN",
       {"1.234", "3", "411,5"}, {"Série", "Pontos", "Trades", "Pts/Trade"}, false},
      {"série de ação", kTabSerie, "Série", "PETR4", 1234.5, 3, 411.5, 1, 2, false, "APETR4", "PETR4",
       {"1.234,50", "3", "411,50"}, {"Ativo", "R$", "Trades", "R$/Trade"}, true},
      // "Pts/#" replaces the "R$/#" of a stock's money columns.
      {"mês de ação", kTabMes, "Mês", "03", -10, 2.5, -4, 0, 2, false, "A03", "03", {"-10,00", "2,5", "-4,00"},
       {"Mês", "R$", "#", "Pts/#"}, false},
      {"mês em porcentagem", kTabMes, "Mês", "03", 10, 3.5, 50, 0, 0, true, "A03", "03", {"10", "4", "50,0"},
       {"Mês", "Pontos", "#", "%"}, false},
      {"ano de ação", kTabAno, "Ano", "2012", 10, 1, 10, 0, 2, false, "A2012", "2012", {"10,00", "1", "10,00"},
       {"Ano", "R$", "#", "R$/#"}, false},
      // Index points: no decimals; the count 2.5 rounds to 2 (half to even).
      {"ano de índice", kTabAno, "Ano", "2012", 10, 2.5, 4, 0, 0, false, "A2012", "2012", {"10", "2", "4,0"},
       {"Ano", "Pontos", "#", "Pts/#"}, false},
      {"dólar: uma casa", kTabDia, "Dia", "05", 10.25, 0.00002, 5.125, -1, 1, false, "A05", "05", {"10,2", "0", "5,1"},
       {"Dia", "Pontos", "#", "Pts/#"}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TabelaEstatMLP t = TabelaDeDesenhoMLP(c.tabela);
    FormataValorMLP(t, c.tipo, c.texto, c.x, c.y, c.z, c.marca, c.classe, c.pTab);
    ASSERT_EQ(t.linhas.size(), 1u);
    EXPECT_EQ(t.linhas[0].chave, c.chave);
    EXPECT_EQ(t.linhas[0].texto, c.mostrado);
    EXPECT_EQ(t.linhas[0].celulas, c.celulas);
    EXPECT_EQ(t.cabecalhos, c.cabecalhos);
    EXPECT_EQ(t.linhas[0].marcada, c.marcada);
    // The same key again adds nothing and leaves the row as it was.
    FormataValorMLP(t, c.tipo, c.texto, 1, 1, 1, 1, c.classe, c.pTab);
    ASSERT_EQ(t.linhas.size(), 1u);
    EXPECT_EQ(t.linhas[0].celulas, c.celulas);
  }
}

TEST(LinhasMLP, Ajuste) {
  TabelaEstatMLP t = TabelaDeDesenhoMLP(kTabAjuste);
  FormataValorMLP(t, "Ajuste", "2,5", 1.234, 150, 0.98765, 0, 2, false, {62.5, 30.25, 3});
  ASSERT_EQ(t.linhas.size(), 1u);
  const std::vector<std::string> celulas{"1,23", "150", "0,988", "62,50", "30,2", "3"};
  EXPECT_EQ(t.linhas[0].celulas, celulas);
  // For stocks the search's table keeps its "SQN" and "% Lucros".
  EXPECT_EQ(t.cabecalhos[1], "SQN");
  EXPECT_EQ(t.cabecalhos[4], "% Lucros");
}

TEST(LinhasMLP, QualidadeAnual) {
  EstadoMLP e;
  e.DecimaisAtivo = 0;
  // Baseline 2012: 4 trades, sum 20, squares 150: mean 5, deviation
  // √(4 × 150 − 400) / 4 = √200 / 4 = 3.54.
  e.BaseQtd[112] = 4, e.BaseSoma[112] = 20, e.BaseQuad[112] = 150, e.BaseSQN[112] = 2.8;
  TabelaEstatMLP t = TabelaSQNDeDesenho();
  AdicionaLinhaSQN(t, e, 2012, 12, 3, 4, 2, 3.4);
  // A year without baseline: the division by its count of 0 leaves the
  // mean empty and the deviation shows 0.
  AdicionaLinhaSQN(t, e, 2013, 5, 1, 5, 0, 10);
  ASSERT_EQ(t.linhas.size(), 2u);
  EXPECT_EQ(t.linhas[0].texto, "2012");
  EXPECT_EQ(t.linhas[0].celulas, (std::vector<std::string>{"20", "4", "5,0", "3,5", "2,8", "12", "3", "4,0", "2,0", "3,4"}));
  EXPECT_EQ(t.linhas[1].celulas, (std::vector<std::string>{"0", "0", "", "0,0", "0,0", "5", "1", "5,0", "0,0", "10,0"}));
}

}  // namespace
}  // namespace qv
