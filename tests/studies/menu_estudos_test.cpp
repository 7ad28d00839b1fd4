/*
 * Runs the study menu handlers against a fake window, scripted dialog boxes and a real
 * configuration store. A test queues its replies first, then clicks, since the handler takes them
 * while it runs; afterwards the test reads the boxes shown, the check marks and the text stored
 * for the panes. Studies that need a loader go to a fake one that records the request. A last
 * test, without the fixture, covers saving and restoring the pane levels.
 */
#include "studies/menu_estudos.h"

#include "studies/botoes_paineis.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "studies/niveis_paineis.h"
#include "studies/estudos_janela.h"
#include "support/pasta_temporaria.h"
#include "janela_estudos_falsa.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AlvoFalso;
using teste::JanelaEstudosFalsa;

// Generico logs the request and returns whatever the test left in carregado; an empty optional
// plays a load that failed.
struct RecursosFalsos : RecursosEstudosPendentes {
  using RecursosEstudosPendentes::RecursosEstudosPendentes;
  std::optional<EstudoPersCarregado> carregado;
  std::vector<std::string> nomes;
  std::vector<std::pair<int, bool>> pedidos;  // GIndex, Reload3
  std::optional<EstudoPersCarregado> Generico(JanelaEstudos&, const std::string& nome, int GIndex,
                                              bool Reload3) override {
    nomes.push_back(nome);
    pedidos.emplace_back(GIndex, Reload3);
    return carregado;
  }
};

// Member order matters: j and recursos take a reference to dialogos, and m refers into j, so each
// must be declared after what it uses. GoogleTest builds a new fixture for each test, so no reply
// or check mark carries over.
class MenuEstudosTeste : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  JanelaEstudosFalsa j{dialogos};
  AlvoFalso alvo;
  RecursosFalsos recursos{dialogos};
  MenusPintura& m = j.menus;

  std::string PrefEstudos(const std::string& chave) { return LeConfig(kAplicacao, "Pref-Estudos", chave); }
  // Pane 3, for example, is read from key 1-1 of section P2(3); a pane whose study was taken off
  // reads as empty text.
  std::string Texto(int painel) { return LeConfig(kAplicacao, "P2(" + std::to_string(painel) + ")", "1-1"); }
};

// Of the replies 20, 120 and 1, the first is stored as given, 120 becomes 85 and 1 becomes 2.
TEST_F(MenuEstudosTeste, TrendLinesAskThreeValuesAndCorrectTheOnesOutOfRange) {
  for (const char* r : {"20", "120", "1"}) dialogos.RespondeEntrada(r);
  mnuEstudos_Click(j, recursos, 3);
  // An ASSERT, because the lines below index the first three boxes and must not run if fewer were
  // shown.
  ASSERT_EQ(dialogos.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "2");
  EXPECT_EQ(dialogos.Mostrados()[1].padrao, "85");
  EXPECT_EQ(dialogos.Mostrados()[2].titulo, "Validar Linhas de Tendência");
  EXPECT_EQ(PrefEstudos("LTend-fVar1"), "20");
  EXPECT_EQ(PrefEstudos("LTend-fVar2"), "85");
  EXPECT_EQ(PrefEstudos("LTend-fVar3"), "2");
  EXPECT_TRUE(m.mnuEstudos[3]);
  mnuEstudos_Click(j, recursos, 3);  // off without a question
  EXPECT_FALSE(m.mnuEstudos[3]);
  EXPECT_EQ(dialogos.Mostrados().size(), 3u);

  // Limpa also empties the list of boxes shown, so index 0 below is the first box of this second
  // round.
  dialogos.Limpa();
  dialogos.RespondeEntrada("10");
  dialogos.RespondeEntrada("50");
  dialogos.RespondeEntrada(std::nullopt);
  mnuEstudos_Click(j, recursos, 3);
  EXPECT_EQ(dialogos.Mostrados().back().texto, "Configuração inválida.");
  EXPECT_EQ(dialogos.Mostrados().back().titulo, "Configuração");
  // The 10 typed before the cancelled third box was not kept: a cancelled series leaves the stored
  // value at 20.
  EXPECT_EQ(PrefEstudos("LTend-fVar1"), "20");
  EXPECT_FALSE(m.mnuEstudos[3]);
  // The box now offers the stored 20 instead of the initial 2.
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "20");
}

TEST_F(MenuEstudosTeste, DispatchGoesByIndexAndSeparatorsDoNothing) {
  for (int i : {1, 2, 5, 11, 12, 20, -1}) mnuEstudos_Click(j, recursos, i);
  EXPECT_TRUE(dialogos.Mostrados().empty());
  EXPECT_EQ(j.repinturas, 0);
  mnuEstudos_Click(j, recursos, 8);
  EXPECT_TRUE(m.mnuEstudos[8]);
  // Set directly rather than clicked, so it adds nothing to the repaint count checked at the end.
  m.mnuEstudos[5] = true;
  mnuEstudos_Click(j, recursos, 6);
  EXPECT_TRUE(m.mnuEstudos[6]);
  EXPECT_FALSE(m.mnuEstudos[5]);
  m.mnuEstudos[5] = true;
  mnuEstudos_Click(j, recursos, 6);  // off leaves the candlestick item alone
  EXPECT_FALSE(m.mnuEstudos[6]);
  EXPECT_TRUE(m.mnuEstudos[5]);
  // One repaint for item 8 and two for item 6, on and off; the ignored indexes added none.
  EXPECT_EQ(j.repinturas, 3);
}

