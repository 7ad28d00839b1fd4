#include "menus/tabela_ferramentas.h"
#include "menus/arvore_menus.h"
#include "menus/despacho_ferramentas.h"
#include "menus/despacho_menus.h"
#include "menus/teclas_funcao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace qv {
namespace {

constexpr int F9 = 120, kBackspace = 8;

// Every row runs the item that shows the row's keys beside its caption, so
// what the user reads in the menu is what the key does.
TEST(TeclasFuncao, EveryRowRunsTheItemShowingItsKeys) {
  const auto tabela = TabelaTeclasFuncao();
  ASSERT_EQ(tabela.size(), 62u);
  std::set<std::pair<int, int>> vistas;
  for (const TeclaAtalho& t : tabela) {
    EXPECT_TRUE(vistas.insert({t.keyCode, t.modificadores}).second) << t.teclas;
    if (t.menu.empty()) continue;  // Alt alone: the header, no item
    const DefItem* item = ItemDaArvore(t.menu, t.indice);
    ASSERT_NE(item, nullptr) << t.teclas;
    std::string atalho = item->atalho;
    if (atalho.ends_with("+Ins")) atalho += "ert";
    EXPECT_EQ(atalho, t.teclas) << t.menu << "(" << t.indice << ")";
  }
}

// One key runs a different command with each set of modifiers, and only
// with exactly that set.
TEST(TeclasFuncao, ModifiersMustMatchExactly) {
  struct Caso {
    int keyCode;
    bool shift, alt, ctrl;
    const char* menu;  // null: nothing runs
    int indice;
  };
  const Caso casos[] = {
      {F9, false, false, true, "mnuExport", 0},
      {F9, true, false, true, "mnuConfigJan", 0},
      {F9, true, false, false, "mnuTrix", kSemIndice},
      {F9, false, false, false, "mnuArquivo", 20},
      {F9, false, true, true, nullptr, 0},
      {F9, false, true, false, nullptr, 0},
      {kBackspace, false, true, false, "mnuArquivo", 0},
      {kBackspace, true, true, false, nullptr, 0},
      {kBackspace, false, false, false, nullptr, 0},
      {'A', false, false, true, "mnuArquivo", 2},
      {'A', true, false, true, nullptr, 0},
      {'A', false, false, false, nullptr, 0},
      {45, true, false, false, "mnuTracarFibo", 2},
      {45, false, false, true, "mnuTracarFibo", 3},
      {18, false, true, false, "", kSemIndice},
  };
  for (const Caso& c : casos) {
    const TeclaAtalho* t = AchaTeclaFuncao(c.keyCode, c.shift, c.alt, c.ctrl);
    if (!c.menu) {
      EXPECT_EQ(t, nullptr) << c.keyCode << " " << c.shift << c.alt << c.ctrl;
      continue;
    }
    ASSERT_NE(t, nullptr) << c.keyCode << " " << c.shift << c.alt << c.ctrl;
    EXPECT_EQ(t->menu, c.menu);
    EXPECT_EQ(t->indice, c.indice);
  }
}

// Every button of the default bar has a command, but the two whose
// features have none.
TEST(BotoesFerramentas, DefaultButtonsHaveCommands) {
  for (const BotaoFerr& b : LeRegistrosBarra(TextoBarraPadrao())) {
    if (b.Separador()) continue;
    const bool semComando = b.chave == "grafcart" || b.chave == "comp";
    EXPECT_EQ(BotaoFerrTemComando(b.chave), !semComando) << b.chave;
  }
}

TEST(BotoesFerramentas, DollarSwitch) {
  const std::pair<const char*, const char*> casos[] = {
      {"PETR4", "PETR4$"}, {"PETR4$", "PETR4"}, {"PE$TR4", "PE$TR4$"}, {"PE$TR4$", "PETR4"}, {"", "$"}};
  for (const auto& [antes, depois] : casos) EXPECT_EQ(AlternaDolar(antes), depois) << antes;
}

// The pressed buttons are the marks of their menu items, whoever set them.
TEST(BotoesFerramentas, PressedButtonsFollowTheirMenuMarks) {
  DefineMarcado("mnuEstudos", 6, true);
  DefineMarcado("mnuDesenhar", 7, false);
  auto marcados = BotoesMarcadosAgora();
  EXPECT_NE(std::find(marcados.begin(), marcados.end(), "gap"), marcados.end());
  EXPECT_EQ(std::find(marcados.begin(), marcados.end(), "reta"), marcados.end());
  DefineMarcado("mnuEstudos", 6, false);
  marcados = BotoesMarcadosAgora();
  EXPECT_EQ(std::find(marcados.begin(), marcados.end(), "gap"), marcados.end());
  EXPECT_TRUE(ItemEspelhadoNaBarra("mnuDesenhar", 7));
  EXPECT_FALSE(ItemEspelhadoNaBarra("mnuDesenhar", 9));
}

}  // namespace
}  // namespace qv
