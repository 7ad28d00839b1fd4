/*
 * Exercises the panes' close, reduce and reload buttons, the layout choice, the placement of panes
 * and the study search. The fixture sends clicks to a fake window and reads the outcome from its
 * fields, from the stored settings and from scripted dialogs. Study texts live in the settings, so
 * tests write them with Textos before a click and read them back after it. State carries over
 * between the clicks of one test, and some later steps build on it.
 */
#include "studies/botoes_paineis.h"
#include "studies/texto_estudo_painel.h"

#include "chart/visao/controles_paineis.h"
#include "chart/visao/organiza_paineis.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "janela_estudos_falsa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

using teste::AlvoFalso;
using teste::JanelaEstudosFalsa;

class BotoesPaineisTeste : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  // Built from dialogos, so it must be declared after it: members are constructed in declaration
  // order.
  JanelaEstudosFalsa j{dialogos};
  AlvoFalso alvo;

  void Textos(const std::array<std::string, 3>& t) {
    // Here the pane number is in the section and the key is the same for all three; in "fm-index"
    // the key itself ends in the pane number.
    for (int k = 0; k < 3; ++k) GravaConfig(kAplicacao, "P2(" + std::to_string(k) + ")", "1-1", t[static_cast<size_t>(k)]);
  }
  std::array<std::string, 3> Textos() {
    std::array<std::string, 3> t;
    for (int k = 0; k < 3; ++k) t[static_cast<size_t>(k)] = LeConfig(kAplicacao, "P2(" + std::to_string(k) + ")", "1-1");
    return t;
  }
};

TEST_F(BotoesPaineisTeste, ClosingAPaneShiftsTheStudiesBehindIt) {
  // Layouts 5 and 6 stack two and three panes, 8 and 9 set them side by side. Closing goes to the
  // next smaller layout of the same kind and puts the closed study's text behind the others shown:
  // from 6, closing pane 0 gives B C A, but from 5 it gives B A C, as pane 2 is not shown.
  const struct {
    int painel, layout, novo;
    std::array<std::string, 3> depois;
  } casos[] = {
      {0, 5, 2, {"B", "A", "C"}}, {0, 8, 2, {"B", "A", "C"}}, {0, 6, 5, {"B", "C", "A"}}, {0, 9, 8, {"B", "C", "A"}},
      {0, 2, 0, {"A", "B", "C"}}, {1, 5, 2, {"A", "B", "C"}}, {1, 6, 5, {"A", "C", "B"}}, {2, 6, 5, {"A", "B", "C"}},
      {2, 9, 8, {"A", "B", "C"}}, {0, 10, 10, {"A", "B", "C"}}, {1, 2, 2, {"A", "B", "C"}},
  };
  for (const auto& c : casos) {
    Textos({"A", "B", "C"});
    j.layout = c.layout;
    // Emptied so that the size below counts the layout changes of this click alone.
    j.layouts.clear();
    picFech_Click(j, c.painel, false, 100);
    EXPECT_EQ(j.layout, c.novo) << c.painel << " " << c.layout;
    EXPECT_EQ(Textos(), c.depois) << c.painel << " " << c.layout;
    EXPECT_EQ(j.layouts.size(), c.novo == c.layout ? 0u : 1u);
  }
}

TEST_F(BotoesPaineisTeste, ClosingMovesTheCustomStudyRecordsAndFreesTheLastSlot) {
  GravaConfig(kAplicacao, "execEstPers", "1-1_1", "registro 1");
  GravaConfig(kAplicacao, "execEstPers", "1-1_2", "registro 2");
  const std::string eep = pasta.PastaPrograma() + "/1-1_2.eep";
  std::filesystem::create_directories(pasta.PastaPrograma());
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // click.
  std::ofstream(eep) << "x";
  j.layout = 6;
  picFech_Click(j, 0, false, 100);
  EXPECT_EQ(LeConfig(kAplicacao, "execEstPers", "1-1_0"), "registro 1");
  EXPECT_EQ(LeConfig(kAplicacao, "execEstPers", "1-1_1"), "registro 2");
  EXPECT_EQ(LeConfig(kAplicacao, "execEstPers", "1-1_2"), "");
  EXPECT_FALSE(std::filesystem::exists(eep));
}

TEST_F(BotoesPaineisTeste, TheButtonHitFollowsTheStripsShape) {
  // picFech_Click takes the same pair: with false, 100 closes and 300 reduces; with true, 100
  // reduces.
  EXPECT_TRUE(CliqueFecha(true, 466));
  EXPECT_FALSE(CliqueFecha(true, 465));
  EXPECT_TRUE(CliqueFecha(false, 254));
  EXPECT_FALSE(CliqueFecha(false, 255));
}