// The window number is part of the key, so window 2 stores its 6 under TopoFundo-2-fVar1.
TEST_F(MenuEstudosTeste, TopsAndBottomsKeepAPeriodPerWindow) {
  j.janela = 2;
  dialogos.RespondeEntrada("6");
  mnuTopoFundo_Click(j);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "4");
  EXPECT_EQ(PrefEstudos("TopoFundo-2-fVar1"), "6");
  EXPECT_EQ(j.legendas.TopFund, 6);
  EXPECT_TRUE(m.mnuEstudos[7]);
  // This click switches the item off, which is why the next one asks again, now offering 6.
  mnuTopoFundo_Click(j);
  dialogos.Limpa();
  dialogos.RespondeEntrada(std::nullopt);
  mnuTopoFundo_Click(j);
  EXPECT_FALSE(m.mnuEstudos[7]);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "6");
  EXPECT_EQ(dialogos.Mostrados()[1].texto, std::string(kApenasInteiros));
}

TEST_F(MenuEstudosTeste, SignalRowsLoadTheirStudyAndHeadingsDoNothing) {
  for (int linha : {0, 1, 7, 9, 31, 34}) mnuSS_Click(j, alvo, linha);
  for (int linha : {1, 8}) mnuSSFut_Click(j, alvo, linha);
  EXPECT_TRUE(dialogos.Mostrados().empty());
  dialogos.RespondeEntrada("30");
  // One parameter is asked and the other five numbers are filled with 0; the pane is 0 because
  // alvo answers "0".
  mnuSS_Click(j, alvo, 17);
  EXPECT_EQ(Texto(0), ". Super Contagem{[30_0_0_0_0_0_]}");
  // The Direz Avara goes to the price pane's slot, and a second pick while
  // it is shown takes it off without a question.
  for (const char* r : {"12", "30", "30", "6"}) dialogos.RespondeEntrada(r);
  mnuSSFut_Click(j, alvo, 0);
  EXPECT_EQ(Texto(3), ". Direz Avara{[12_30_30_6_0_0_]}");
  // Puts the menu in the shown state by hand, so that the next pick is a removal.
  m.mnuSSFut[0].marcado = true;
  dialogos.Limpa();
  mnuSSFut_Click(j, alvo, 0);
  EXPECT_EQ(Texto(3), "");
  EXPECT_FALSE(m.mnuSSFut[0].marcado);
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

TEST_F(MenuEstudosTeste, CustomStudyItemsStoreTheirPaneOrHandOverToReadyMadeStudies) {
  dialogos.RespondeEntrada("21");
  dialogos.RespondeEntrada("56");
  dialogos.RespondeEntrada("10");
  // The loader is not called although the caption has the custom form: the name belongs to a
  // ready-made study, which asks its own three values and is stored with a leading dot.
  EstPers_Click(j, alvo, recursos, ": Super Sinal", false);
  EXPECT_TRUE(recursos.nomes.empty());
  EXPECT_EQ(Texto(0), ". Super Sinal{[21_56_10_0_0_0_]}");
  EstPers_Click(j, alvo, recursos, "Super Sinal", false);  // in the list, not one of its captions
  EXPECT_TRUE(recursos.nomes.empty());

  j.layout = 2;
  // Drops layouts logged by the clicks above, so the later check sees only what the loaded study
  // sets.
  j.layouts.clear();
  recursos.carregado = EstudoPersCarregado{1, {2.5, 3, 0, 0}, 20, 80, "0"};
  EstPers_Click(j, alvo, recursos, ": Meu Estudo", true);
  EXPECT_EQ(recursos.nomes, std::vector<std::string>{"Meu Estudo"});
  // The fields are the four parameters, the two levels and the final text; 2.5 is written with a
  // decimal comma.
  EXPECT_EQ(Texto(1), ": Meu Estudo{[2,5_3_0_0_20_80_0]}");
  EXPECT_EQ(j.layouts, std::vector<int>{5});
  EXPECT_EQ(PrefEstudos("Meu Estudo-fVar1"), "2,5");
  EXPECT_EQ(PrefEstudos("Meu Estudo-SC"), "80");

  recursos.carregado = EstudoPersCarregado{3, {7, 0, 0, 0}, 20, 80, "x"};
  EstPers_Click(j, alvo, recursos, ": Preço", false);
  // In pane 3 the levels 20 and 80 and the text "x" are not stored: zeros and an empty last field
  // take their place, and no SV preference is written.
  EXPECT_EQ(LeConfig(kAplicacao, "P2(3)", "1-1"), ": Preço{[7_0_0_0_0_0_]}");
  EXPECT_EQ(PrefEstudos("Preço-SV"), "");
  // Picking the study that pane 3 already holds removes it, even though the loader still has an
  // answer ready.
  EstPers_Click(j, alvo, recursos, ": Preço", true);
  EXPECT_EQ(LeConfig(kAplicacao, "P2(3)", "1-1"), "");
}

TEST_F(MenuEstudosTeste, ReloadOfACustomStudyAsksItsParametersAgainForItsPane) {
  GravaConfig(kAplicacao, "P2(2)", "1-1", ": Meu Estudo{[14_0_0_0_20_80_]}");
  // Without the loader the pane keeps its study.
  picReload_Click(j, alvo, 2);
  EXPECT_TRUE(recursos.nomes.empty());
  EXPECT_EQ(Texto(2), ": Meu Estudo{[14_0_0_0_20_80_]}");
  // The loader is asked for that pane, in reload mode, and its answer stored.
  recursos.carregado = EstudoPersCarregado{2, {21, 0, 0, 0}, 30, 70, ""};
  picReload_Click(j, alvo, 2, &recursos);
  EXPECT_EQ(recursos.nomes, std::vector<std::string>{"Meu Estudo"});
  EXPECT_EQ(recursos.pedidos, (std::vector<std::pair<int, bool>>{{2, true}}));
  EXPECT_EQ(Texto(2), ": Meu Estudo{[21_0_0_0_30_70_]}");
  // The menu's loader asks with no pane named and not as a reload.
  EstPers_Click(j, alvo, recursos, ": Meu Estudo", false);
  // The panes used in these tests are 0 to 3, so 4 matches none of them.
  EXPECT_EQ(recursos.pedidos.back(), std::make_pair(4, false));
  // A loader that could not load changes nothing.
  recursos.carregado.reset();
  picReload_Click(j, alvo, 2, &recursos);
  EXPECT_EQ(Texto(2), ": Meu Estudo{[21_0_0_0_30_70_]}");
}

TEST_F(MenuEstudosTeste, ForgettingTheParametersAlwaysReportsSuccess) {
  GravaConfig(kAplicacao, "Pref-Estudos", "Trix-fVar1", "30");
  mnuEstOrig_Click(dialogos);
  // The value is already gone at this second call, yet the same success box appears, checked at
  // index 1.
  mnuEstOrig_Click(dialogos);
  EXPECT_EQ(PrefEstudos("Trix-fVar1"), "");
  ASSERT_EQ(dialogos.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos.Mostrados()[1].texto, "Parâmetros originais restaurados com sucesso.");
}

TEST_F(MenuEstudosTeste, DmiModeIsStoredAndOneItemChecked) {
  EXPECT_EQ(mnuCDMI_Click(j, 2), 2);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoPref, "mnuConfigDMI"), "2");
  // Index 7 comes back as 0 and still repaints, hence the count of 2.
  EXPECT_EQ(mnuCDMI_Click(j, 7), 0);
  EXPECT_EQ(j.repinturas, 2);
}

