#include "studies/auto_pivos.h"

#include "serie_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using teste::SerieMinMax;
using teste::SerieMinimos;

TEST(PivosAnalise, RegraDePivoDeBarraPorTabela) {
  struct Caso {
    const char* nome;
    std::vector<double> mins;
    int j, r;
    bool baixo;
  } casos[] = {
      {"queda com empate e vizinhos acima", {10, 9, 9, 8, 8.5, 9}, 4, 3, true},
      {"vizinho da direita igual ainda vale", {10, 9, 8, 8, 9}, 3, 2, true},
      {"minima subiu dentro da corrida", {10, 9, 9.5, 8, 9, 9}, 4, 3, false},
      {"vizinho da direita mais baixo", {10, 9, 8, 7.5, 9}, 3, 2, false},
      {"corrida alcanca o slot 0, que le 0", {9, 8, 9, 9}, 2, 2, false},
      {"corrida abaixo do slot 0 nao se le", {9, 8, 9, 9}, 2, 5, false},
  };
  for (const Caso& c : casos) {
    const SerieBarras s = SerieMinimos(c.mins);
    EXPECT_EQ(PivoBaixoBarra(s, c.j, c.r), c.baixo) << c.nome;
  }
  // Highs: slot 0 reads 0, which never breaks a rising run.
  const SerieBarras s = SerieMinMax({5, 5, 5, 5}, {8, 9, 7, 6});
  EXPECT_TRUE(PivoAltoBarra(s, 2, 2));
  EXPECT_FALSE(PivoAltoBarra(s, 2, 3));  // slot -1
  // Past the series the lows read 0: no low pivot there, highs still hold.
  const SerieBarras fim = SerieMinMax({9, 8, 7}, {12, 11, 13});
  EXPECT_FALSE(PivoBaixoBarra(fim, 3, 1));
  EXPECT_TRUE(PivoAltoBarra(fim, 3, 1));
}

TEST(PivosAnalise, JanelaGuardaOsUltimosESuaSequencia) {
  JanelaPivos j(4);
  const char tipos[] = {'0', '1', '1', '0', '1'};
  for (int k = 0; k < 5; ++k) {
    j.Acrescenta({tipos[k], k + 1, 10.0 + k, "", k + 3});
    EXPECT_EQ(j.Cheia(), k >= 3);
  }
  EXPECT_EQ(j.Seq(), "1101");
  ASSERT_EQ(j.Membros().size(), 4u);
  EXPECT_EQ(j.Membros().front().barra, 2);
  EXPECT_EQ(j.Membros().back().barra, 5);
  EXPECT_EQ(j.Confirmacao(), 7);
}

TEST(PivosAnalise, PassoFibonacciAcrescentaBaixoAntesDoAltoEAvaliaSoJanelaCheia) {
  // Bar 3 is an outside bar: the lowest low and the highest high.
  const SerieBarras s = SerieMinMax({10, 9, 7, 8, 8.5, 9, 8, 7.5, 8, 8.2}, {11, 10.5, 12, 11, 10, 11.5, 11, 10, 10.4, 10.8});
  std::vector<std::string> seqs;
  std::vector<int> barras;
  const bool aceito = PassoFibonacci(s, 0, s.n(), 1, 3, [&](const JanelaPivos& j, int barra) {
    seqs.push_back(j.Seq());
    barras.push_back(barra);
    EXPECT_LE(j.Confirmacao(), barra);
    return false;
  });
  EXPECT_FALSE(aceito);
  // Pivots: bar 3 low and high ("01"), bar 6 high, bar 8 low.
  ASSERT_EQ(seqs.size(), 2u);
  EXPECT_EQ(seqs[0], "011");
  EXPECT_EQ(barras[0], 8);
  EXPECT_EQ(seqs[1], "110");
  EXPECT_EQ(barras[1], 10);
  // Four pivots fill a window of four once.
  int chamadas = 0;
  EXPECT_TRUE(PassoFibonacci(s, 0, s.n(), 1, 4, [&](const JanelaPivos& j, int) {
    ++chamadas;
    EXPECT_EQ(j.Seq(), "0110");
    EXPECT_EQ(j.Membros().front().data, s.Data(3));
    return true;
  }));
  EXPECT_EQ(chamadas, 1);
}

TEST(PivosAnalise, BlocosLeemOsExtremosComSuasRegras) {
  const SerieBarras s = SerieMinMax({5, 4, 4, 6, 3, 7}, {9, 9, 8, 10, 8, 12});
  // Term 1: blocks of two bars; block 0 of bar 5 is bars 5-6, block 1 bars 3-4.
  EXPECT_EQ(MinBloco(s, 1, 5, 0).valor, 3);
  EXPECT_EQ(MinBloco(s, 1, 5, 0).barra, 5);
  EXPECT_EQ(MaxBloco(s, 1, 5, 1).valor, 10);
  // Equal extremes: the first keeps its bar.
  EXPECT_EQ(MinBloco(s, 1, 4, 1).barra, 2);
  EXPECT_EQ(MaxBloco(s, 1, 3, 1).barra, 1);
  // A slot after the series reads 0 and empties the running minimum.
  EXPECT_EQ(MinBloco(s, 1, 6, 0).valor, 0);
  EXPECT_EQ(MaxBloco(s, 1, 6, 0).valor, 12);
  // Slots below 0 are skipped.
  EXPECT_EQ(MinBloco(s, 1, 1, 1).valor, 0);  // slots -1 and 0: slot 0 reads 0
  EXPECT_EQ(MaxBloco(s, 2, 1, 1).valor, 0);
}

TEST(PivosAnalise, PivoDeBlocoSoComOBloco0InteiroEConhecidoNoSeuFim) {
  // Term 0: blocks are single bars, so the rule is the bar rule with run 2.
  const SerieBarras s = SerieMinimos({10, 9, 8, 9, 9.5, 10});
  const auto p = PivoBlocoBaixo(s, 0, 5);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->barra, 3);
  EXPECT_EQ(p->preco, 8);
  EXPECT_EQ(p->confirmacao, 5);
  // Term 1 at bar 5: block 0 is bars 5-6, all loaded; at bar 6 it would
  // reach bar 7, which is not loaded yet.
  EXPECT_FALSE(PivoBlocoAlto(s, 1, 6));
  const SerieBarras alta = SerieMinMax({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 9, 8, 7, 6, 5, 6});
  const auto topo = PivoBlocoAlto(alta, 1, 9);
  ASSERT_TRUE(topo);
  EXPECT_EQ(topo->barra, 6);
  EXPECT_EQ(topo->preco, 9);
  EXPECT_EQ(topo->confirmacao, 10);
  EXPECT_FALSE(PivoBlocoAlto(alta, 1, 11));  // block 0 would reach bar 12
}

TEST(PivosAnalise, VarreduraDeFigurasPorFasesComJanelasEmOrdem) {
  const SerieBarras s = teste::SerieAleatoria(300);
  std::vector<int> fases;
  int anterior = -1;
  int voltas = 0;
  VarreFiguras(s, 10, 300, 2, 4, [&](const JanelaPivos& j, int barra) {
    EXPECT_TRUE(j.Cheia());
    EXPECT_EQ(j.Seq().size(), 4u);
    EXPECT_LE(j.Confirmacao(), s.n());
    for (size_t k = 1; k < j.Membros().size(); ++k) EXPECT_LE(j.Membros()[k - 1].confirmacao, j.Membros()[k].confirmacao);
    if (barra < anterior) ++voltas;  // a new phase starts over from Co + s
    anterior = barra;
  });
  EXPECT_EQ(voltas, 2);  // phases 0, 1 and 2 of term 2
}

}  // namespace
}  // namespace qv
