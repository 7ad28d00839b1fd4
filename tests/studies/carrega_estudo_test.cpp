/*
 * Checks how a study gets its parameters and how picking one stores it in a chart pane. The first
 * three tests run tables through the free functions that prepare the values, widen the layout and
 * offer target panes. The fixture's tests drive CarregaEstudo end to end: answers are queued in
 * the scripted dialogs, a menu caption or a stored name goes in, and the outcome is read back from
 * the configuration, the dialogs shown and the fake window's record. Answers must be queued before
 * the call that asks for them, in the order of its prompts.
 */
#include "studies/carrega_estudo.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "studies/parametros_estudo.h"
#include "studies/estudos_janela.h"
#include "support/pasta_temporaria.h"
#include "janela_estudos_falsa.h"
#include "niveis_guardados.h"

#include <gtest/gtest.h>

#include <optional>

#include <map>

namespace qv {
namespace {

using teste::AlvoFalso;
using teste::JanelaEstudosFalsa;

TEST(PreparaParametrosEstudo, DefaultsRemembersAndForcedValuesPerStudy) {
  struct Caso {
    const char* nome;
    std::map<std::string, std::string> lembrado;
    bool corteADX;
    std::array<int, 4> var;
    int sv, sc;
    const char* extra;
  };
  // A remembered value counts just where the study uses that field: Trix keeps 30 for its first
  // variable but drops the 5 for its second, and DMI takes its second variable, 25 or the default
  // 20, only when corteADX is on. A remembered 0 or abc gives Trix its 14 back, while the 0 for
  // the second variable of Estocástico Rápido becomes 1. Direz Avara ignores what is remembered
  // and stays at 12, 30, 30, 6.
  const Caso casos[] = {
      {"Trix", {}, false, {14, 0, 0, 0}, 0, 0, ""},
      {"Trix", {{"Trix-fVar1", "30"}, {"Trix-fVar2", "5"}}, false, {30, 0, 0, 0}, 0, 0, ""},
      {"Trix", {{"Trix-fVar1", "0"}}, false, {14, 0, 0, 0}, 0, 0, ""},
      {"Trix", {{"Trix-fVar1", "abc"}}, false, {14, 0, 0, 0}, 0, 0, ""},
      {"Estocástico Rápido", {{"Estocástico Rápido-fVar2", "0"}}, false, {14, 1, 0, 0}, 20, 80, ""},
      {"Estocástico Lento", {}, false, {9, 0, 0, 0}, 20, 80, ""},
      {"Commodity Channel Index (CCI)", {}, false, {20, 0, 0, 0}, -100, 100, ""},
      {"Commodity Channel Index (CCI)", {{"Commodity Channel Index (CCI)-SV", "-50"}}, false, {20, 0, 0, 0}, -50, 100, ""},
      {"Oscilador Didi", {}, false, {3, 8, 20, 0}, 0, 0, "1"},
      {"MACD", {}, false, {12, 26, 9, 0}, 0, 0, ""},
      {"Histograma MACD", {{"Histograma MACD-fVar4", "7"}}, false, {12, 26, 9, 0}, 0, 0, ""},
      {"Movimento Direcional - DMI", {{"Movimento Direcional - DMI-fVar2", "25"}}, false, {14, 0, 0, 0}, 0, 0, ""},
      {"Movimento Direcional - DMI", {{"Movimento Direcional - DMI-fVar2", "25"}}, true, {14, 25, 0, 0}, 0, 0, ""},
      {"Movimento Direcional - DMI", {}, true, {14, 20, 0, 0}, 0, 0, ""},
      {"On Balance Volume - OBV", {{"On Balance Volume - OBV-fVar1", "9"}}, false, {0, 0, 0, 0}, 0, 0, ""},
      {". Direz Avara", {{". Direz Avara-fVar1", "99"}, {". Direz Avara-SV", "5"}}, false, {12, 30, 30, 6}, 0, 0, ""},
      {". Acumulação Estatística + Bebê Abandonado", {}, false, {21, 0, 0, 0}, 0, 0, ""},
      {". Super Acumulação Estatística", {}, false, {21, 56, 10, 0}, 0, 0, ""},
      {". Super MMS Estendida", {}, false, {3, 7, 9, 0}, 0, 0, ""},
      {". Varelux 2", {}, false, {1, 0, 0, 0}, 0, 0, "0"},
      {". Varelux Light", {{". Varelux Light-fVar1", "4"}, {". Varelux Light-fVar2", "3"}}, false, {0, 3, 0, 0}, 0, 0, ""},
      {". Ilha de Reversão", {{". Ilha de Reversão-fVar1", "4"}}, false, {4, 0, 0, 0}, 0, 0, ""},
  };
  for (const Caso& c : casos) {
    // A missing key reads as an empty string, which must lead to the default.
    const auto lembrado = [&c](const std::string& k) {
      const auto i = c.lembrado.find(k);
      return i == c.lembrado.end() ? std::string() : i->second;
    };
    const ParametrosEstudo p = PreparaParametrosEstudo(c.nome, lembrado, c.corteADX);
    EXPECT_EQ(p.var, c.var) << c.nome;
    EXPECT_EQ(p.nivelSV, c.sv) << c.nome;
    EXPECT_EQ(p.nivelSC, c.sc) << c.nome;
    EXPECT_EQ(p.extra, c.extra) << c.nome;
  }
  const ParametrosEstudo trix = PreparaParametrosEstudo("Trix", [](const std::string&) { return ""; }, false);
  EXPECT_EQ(trix.perguntas[0], "Digite o número de períodos para o cálculo do Trix.");
  EXPECT_EQ(trix.perguntas[1], "Digite o número da Variável 2.");
  const ParametrosEstudo v2 = PreparaParametrosEstudo(". Varelux 2", [](const std::string&) { return ""; }, false);
  EXPECT_NE(v2.perguntas[0].find("Se o Varelux 2 estiver"), std::string::npos);
}

TEST(LayoutMostraPainel, WidensTheLayoutToShowThePane) {
  // Pane 1 turns layout 0 or 2 into 5, and pane 2 turns 5 into 6 and 8 into 9. Pane 2 on layout 2
  // changes nothing, and a layout that already has the pane, such as 6 with pane 1, is kept.
  const struct {
    int layout, painel, esperado;
  } casos[] = {{0, 0, 2}, {10, 0, 2}, {2, 1, 5}, {0, 1, 5}, {5, 2, 6}, {8, 2, 9}, {2, 2, 2}, {6, 1, 6}, {9, 0, 9}, {3, 0, 3}};
  for (const auto& c : casos)
    EXPECT_EQ(LayoutMostraPainel(c.layout, c.painel), c.esperado) << c.layout << " " << c.painel;
}

TEST(BotoesPainelAlvo, OfferTheShownPanesAndTheNextOne) {
  EXPECT_TRUE(BotoesPainelAlvo(0).empty());
  const auto um = BotoesPainelAlvo(2);
  ASSERT_EQ(um.size(), 2u);
  EXPECT_EQ(um[1].legenda, "Novo Gráfico Auxiliar");
  EXPECT_EQ(um[1].painel, 1);
  EXPECT_EQ(BotoesPainelAlvo(10).size(), 2u);
  // Layouts 8 and 9 differ in whether the third pane exists yet: the same button offers a new one
  // on 8 and names the existing one on 9.
  EXPECT_EQ(BotoesPainelAlvo(8)[2].legenda, "Novo Gráfico Auxiliar");
  EXPECT_EQ(BotoesPainelAlvo(9)[2].legenda, "Gráf Aux 3");
}

// Each test gets a fresh fixture. dialogos must stay declared ahead of j, which is built from it,
// as members are initialised in declaration order.
class CarregaEstudoTeste : public ::testing::Test {
 protected:
  teste::NiveisGuardados niveis;
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  JanelaEstudosFalsa j{dialogos};
  AlvoFalso alvo;

  // The stored text is the study name and then four variables, the two levels and the extra,
  // joined by underscores, as in Trix{[20_0_0_0_0_0_]} where the extra is empty. A pane without an
  // entry reads as an empty string.
  std::string Texto(int painel) { return LeConfig(kAplicacao, "P2(" + std::to_string(painel) + ")", "1-1"); }
  std::string Pref(const std::string& chave) { return LeConfig(kAplicacao, "Pref-Estudos", chave); }
};

TEST_F(CarregaEstudoTeste, TrixIntoPaneOneAsksItsPeriodAndStoresIt) {
  // With one pane shown and pane 1 chosen, the layout has to widen from 2 to 5.
  j.layout = 2;
  alvo.resposta = "1";
  dialogos.RespondeEntrada("20");
  CarregaEstudo(j, alvo, "&Trix", {}, 4);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, "Digite o número de períodos para o cálculo do Trix.");
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Variável 1 - Trix");
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "14");
  // The ampersand of the menu caption must be gone from the title, the stored name and the
  // preference keys.
  EXPECT_EQ(alvo.titulos, std::vector<std::string>{"Trix"});
  EXPECT_EQ(Texto(1), "Trix{[20_0_0_0_0_0_]}");
  EXPECT_EQ(Pref("Trix-fVar1"), "20");
  EXPECT_EQ(Pref("Trix-fVar2"), "0");
  EXPECT_EQ(Pref("Trix-SC"), "0");
  EXPECT_EQ(j.layouts, std::vector<int>{5});
  EXPECT_EQ(j.repinturas, 1);
}

TEST_F(CarregaEstudoTeste, CCIAsksItsLevelsAndOscillatorDidiKeepsItsExtra) {
  for (const char* r : {"20", "-100", "100"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, "&Commodity Channel Index (CCI)", {}, 4);
  EXPECT_EQ(Texto(0), "Commodity Channel Index (CCI){[20_0_0_0_-100_100_]}");
  EXPECT_EQ(dialogos.Mostrados()[1].titulo, "Reta de Sobre-Venda");
  EXPECT_EQ(j.layouts, std::vector<int>{2});
  dialogos.Limpa();
  for (const char* r : {"3", "8", "20"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, "Oscilador &Didi", {}, 4);
  EXPECT_EQ(Texto(0), "Oscilador Didi{[3_8_20_0_0_0_1]}");
}

TEST_F(CarregaEstudoTeste, ABadAnswerIsRefusedAndNothingIsStored) {
  // A study already in the pane lets the end of the test tell an untouched entry from an erased
  // one.
  GravaConfig(kAplicacao, "P2(0)", "1-1", "Momento{[10_0_0_0_0_0_]}");
  // No answer gets the same refusal as text, and 99999 the same as a negative number, so the check
  // for positive values has an upper limit as well.
  const struct {
    std::optional<std::string> resposta;
    const char* mensagem;
  } casos[] = {{"-1", "Apenas variáveis positivas"},
               {"abc", "Apenas números inteiros"},
               {std::nullopt, "Apenas números inteiros"},
               {"99999", "Apenas variáveis positivas"}};
  for (const auto& c : casos) {
    dialogos.Limpa();
    dialogos.RespondeEntrada(c.resposta);
    CarregaEstudo(j, alvo, "Trix", {}, 4);
    ASSERT_EQ(dialogos.Mostrados().size(), 2u);
    EXPECT_EQ(dialogos.Mostrados()[1].titulo, "Valor inválido");
    EXPECT_NE(dialogos.Mostrados()[1].texto.find(c.mensagem), std::string::npos) << dialogos.Mostrados()[1].texto;
  }
  EXPECT_EQ(Texto(0), "Momento{[10_0_0_0_0_0_]}");
  EXPECT_EQ(Pref("Trix-fVar1"), "");
  EXPECT_TRUE(j.layouts.empty());
  EXPECT_EQ(j.repinturas, 0);
}

TEST_F(CarregaEstudoTeste, APercentLevelOutsideZeroToHundredIsRefused) {
  // 10 is taken as the period and 150 fails as the first level. No answer is queued for the other
  // level, since the refusal ends the load.
  for (const char* r : {"10", "150"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, "Índice de Força Relativa - &IFR", {}, 4);
  EXPECT_EQ(dialogos.Mostrados().back().texto, "Valor inválido.");
  EXPECT_EQ(Texto(0), "");
}

TEST_F(CarregaEstudoTeste, ZeroIsAcceptedAndPromptsOffTakeTheDefaults) {
  // A typed 0 is kept, although a remembered 0 makes Trix fall back to its default.
  dialogos.RespondeEntrada("0");
  CarregaEstudo(j, alvo, "Momento", {}, 4);
  EXPECT_EQ(Texto(0), "Momento{[0_0_0_0_0_0_]}");
  GravaConfig(kAplicacao, "Pref", "mnuPergEst", "on");
  dialogos.Limpa();
  CarregaEstudo(j, alvo, "Estocástico Lento", {}, 4);
  EXPECT_TRUE(dialogos.Mostrados().empty());
  EXPECT_EQ(Texto(0), "Estocástico Lento{[9_0_0_0_20_80_]}");
}

TEST_F(CarregaEstudoTeste, MACDAndItsHistogramShareAPaneAndReloadKeepsThePeriods) {
  // The MACD is marked as sitting in pane 1, the pane the histogram is about to be sent to, which
  // is what makes the two merge under one name.
  j.menus.mnuMACD.marcado = true;
  j.menus.mnuMACD.tag = "1";
  j.menus.mnuHisto.tag = "0";
  j.layout = 5;
  alvo.resposta = "1";
  for (const char* r : {"10", "20", "5"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, "&Histograma MACD", {}, 4);
  EXPECT_EQ(Texto(1), "M_ACD e Histograma M_ACD{[10_20_5_0_0_0_]}");
  // The reload of that pane asks the MACD's questions with its periods.
  dialogos.Limpa();
  for (const char* r : {"11", "22", "6"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, {}, "M_ACD e Histograma M_ACD", 1);
  ASSERT_EQ(dialogos.Mostrados().size(), 3u);
  // The periods answered before, 10 and 5, are offered in place of the defaults 12 and 9.
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "10");
  EXPECT_EQ(dialogos.Mostrados()[2].padrao, "5");
  EXPECT_EQ(Texto(1), "M_ACD e Histograma M_ACD{[11_22_6_0_0_0_]}");
  // Picking the histogram again for the pane of both leaves the MACD alone.
  j.menus.mnuHisto.marcado = true;
  // Both are now in pane 1, so the same pick works as a removal: the mark is cleared and the pane
  // goes back to plain MACD with the periods just answered.
  j.menus.mnuHisto.tag = "1";
  dialogos.Limpa();
  for (const char* r : {"12", "26", "9"}) dialogos.RespondeEntrada(r);
  CarregaEstudo(j, alvo, "Histograma MACD", {}, 4);
  EXPECT_FALSE(j.menus.mnuHisto.marcado);
  EXPECT_EQ(Texto(1), "MACD{[12_26_9_0_0_0_]}");
}

TEST_F(CarregaEstudoTeste, DirezGoesToThePricePaneSlotAndTheSlotRefusesADirectLoad) {
  GravaConfig(kAplicacao, "Pref", "mnuPergEst", "on");
  CarregaEstudo(j, alvo, ". Direz Avara", {}, 4);
  // The target is not asked for and the layout stays as it was, because this study is stored under
  // P2(3).
  EXPECT_TRUE(alvo.titulos.empty());
  EXPECT_EQ(LeConfig(kAplicacao, "P2(3)", "1-1"), ". Direz Avara{[12_30_30_6_0_0_]}");
  EXPECT_TRUE(j.layouts.empty());
  CarregaEstudo(j, alvo, {}, "Trix", 3);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_NE(dialogos.Mostrados()[0].texto.find("Apenas variáveis positivas"), std::string::npos);
}

TEST_F(CarregaEstudoTeste, DirezOfereceAConfiguracaoQD2NoMiniIndiceA6Minutos) {
  // The offer needs three things together: the mini index in the title, the (BMF) suffix and an
  // interval of 6 minutes. Each of the last three rows breaks one of them.
  struct {
    const char* nome;
    std::string titulo, intervalo;
    std::optional<RespostaMsg> resposta;  // nothing: not offered
  } casos[] = {{"accepted", "WINJ23 (6) - MINI INDICE (BMF)", "6", RespostaMsg::Sim},
               {"refused", "WINJ23 (6) - MINI INDICE (BMF)", "6", RespostaMsg::Nao},
               {"5 minutes", "WINJ23 (5) - MINI INDICE (BMF)", "5", std::nullopt},
               {"not of the BM&F", "WINJ23 (6) - MINI INDICE", "6", std::nullopt},
               {"the index", "IBOV (6) - IBOVESPA (BMF)", "6", std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.Limpa();
    j.titulo = c.titulo;
    j.intervalo = c.intervalo;
    // The accepted case writes into the strategy, so it is reset to keep that out of the cases
    // that follow.
    j.estrategia = DefinicaoEstrategia{};
    j.legendas.FiltraSI = !c.resposta || *c.resposta == RespostaMsg::Nao;  // each case changes it
    const bool aceita = c.resposta == RespostaMsg::Sim;
    if (c.resposta) dialogos.RespondeMensagem(*c.resposta);
    // Accepting skips the four prompts. Otherwise the answers differ from 12, 30, 30, 6, so the
    // stored text shows which source was used.
    if (!aceita)
      for (const char* v : {"13", "31", "32", "7"}) dialogos.RespondeEntrada(v);
    CarregaEstudo(j, alvo, ". Direz Avara", {}, 4);
    // No unplanned dialog and no answer left over means the prompts were exactly those queued.
    EXPECT_FALSE(dialogos.HouveInesperado());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const auto& mostrados = dialogos.Mostrados();
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados[0].titulo == "Direz Avara com Filtro QD2", c.resposta.has_value());
    if (c.resposta) {
      EXPECT_EQ(mostrados[0].texto.rfind("Deseja utilizar a configuração personalizada", 0), 0u);
      EXPECT_NE(mostrados[0].texto.find("\r\nExcluindo Hora de Entrada: 13\r\n"), std::string::npos);
    }
    EXPECT_EQ(LeConfig(kAplicacao, "P2(3)", "1-1"),
              aceita ? ". Direz Avara{[12_30_30_6_0_0_]}" : ". Direz Avara{[13_31_32_7_0_0_]}");
    // Accepted, the configuration is a strategy on the chart: sold, 5 per
    // order, no entry on Tuesdays nor at 13 h, the QD2 filter on.
    EXPECT_EQ(j.estrategia.Strat, aceita);
    EXPECT_EQ(j.estrategia.LoteMeu, aceita ? 5 : 0);
    EXPECT_EQ(j.estrategia.CV, aceita ? 1 : 0);
    EXPECT_EQ(j.estrategia.filtros.SemanasFiltradas, aceita ? "3-" : "");
    EXPECT_EQ(j.estrategia.filtros.HorasFiltradas, aceita ? "13-" : "");
    if (c.resposta) {
      EXPECT_EQ(j.legendas.FiltraSI, aceita);
    } else {
      EXPECT_TRUE(j.legendas.FiltraSI);  // not offered: left alone
    }
  }
}

}  // namespace
}  // namespace qv