TEST_F(MenuEstudosTeste, StrategyItemsWarnWhileTheStrategyWindowHoldsTheChart) {
  j.ticker = false;
  mnuEstrategias_Click(j, recursos, 3);
  mnuEstrategias_Click(j, recursos, 2);
  // Two clicks under the lock give a single box between them.
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, "Menu travado pela tela de Estratégias (tecla F12).");
  mnuEstrategias_Click(j, recursos, 0);
  // Item 0 ends on a different box, not on the lock warning.
  EXPECT_EQ(dialogos.Mostrados().back().texto, std::string(kRecursoIndisponivel));
}

TEST_F(MenuEstudosTeste, TheWindowsStudyServiceRunsAnAverageItem) {
  Registro servicos;
  // The interface type is spelled out so the service is registered as DialogoPainelAlvo, not as
  // AlvoFalso.
  servicos.Registra<DialogoPainelAlvo>(alvo);
  servicos.Registra<RecursosEstudos>(recursos);
  EstudosDaJanela servico(servicos);
  dialogos.RespondeEntrada("15");
  servico.ExecutaComando(j, ComandoEstudo::MA, 1);
  EXPECT_TRUE(m.mnuMA[1]);
  EXPECT_EQ(j.tendencia.PMM[1], 15);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Levels 20 and 80 are saved by SVSC2, overwritten with 5 and 95, then brought back by SVSC.
TEST(NiveisPaineis, FirstPaneLevelsAreSavedAndPutBack) {
  NiveisPaineis n;
  SVSC(n);  // nothing saved yet
  EXPECT_EQ(n.NivelSV[0], 0);
  n.NivelSV = {20, 30, 0};
  n.NivelSC = {80, 70, 0};
  SVSC2(n);
  n.NivelSV[0] = 5;
  n.NivelSC[0] = 95;
  SVSC(n);
  EXPECT_EQ(n.NivelSV[0], 20);
  EXPECT_EQ(n.NivelSC[0], 80);
  // This pane was not touched after the save; its 30 shows that the restore leaves it intact.
  EXPECT_EQ(n.NivelSV[1], 30);
}

}  // namespace
}  // namespace qv