TEST_F(BotoesPaineisTeste, ReduceTogglesAndIsRefusedSideBySideOrWhileLocked) {
  j.layout = 5;
  picFech_Click(j, 1, false, 300);
  EXPECT_TRUE(j.reduzido[1]);
  EXPECT_EQ(LeConfig(kAplicacao, "fm-index", "1-1"), "1");
  EXPECT_EQ(j.organizacoes, 1);
  picFech_Click(j, 1, true, 100);
  EXPECT_FALSE(j.reduzido[1]);
  j.layout = 8;
  picFech_Click(j, 0, false, 300);
  EXPECT_FALSE(j.reduzido[0]);
  EXPECT_EQ(dialogos.Mostrados().back().texto, "Opção não disponível para gráficos na Vertical.");
  j.layout = 6;
  // This is the lock: closing and reloading are both refused, and the layout stays at 6.
  j.ticker = false;
  Textos({"A", "B", "C"});
  picFech_Click(j, 0, false, 100);
  EXPECT_EQ(j.layout, 6);
  EXPECT_EQ(dialogos.Mostrados().back().texto, "Função travada pela tela de Estratégias (tecla F12).");
  picReload_Click(j, alvo, 0);
  EXPECT_EQ(dialogos.Mostrados().back().titulo, "Advertência");
}

TEST_F(BotoesPaineisTeste, ReloadAsksTheStoredStudyAgainAndOpensNothingForATextWithoutAName) {
  // Nothing is stored for pane 1 yet, so the click ends without a dialog.
  picReload_Click(j, alvo, 1);
  EXPECT_TRUE(dialogos.Mostrados().empty());
  Textos({"Trix{[20_0_0_0_0_0_]}", "Trix{[20", "{[5_0_0_0_0_0_]}"});
  dialogos.RespondeEntrada("25");
  picReload_Click(j, alvo, 0);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "14");  // the study's remembered value, as a menu load
  EXPECT_EQ(Textos()[0], "Trix{[25_0_0_0_0_0_]}");
  EXPECT_EQ(j.layout, 2);
  // A cut text still names its study, which is asked again.
  dialogos.Limpa();
  dialogos.RespondeEntrada("30");
  picReload_Click(j, alvo, 1);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(Textos()[1], "Trix{[30_0_0_0_0_0_]}");
  // Emptied so that index 0 below is this click's dialog.
  dialogos.Limpa();
  picReload_Click(j, alvo, 2);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, kEstudoPainelInvalido);
  EXPECT_EQ(Textos()[2], "{[5_0_0_0_0_0_]}");
}

TEST_F(BotoesPaineisTeste, TheLayoutClickKeepsTheChoiceAndTheStudyMarks) {
  j.janela = 3;
  j.layout = 6;
  j.visivel = {true, true, false};
  j.tags = {"IFR", "MACD+Histo.", "IFR"};
  j.menus.mnuOsc[2].marcado = true;
  cboGraf2_Click(j);
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "3-1-Graf2"), "6");
  EXPECT_FALSE(j.menus.mnuOsc[2].marcado);  // pane 2, hidden, is handled last
  EXPECT_TRUE(j.menus.mnuMACD.marcado);
  // One tag joined by a plus marks two menu items.
  EXPECT_TRUE(j.menus.mnuHisto.marcado);
  EXPECT_EQ(j.menus.mnuTrix.tag, "0");
  j.reduzido = {true, true, true};
  // Panes side by side cannot be reduced, so choosing 9 clears all three flags, and the stored
  // state follows.
  j.layout = 9;
  cboGraf2_Click(j);
  EXPECT_EQ(j.reduzido, (std::array<bool, 3>{}));
  EXPECT_EQ(LeConfig(kAplicacao, "fm-index", "3-2"), "0");
  j.layout = 0;
  cboGraf2_Click(j);
  EXPECT_FALSE(j.menus.mnuMACD.marcado);
}

