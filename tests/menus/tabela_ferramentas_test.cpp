#include "menus/tabela_ferramentas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace qv {
namespace {

class TabelaFerramentas : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(banco.Abre(pasta.filePath("borsup.mdb").toStdString(), true)); }
  int64_t Linhas() { return banco.ConsultaValor("Select Count(*) From tblTBR").Inteiro(); }
  QTemporaryDir pasta;
  BancoDados banco;
};

// A fresh support database gets the whole default bar: positions 1 to 73
// without gaps, 62 buttons each with its own picture, 11 separators, and
// 37 rows shown (27 buttons and 10 separators).
TEST_F(TabelaFerramentas, FreshDatabaseGetsTheDefaultBar) {
  ASSERT_TRUE(CriaTabelaFerr(banco));
  const auto botoes = LeTabelaFerr(banco);
  ASSERT_EQ(botoes.size(), 73u);
  int separadores = 0, mostrados = 0, botoesMostrados = 0, separadoresMostrados = 0;
  std::set<int> figuras;
  std::set<std::string> chaves;
  for (size_t i = 0; i < botoes.size(); ++i) {
    const BotaoFerr& b = botoes[i];
    EXPECT_EQ(b.ordem, static_cast<int>(i) + 1);
    if (b.Separador()) {
      ++separadores;
      EXPECT_EQ(b.imagem, 0);
      EXPECT_EQ(b.dica, "Separator");
      separadoresMostrados += b.ativo;
    } else {
      EXPECT_TRUE(figuras.insert(b.imagem).second) << b.chave;
      EXPECT_TRUE(chaves.insert(b.chave).second) << b.chave;
      botoesMostrados += b.ativo;
    }
    mostrados += b.ativo;
  }
  EXPECT_EQ(separadores, 11);
  EXPECT_EQ(mostrados, 37);
  EXPECT_EQ(botoesMostrados, 27);
  EXPECT_EQ(separadoresMostrados, 10);
  EXPECT_EQ(*figuras.begin(), 1);
  EXPECT_EQ(*figuras.rbegin(), 62);
  EXPECT_EQ(figuras.size(), 62u);
  // The first and last records, and tooltips with accents and blanks.
  EXPECT_EQ(botoes.front().chave, "cart");
  EXPECT_EQ(botoes.back().chave, "sair");
  EXPECT_FALSE(botoes.back().ativo);
  EXPECT_EQ(botoes[9].dica, "Últimas Cotações");
  EXPECT_EQ(botoes[23].dica, "Alternar R$ / US$");
  EXPECT_EQ(OrdemDaChave(banco, "texto"), 33);
  EXPECT_EQ(OrdemDaChave(banco, "nenhuma"), 0);
}

// A table that already has rows is left alone, however few; the reload
// rebuilds the default bar over a changed one.
TEST_F(TabelaFerramentas, ExistingRowsAreKeptUntilTheReload) {
  ASSERT_TRUE(CriaTabelaFerr(banco));
  ASSERT_TRUE(banco.Executa("Delete From tblTBR Where tOrdem > 2"));
  ASSERT_TRUE(banco.Executa("Update tblTBR Set tAtivo=0 Where tKey='cart'"));
  ASSERT_TRUE(CriaTabelaFerr(banco));
  EXPECT_EQ(Linhas(), 2);
  EXPECT_FALSE(LeTabelaFerr(banco).front().ativo);

  ASSERT_TRUE(RecarregaTabelaFerr(banco));
  const auto botoes = LeTabelaFerr(banco);
  ASSERT_EQ(botoes.size(), 73u);
  EXPECT_TRUE(botoes.front().ativo);
}

