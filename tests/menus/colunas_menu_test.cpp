#include "menus/colunas_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

std::vector<int> ColunasDe(const DisposicaoMenu& d) {
  std::vector<int> c;
  for (const LugarItem& l : d.lugares) c.push_back(l.coluna);
  return c;
}

TEST(ColunasMenu, ABreakStartsAColumnAfterABarAndATallMenuGoesOnInAnother) {
  struct Caso {
    const char* nome;
    std::vector<MedidaItem> itens;
    int alturaMaxima;
    std::vector<int> colunas;
    size_t barras;
  };
  const Caso casos[] = {
      {"sem quebra", {{50, 20}, {80, 20}, {60, 20}}, 1000, {0, 0, 0}, 0},
      {"quebra pedida", {{50, 20}, {80, 20}, {60, 20, true}, {30, 20}}, 1000, {0, 0, 1, 1}, 1},
      // Marking the first item asks for nothing: there is no column before it.
      {"quebra no primeiro", {{50, 20, true}, {80, 20}}, 1000, {0, 0}, 0},
      // 2 + 20 + 20 fits in 46 - 2; the third item does not: a plain column.
      {"tela curta", {{50, 20}, {80, 20}, {60, 20}, {60, 20, true}}, 46, {0, 0, 1, 2}, 1},
      {"item mais alto que a tela", {{50, 60}, {80, 60}}, 40, {0, 1}, 0},
  };
  for (const Caso& c : casos) {
    const DisposicaoMenu d = DispoeColunas(c.itens, c.alturaMaxima, 2, 10);
    EXPECT_EQ(ColunasDe(d), c.colunas) << c.nome;
    EXPECT_EQ(d.barras.size(), c.barras) << c.nome;
    EXPECT_EQ(d.colunas, c.colunas.back() + 1) << c.nome;
  }
}

TEST(ColunasMenu, EachColumnIsAsWideAsItsWidestItemAndStartsAtTheTop) {
  const DisposicaoMenu d = DispoeColunas({{50, 20}, {80, 25}, {60, 20, true}, {30, 20}}, 1000, 3, 10);
  ASSERT_EQ(d.lugares.size(), 4u);
  EXPECT_EQ(d.lugares[0].x, 3);
  EXPECT_EQ(d.lugares[0].y, 3);
  EXPECT_EQ(d.lugares[1].y, 23);
  EXPECT_EQ(d.lugares[0].largura, 80);
  EXPECT_EQ(d.lugares[1].largura, 80);
  // The second column: past the first one and the gap, the bar in the gap.
  EXPECT_EQ(d.lugares[2].x, 3 + 80 + 10);
  EXPECT_EQ(d.lugares[2].y, 3);
  EXPECT_EQ(d.lugares[3].y, 23);
  EXPECT_EQ(d.lugares[2].largura, 60);
  ASSERT_EQ(d.barras.size(), 1u);
  EXPECT_GT(d.barras[0], 3 + 80);
  EXPECT_LT(d.barras[0], 3 + 80 + 10);
  // The menu: the tallest column and every column, with the margins.
  EXPECT_EQ(d.altura, 3 + 45 + 3);
  EXPECT_EQ(d.largura, 3 + 80 + 10 + 60 + 3);

  const DisposicaoMenu vazio = DispoeColunas({}, 1000, 3, 10);
  EXPECT_TRUE(vazio.lugares.empty());
  EXPECT_EQ(vazio.largura, 6);
  EXPECT_EQ(vazio.altura, 6);
}

}  // namespace
}  // namespace qv