TEST_F(BotoesPaineisTeste, AHiddenPanesStudyLeavesTheStrategy) {
  // The first three mask slots belong to the panes and take 2 when the pane's study is out; the
  // fourth keeps its value. Layouts 0 and 10 take all three out even with visivel true.
  const struct {
    int layout;
    std::array<bool, 3> visivel;
    std::array<int, 4> compra, venda;
  } casos[] = {
      {6, {true, true, true}, {1, 0, 1, 1}, {0, 1, 1, 1}},
      {5, {true, true, false}, {1, 0, 2, 1}, {0, 1, 2, 1}},
      {2, {false, false, false}, {2, 2, 2, 1}, {2, 2, 2, 1}},  // still hidden: laid out afterwards
      {0, {true, true, true}, {2, 2, 2, 1}, {2, 2, 2, 1}},
      {10, {true, true, true}, {2, 2, 2, 1}, {2, 2, 2, 1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.layout);
    j.layout = c.layout;
    j.visivel = c.visivel;
    j.mascaras.MascaraCompra = {1, 0, 1, 1};
    j.mascaras.MascaraVenda = {0, 1, 1, 1};
    cboGraf2_Click(j);
    EXPECT_EQ(j.mascaras.MascaraCompra, c.compra);
    EXPECT_EQ(j.mascaras.MascaraVenda, c.venda);
  }
  // Shown again, the pane stays out until the strategy sets its masks.
  j.layout = 6;
  j.visivel = {true, true, true};
  cboGraf2_Click(j);
  // The masks are not reset before this click: the table's last row left them at 2, 2, 2, 1.
  EXPECT_EQ(j.mascaras.MascaraCompra, (std::array<int, 4>{2, 2, 2, 1}));
}

// The pane rectangles each layout gives (the window lays them out).
TEST(LayoutPaineis, EachLayoutPlacesItsPanes) {
  const struct {
    int layout;
    int mostrados;
    bool ladoALado;
  } casos[] = {{0, 0, false}, {1, 1, false}, {2, 1, false}, {3, 1, false}, {5, 2, false},
               {6, 3, false}, {8, 2, true},  {9, 3, true},  {10, 0, false}};
  for (const auto& c : casos) {
    EntradaPaineis e;
    e.largura = 12000;
    e.altura = 9000;
    e.layout = c.layout;
    const PaineisOrganizados r = OrganizaPaineis(e);
    int mostrados = 0;
    // A visible pane with a negative Top lies above the window's edge and does not count as shown.
    for (const Retangulo& q : r.P2) mostrados += q.Visible && q.Top >= 0;
    EXPECT_EQ(mostrados, c.mostrados) << c.layout;
    if (c.mostrados >= 2) {
      if (c.ladoALado) {
        EXPECT_EQ(r.P2[0].Top, r.P2[1].Top) << c.layout;
        EXPECT_LT(r.P2[0].Left, r.P2[1].Left) << c.layout;
      } else {
        EXPECT_LT(r.P2[0].Top, r.P2[1].Top) << c.layout;
        EXPECT_EQ(r.P2[0].Left, r.P2[1].Left) << c.layout;
      }
    }
    if (c.mostrados) {
      EXPECT_LE(r.P.Top + r.P.Height, r.P2[0].Top) << c.layout;
    }
  }
  EntradaPaineis pequeno, grande;
  pequeno.largura = grande.largura = 12000;
  pequeno.altura = grande.altura = 9000;
  pequeno.layout = 1;
  grande.layout = 3;
  // Layouts 1 and 3 both show a single pane and differ in its height.
  EXPECT_LT(OrganizaPaineis(pequeno).P2[0].Height, OrganizaPaineis(grande).P2[0].Height);
}

TEST(BuscaEstudos, MatchesIgnoreAccentsAndNeedThreeLetters) {
  const std::string indice =
      "Estocástico Lento|menu Estudos > Osciladores|56\xC2\xA3Índice de Força Relativa - IFR|menu Estudos > "
      "Osciladores|58\xC2\xA3Trix|menu Estudos > Indicadores|80\xC2\xA3";
  // "es" is refused even when padded, so blanks do not count towards the three letters.
  // "osciladores" is found through the menu path, yet "estudos", present in every path, finds
  // nothing.
  const struct {
    const char* busca;
    std::vector<long> ids;
  } casos[] = {{"es", {0}}, {"  es ", {0}}, {"estocastico", {56}}, {"ESTOCÁST", {56}}, {"indice", {58}},
               {"osciladores", {56, 58}}, {"estudos", {0}}, {"xyz", {0}}, {"trix", {80}}};
  for (const auto& c : casos) {
    std::vector<long> ids;
    for (const LinhaBuscaEstudo& l : BuscaEstudos(c.busca, indice)) ids.push_back(l.id);
    EXPECT_EQ(ids, c.ids) << c.busca;
  }
  // Id 0 marks a message line; only its text tells a short search from one without results.
  EXPECT_EQ(BuscaEstudos("es", indice)[0].texto, "Digite ao menos 3 letras do estudo acima");
  EXPECT_EQ(BuscaEstudos("xyz", indice)[0].texto, "Nenhum estudo encontrado");
}

}  // namespace
}  // namespace qv