// A tooltip with a quote is stored as typed: the rows go in as values, not
// as pieces of the statement.
TEST_F(TabelaFerramentas, RecordsAreCutAtTheBarAndTheNonBreakingSpace) {
  const std::string nb = "\xC2\xA0";
  const std::string texto = "1" + nb + "cart" + nb + "Minha Carteira" + nb + "15" + nb + "1|" +  //
                            "2" + nb + "curto" + nb + "2|" +                                        // too few fields
                            "3" + nb + "dolar" + nb + "D'Or R$" + nb + "12" + nb + "0|" +           //
                            "4" + nb + "sem" + nb + "fim" + nb + "1" + nb + "1";                    // not closed
  const auto r = LeRegistrosBarra(texto);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].dica, "Minha Carteira");
  EXPECT_EQ(r[0].imagem, 15);
  EXPECT_TRUE(r[0].ativo);
  EXPECT_EQ(r[1].ordem, 3);
  EXPECT_EQ(r[1].dica, "D'Or R$");
  EXPECT_FALSE(r[1].ativo);
  // The default text ends with "|", so its last record counts too.
  EXPECT_EQ(TextoBarraPadrao().back(), '|');
  EXPECT_EQ(LeRegistrosBarra(TextoBarraPadrao()).size(), 73u);
}

// The study buttons' tooltips are stored in every support database: they
// stay these texts whatever the studies are called on the menus.
TEST(TabelaFerramentasPadrao, StudyButtonsKeepTheirStoredTooltips) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"boll", "Bandas de Bollinger"},
      {"histo", "Histograma MACD"},
      {"macd", "MACD"},
      {"ifr", "Índice de Força Relativa - IFR"},
      {"obv", "On Balance Volume - OBV"},
      {"elento", "Estocástico Lento"},
      {"efast", "Estocástico Rápido"},
      {"momen", "Momento"},
      {"ielder", "Índice de Força (Elder)"},
      {"didi", "Didi Index"},
      {"dmi", "Movimento Direcional - DMI"},
      {"trix", "Trix"},
      {"mmvol", "Média Móvel Simples para Volume"},
      {"didiosc", "Oscilador Didi"},
  };
  const auto botoes = LeRegistrosBarra(TextoBarraPadrao());
  for (const auto& caso : casos) {
    const auto b = std::find_if(botoes.begin(), botoes.end(), [&](const BotaoFerr& x) { return x.chave == caso.first; });
    ASSERT_NE(b, botoes.end()) << caso.first;
    EXPECT_EQ(b->dica, caso.second) << caso.first;
  }
}

// Without a readable table nothing is loaded and nothing is reported.
TEST(TabelaFerramentasSemBanco, ClosedConnectionGivesNoBar) {
  BancoDados fechado;
  EXPECT_FALSE(CriaTabelaFerr(fechado));
  EXPECT_TRUE(LeTabelaFerr(fechado).empty());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The customiser's moves swap neighbours and keep positions 1 to N; a move
// down and back up restores the table; the ends and two separators side by
// side refuse to move.
TEST_F(TabelaFerramentas, MovesSwapNeighboursAndKeepPositions) {
  ASSERT_TRUE(CriaTabelaFerr(banco));
  const auto antes = LeTabelaFerr(banco);
  ASSERT_TRUE(MoveLinhaFerr(banco, 3, 1));  // "aplic" below the separator
  auto depois = LeTabelaFerr(banco);
  EXPECT_EQ(depois[2].chave, "Separator");
  EXPECT_EQ(depois[3].chave, "aplic");
  EXPECT_EQ(OrdemDaChave(banco, "aplic"), 4);
  ASSERT_TRUE(MoveLinhaFerr(banco, 4, -1));
  depois = LeTabelaFerr(banco);
  for (size_t i = 0; i < antes.size(); ++i) {
    EXPECT_EQ(depois[i].ordem, antes[i].ordem);
    EXPECT_EQ(depois[i].chave, antes[i].chave);
  }
  EXPECT_FALSE(MoveLinhaFerr(banco, 1, -1));
  EXPECT_FALSE(MoveLinhaFerr(banco, 73, 1));
  // Rows 4 and 5 are a separator and "strat"; moved, 5 and 6 are both separators.
  ASSERT_TRUE(MoveLinhaFerr(banco, 4, 1));
  EXPECT_FALSE(MoveLinhaFerr(banco, 5, 1));
  EXPECT_EQ(LeTabelaFerr(banco).size(), 73u);

  ASSERT_TRUE(DefineAtivoFerr(banco, 73, true));
  EXPECT_TRUE(LeTabelaFerr(banco).back().ativo);
  EXPECT_FALSE(DefineAtivoFerr(banco, 99, true));
}

}  // namespace
}  // namespace qv
