/*
 * Works the two style windows through their own controls, with message boxes answered from a
 * script and the settings store read back. Each test seeds the store before building the window,
 * which loads its first entry on opening. A choice in cmdEstudos loads another entry, and
 * cmdSalvar writes the one on show. Answers must be queued before the click that raises the
 * message; HouveInesperado, checked last, tells whether one came unscripted.
 */
#include "settings/frm_cor_fibo.h"
#include "settings/frm_cor_mm.h"

#include "menus/padrao_fibos.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qv {
namespace {

// A missing control is reported by name, but the null still goes back to the caller: gtest's
// ASSERT macros need a function that returns void.
template <class W>
W* Controle(QWidget& janela, const char* nome) {
  W* w = janela.findChild<W*>(nome);
  EXPECT_NE(w, nullptr) << nome;
  return w;
}

// setCurrentIndex does not send activated, which Qt keeps for a user's choice, so it is emitted by
// hand.
void EscolheItem(QComboBox* c, int i) {
  c->setCurrentIndex(i);
  emit c->activated(i);
}

TEST(JanelaCorMM, AbreNaPrimeiraMediaERegraDoEstilo) {
  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "CorMMs", "Média Móvel Exponencial 1", "Verde");
  DialogosRoteiro roteiro;
  frmCorMM f(roteiro, nullptr, nullptr);
  auto* cor = Controle<QComboBox>(f, "cboCor");
  auto* estilo = Controle<QComboBox>(f, "cboEstilo");
  auto* espessura = Controle<QComboBox>(f, "cboEspessura");
  EXPECT_EQ(cor->count(), 18);
  EXPECT_EQ(cor->currentText(), "Verde");
  EXPECT_EQ(estilo->currentIndex(), 0);
  EXPECT_EQ(espessura->currentIndex(), 0);

  // The volume average: red shown and stored; a dotted line takes width 1.
  EscolheItem(Controle<QComboBox>(f, "cmdEstudos"), 20);
  EXPECT_EQ(cor->currentText(), "Vermelho");
  EscolheItem(espessura, 3);
  // Style 2 puts the width back from index 3 to 0 and locks it. The width is stored as index plus
  // one, "1", and the style as the index itself, "2".
  EscolheItem(estilo, 2);
  EXPECT_FALSE(espessura->isEnabled());
  EXPECT_EQ(espessura->currentIndex(), 0);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Controle<QPushButton>(f, "cmdSalvar")->click();
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples para Volume"), "Vermelho");
  EXPECT_EQ(LeConfig("Quorvex", "EstiloMMs", "Média Móvel Simples para Volume"), "2");
  EXPECT_EQ(LeConfig("Quorvex", "EspessuraMMs", "Média Móvel Simples para Volume"), "1");
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Configurações da Média Móvel Simples para Volume\r\nsalvas com sucesso.");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Sucesso");
  // Nothing else was written.
  EXPECT_EQ(ListaConfig("Quorvex", "CorMMs").size(), 2u);

  // A price average whose colour was removed shows and keeps it empty.
  EscolheItem(Controle<QComboBox>(f, "cmdEstudos"), 0);
  ApagaConfig("Quorvex", "CorMMs", "Média Móvel Exponencial 1");
  f.MostraSelecionada();
  EXPECT_EQ(cor->currentIndex(), -1);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  f.Salva();
  // The default "?" tells a stored empty text from a missing key.
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Exponencial 1", "?"), "");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST(JanelaCorFibo, FundosSalvarEReposicao) {
  teste::PastaTemporaria pasta;
  PadraoFibos();
  DialogosRoteiro roteiro;
  frmCorFibo f(roteiro, nullptr, nullptr);
  auto* cor = Controle<QComboBox>(f, "cboCor");
  auto* invisivel = Controle<QCheckBox>(f, "chkInvisivel");
  auto* perc = Controle<QLineEdit>(f, "txtPerc");
  auto* niveis = Controle<QComboBox>(f, "cmdEstudos");
  // Black background, level 1: white, width 2, 100 % fixed.
  EXPECT_TRUE(Controle<QRadioButton>(f, "optFundo1")->isChecked());
  EXPECT_EQ(cor->currentText(), "Branco");
  EXPECT_EQ(Controle<QComboBox>(f, "cboEspessura")->currentIndex(), 1);
  EXPECT_EQ(perc->text(), "100");
  EXPECT_FALSE(perc->isEnabled());
  EXPECT_FALSE(invisivel->isChecked());
  EXPECT_FALSE(invisivel->isEnabled());

  // The white background's level 1 is black; a save there touches only "-0".
  Controle<QRadioButton>(f, "optFundo0")->click();
  EXPECT_EQ(cor->currentText(), "Preto");
  EscolheItem(cor, cor->findData("Roxo"));
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Controle<QPushButton>(f, "cmdSalvar")->click();
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Fibo   0%   e   100%"), "Roxo");
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-1", "Fibo   0%   e   100%"), "Branco");

  // Level 2 hidden hides its rows and stores "INV".
  EscolheItem(niveis, 1);
  EXPECT_TRUE(invisivel->isEnabled());
  invisivel->click();
  // The window is never shown, so isVisible would be false for every control; isHidden is true
  // only for one that was itself hidden.
  EXPECT_TRUE(cor->isHidden());
  perc->setText("38,26");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Controle<QPushButton>(f, "cmdSalvar")->click();
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Intra Fibo   14,6%"), "INV");
  // The typed text has a decimal comma and is stored in tenths of a percent: 38,26 gives 382.6,
  // rounded to 383. The key keeps the level's name, 14,6% included.
  EXPECT_EQ(LeConfig("Quorvex", "PercFibos-0", "Intra Fibo   14,6%"), "383");

  // Reset: No changes nothing, Yes restores both backgrounds.
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  Controle<QPushButton>(f, "cmdReset")->click();
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Fibo   0%   e   100%"), "Roxo");
  // A change on the background not on show, so that the reset can be seen to reach both.
  GravaConfig("Quorvex", "CorFibos-1", "Fibo   50,0%", "Azul");
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Controle<QPushButton>(f, "cmdReset")->click();
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-0", "Fibo   0%   e   100%"), "Preto");
  EXPECT_EQ(LeConfig("Quorvex", "CorFibos-1", "Fibo   50,0%"), "Vermelho");
  EXPECT_FALSE(invisivel->isChecked());
  // The window still stands on level 2 of the white background, so the reset must also reload the
  // controls, not just the store.
  EXPECT_EQ(perc->text(), "14,6");
  EXPECT_EQ(roteiro.Mostrados().back().texto, "Configurações restauradas com sucesso.");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv
