/*
 * Drives the menu click handlers of the price studies against a fake window and scripted dialogs.
 * Each test queues the replies, calls a handler, then checks the menu flags, the study's values,
 * the stored settings and the repaint count. Replies are used in the order queued, so they must
 * follow the handler's own order of questions. Most handlers are toggles: a click on a study that
 * is on switches it off without asking for a period, so tests that ask again first turn the flag
 * off.
 */
#include "studies/estudos_preco.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "janela_estudos_falsa.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::JanelaEstudosFalsa;

// Member order matters: j is built with dialogos and m refers into j, so each must come after what
// it uses. pasta is built first and destroyed last.
class EstudosPrecoTeste : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  JanelaEstudosFalsa j{dialogos};
  MenusPintura& m = j.menus;

  std::string PrefEstudos(const std::string& chave) { return LeConfig(kAplicacao, "Pref-Estudos", chave); }
  std::string Pref(const std::string& chave) { return LeConfig(kAplicacao, kSecaoPref, chave); }
  // Looks only at the last dialog shown and needs both text and title to match, so call it before
  // another dialog appears or Limpa runs.
  bool Recusou() const {
    const auto& d = dialogos.Mostrados();
    return !d.empty() && d.back().texto == "Valor inválido.\r\nApenas números inteiros devem ser utilizados." &&
           d.back().titulo == "Valor inválido";
  }
};

TEST_F(EstudosPrecoTeste, BollingerAsksRemembersChecksAndSwitchesOff) {
  dialogos.RespondeEntrada("30");
  mnuBBand_Click(j);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Período Bandas de Bollinger");
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "20");
  EXPECT_TRUE(m.mnuBBand);
  EXPECT_EQ(j.volume.BB, 30);
  EXPECT_EQ(PrefEstudos("Bandas de Bollinger-fVar1"), "30");
  EXPECT_EQ(j.repinturas, 1);
  mnuBBand_Click(j);  // off: nothing asked
  EXPECT_FALSE(m.mnuBBand);
  EXPECT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(j.repinturas, 2);
  dialogos.RespondeEntrada("12");
  mnuBBand_Click(j);
  // Index 1 is the third click's question, since the second click asked nothing. It offers the
  // stored 30 instead of the initial 20.
  EXPECT_EQ(dialogos.Mostrados()[1].padrao, "30");
}

TEST_F(EstudosPrecoTeste, BadPeriodsAreRefusedAndLeaveTheStudyOff) {
  // Cancel, text, below one, beyond what the study keeps.
  for (std::optional<std::string> resposta :
       {std::optional<std::string>{}, std::optional<std::string>{"abc"}, std::optional<std::string>{"0"},
        std::optional<std::string>{"-5"}, std::optional<std::string>{"40000"}}) {
    // Writing 25 before each reply makes a refused value that was saved anyway show up as a
    // changed setting.
    GravaConfig(kAplicacao, "Pref-Estudos", "Bandas de Bollinger-fVar1", "25");
    dialogos.Limpa();
    dialogos.RespondeEntrada(resposta);
    mnuBBand_Click(j);
    EXPECT_TRUE(Recusou()) << resposta.value_or("<cancel>");
    EXPECT_FALSE(m.mnuBBand);
    EXPECT_EQ(PrefEstudos("Bandas de Bollinger-fVar1"), "25");
    dialogos.Limpa();
    dialogos.RespondeEntrada(resposta);
    mnuMA_Click(j, 4);
    EXPECT_TRUE(Recusou());
    EXPECT_FALSE(m.mnuMA[4]);
  }
  // Covers all ten refused clicks, two for each of the five replies.
  EXPECT_EQ(j.repinturas, 0);
}

TEST_F(EstudosPrecoTeste, WholeNumbersRoundHalfToEvenInTheRegionalForm) {
  const struct {
    const char* resposta;
    int periodo;
  } casos[] = {{"2,6", 3}, {"2,5", 2}, {"3,5", 4}, {"7", 7}};
  // The comma is the decimal separator. 2,5 becomes 2 and 3,5 becomes 4 because halves go to the
  // even number.
  for (const auto& c : casos) {
    // The previous pass left the average on, and a click would then switch it off without asking.
    m.mnuMA[7] = false;
    dialogos.RespondeEntrada(c.resposta);
    mnuMA_Click(j, 7);
    EXPECT_EQ(j.tendencia.PMM[7], c.periodo) << c.resposta;
    EXPECT_TRUE(m.mnuMA[7]);
  }
  // Average 7 always offers 22, whatever its period.
  for (const auto& d : dialogos.Mostrados()) {
    EXPECT_EQ(d.padrao, "22");
    EXPECT_EQ(d.titulo, "Período da Média Móvel Simples 7");
  }
}

TEST_F(EstudosPrecoTeste, AveragesSwitchTheDidiOffAndAskTheDelayWhileDelayedAveragesAreOn) {
  m.mnuDidi = {true, true};
  m.mnuCiclo = true;
  // A nonzero delay set beforehand shows that the cancelled question leaves the old value in
  // place.
  j.tendencia.CicloMMe[4] = 3;
  dialogos.RespondeEntrada("9");
  dialogos.RespondeEntrada(std::nullopt);  // the delay is cancelled
  mnuME_Click(j, 4);
  // Cancelling the delay does not undo the earlier steps: the average stays on with period 9, but
  // the handler stops before clearing the Didi and repainting.
  EXPECT_TRUE(m.mnuME[4]);
  EXPECT_EQ(j.tendencia.PMME[4], 9);
  EXPECT_EQ(j.tendencia.CicloMMe[4], 3);
  EXPECT_TRUE(Recusou());
  EXPECT_EQ(m.mnuDidi, (std::array<bool, 2>{true, true}));  // the stop came first
  EXPECT_EQ(j.repinturas, 0);
  mnuME_Click(j, 4);  // off
  EXPECT_FALSE(m.mnuME[4]);
  EXPECT_EQ(m.mnuDidi, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(j.repinturas, 1);
}

TEST_F(EstudosPrecoTeste, ChannelsOfferHalfTheBarsShown) {
  // Half of 25 is 12.5 and is offered as 12; half of 27 is 13.5 and is offered as 14, again
  // rounding halves to even.
  for (const auto& [dias, oferta] : {std::pair{25, "12"}, std::pair{27, "14"}}) {
    j.dias = dias;
    m.mnuEstudos[4] = false;
    dialogos.Limpa();
    dialogos.RespondeEntrada("15");
    mnuCanal_Click(j);
    EXPECT_EQ(dialogos.Mostrados()[0].padrao, oferta);
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Período dos canais");
  }
  EXPECT_TRUE(m.mnuEstudos[4]);
  EXPECT_EQ(j.legendas.PeriodoCanal, 15);
  // The count runs over both passes, one marking for each time the channels are switched on.
  EXPECT_EQ(j.marcacoesRetas, 2);
}

TEST_F(EstudosPrecoTeste, DidiIndexReplacesTheFirstThreeAveragesAfterConfirmation) {
  // The window number becomes the prefix of the stored keys, hence 3DidiIndex0PMM below.
  j.janela = 3;
  m.mnuMA[2] = true;
  dialogos.RespondeMensagem(RespostaMsg::Nao);
  mnuDidi_Click(j, 0);
  EXPECT_FALSE(m.mnuDidi[0]);
  EXPECT_TRUE(m.mnuMA[2]);
  dialogos.Limpa();
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeEntrada("4");
  dialogos.RespondeEntrada(std::nullopt);  // second period cancelled
  mnuDidi_Click(j, 0);
  // Each period is saved as it is answered, so the first survives the cancelled second. The
  // averages switched off after the confirmation stay off as well.
  EXPECT_EQ(Pref("3DidiIndex0PMM"), "4");
  EXPECT_EQ(Pref("3DidiIndex0PMMb"), "");
  EXPECT_FALSE(m.mnuDidi[0]);
  EXPECT_FALSE(m.mnuMA[1] || m.mnuMA[2] || m.mnuMA[3]);
  EXPECT_TRUE(Recusou());

  dialogos.Limpa();
  // No confirmation is queued because no average is on by now; the first dialog is already the
  // question for period 1.
  for (const char* r : {"5", "9", "21"}) dialogos.RespondeEntrada(r);
  mnuDidi_Click(j, 1);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Período da Média Móvel Exponencial 1");
  EXPECT_EQ(dialogos.Mostrados()[1].padrao, "8");
  EXPECT_EQ(Pref("3DidiIndex1PMMEc"), "21");
  EXPECT_TRUE(m.mnuDidi[1] && m.mnuME[1] && m.mnuME[2] && m.mnuME[3]);
  EXPECT_EQ(j.tendencia.PMME[3], 21);
  // Puts the opening mark in place by hand, so the click that switches the index off has something
  // to remove.
  GravaConfig(kAplicacao, kSecaoPref, "3DidiIndex1", "ON");
  mnuDidi_Click(j, 1);  // off: its opening mark goes too
  EXPECT_EQ(Pref("3DidiIndex1"), "");
  EXPECT_FALSE(m.mnuDidi[1] || m.mnuME[1] || m.mnuME[3]);
}

TEST_F(EstudosPrecoTeste, EnvelopeTakesAverageOneAndAStoppedDelayLeavesItOff) {
  m.mnuCiclo = true;
  m.mnuEnvMM[0] = true;
  m.mnuME[1] = true;
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeEntrada("5");
  dialogos.RespondeEntrada("30");
  // The replies are the confirmation, the spacing 5, the period 30 and a cancelled delay. Spacing
  // and period are kept and average 1 stays on, yet neither envelope is on and nothing is
  // repainted.
  dialogos.RespondeEntrada(std::nullopt);
  mnuEnvMM_Click(j, 1);
  // Dialog 0 is the confirmation, so the spacing question is at index 1.
  EXPECT_EQ(dialogos.Mostrados()[1].titulo, "Envelope Simples");
  EXPECT_FALSE(m.mnuEnvMM[0]);
  EXPECT_FALSE(m.mnuEnvMM[1]);
  EXPECT_TRUE(m.mnuMA[1]);
  EXPECT_FALSE(m.mnuME[1]);
  EXPECT_EQ(j.tendencia.PMM[1], 30);
  EXPECT_EQ(j.tendencia.Envelopes, 5);
  EXPECT_EQ(j.repinturas, 0);
  // A spacing beyond 100 % is refused.
  m.mnuMA[1] = false;
  dialogos.Limpa();
  dialogos.RespondeEntrada("150");
  mnuEnvMM_Click(j, 1);
  EXPECT_TRUE(Recusou());
  EXPECT_FALSE(m.mnuEnvMM[1]);
}

TEST_F(EstudosPrecoTeste, HiLoAndSarRememberTheirAnswers) {
  dialogos.RespondeEntrada("8");
  dialogos.RespondeEntrada("4");
  mnuHiLo_Click(j);
  EXPECT_TRUE(m.mnuEstudos[10]);
  EXPECT_EQ(j.tendencia.HiLo, 8);
  // The second answer, 4, is kept as 1 both in the window and in the stored setting.
  EXPECT_EQ(j.tendencia.HiLoRomp, 1);
  EXPECT_EQ(PrefEstudos("HiLo-fVar2"), "1");
  mnuHiLo_Click(j);
  dialogos.Limpa();
  // The study is off again here, so the click asks; cancelling leaves it off, but the question
  // still offered the stored 8.
  dialogos.RespondeEntrada(std::nullopt);
  mnuHiLo_Click(j);
  EXPECT_FALSE(m.mnuEstudos[10]);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "8");

  dialogos.Limpa();
  for (const char* r : {"0,03", "0,25", "5"}) dialogos.RespondeEntrada(r);
  mnuParabolico_Click(j);
  EXPECT_EQ(dialogos.Mostrados()[0].padrao, "0,02");
  EXPECT_TRUE(m.mnuEstudos[9]);
  EXPECT_DOUBLE_EQ(j.tendencia.sar.AFs, 0.03);
  EXPECT_EQ(j.tendencia.sar.SarSuave, 5);
  EXPECT_EQ(PrefEstudos("Parabolico-fVar2"), "0,25");
  EXPECT_EQ(PrefEstudos("Parabolico-fVar3"), "5");
  mnuParabolico_Click(j);
  dialogos.Limpa();
  for (const char* r : {"0,04", "0,3", "1"}) dialogos.RespondeEntrada(r);
  mnuParabolico_Click(j);
  EXPECT_EQ(dialogos.Mostrados()[2].padrao, "2");  // a stored 5 is offered as 2
  mnuParabolico_Click(j);
  dialogos.Limpa();
  dialogos.RespondeEntrada("0,04");
  // The refusal comes at the second question, so the third is never asked and its stored value
  // remains the 1 from the previous run.
  dialogos.RespondeEntrada("0");  // the factor must grow
  mnuParabolico_Click(j);
  EXPECT_TRUE(Recusou());
  EXPECT_FALSE(m.mnuEstudos[9]);
  EXPECT_EQ(PrefEstudos("Parabolico-fVar3"), "1");
}

TEST_F(EstudosPrecoTeste, VolumeAverageKeepsTheTypedTextAndRefusesZero) {
  dialogos.RespondeEntrada("10,5");
  mnuMMVol_Click(j);
  EXPECT_TRUE(m.mnuMMVol);
  EXPECT_EQ(m.TagMMVol, "10,5");
  mnuMMVol_Click(j);
  dialogos.RespondeEntrada("0");
  mnuMMVol_Click(j);
  EXPECT_FALSE(m.mnuMMVol);
  // The typed text is stored before it is checked, so a refused 0 still replaces the earlier 10,5.
  EXPECT_EQ(m.TagMMVol, "0");
  EXPECT_TRUE(Recusou());
}

TEST_F(EstudosPrecoTeste, DelayedAveragesClearEveryDelayBothWays) {
  // A delay set beforehand gives the switch-on something to clear.
  j.tendencia.CicloMM[3] = 4;
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  mnuCiclo_Click(j);
  EXPECT_TRUE(m.mnuCiclo);
  EXPECT_EQ(j.tendencia.CicloMM[3], 0);
  EXPECT_EQ(Pref("Ciclo"), "True");
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  mnuCiclo_Click(j);
  EXPECT_EQ(Pref("Ciclo"), "False");
  EXPECT_EQ(dialogos.Mostrados()[1].texto, "Médias Móveis Atrasadas desativadas.");
}

// Hands the handler whatever the test put in resposta, in place of a real options window.
struct OpcoesFalsas : OpcoesAnaliseAutomatica {
  std::string resposta;
  void Mostra(std::string& ConfigAnal) override { ConfigAnal = resposta; }
};

TEST_F(EstudosPrecoTeste, AutomaticAnalysisNeedsTheWarningAndConfirmedOptions) {
  OpcoesFalsas opcoes;
  // Each refusal leaves the study off, so the next click asks again and needs its own queued
  // reply.
  dialogos.RespondeMensagem(RespostaMsg::Nao);
  mnuAuto_Click(j, opcoes);
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  mnuAuto_Click(j, opcoes);  // closed without confirming
  EXPECT_FALSE(m.mnuEstudos[0]);
  EXPECT_EQ(j.repinturas, 0);
  opcoes.resposta = "A111";
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  mnuAuto_Click(j, opcoes);
  EXPECT_TRUE(m.mnuEstudos[0]);
  EXPECT_EQ(j.legendas.ConfigAnal, "A111");
  EXPECT_EQ(j.repinturas, 1);
}

}  // namespace
}  // namespace qv
