/*
 * Checks the small decisions behind the window frame and its timers, most of which are functions
 * that turn their inputs into an action the test can compare directly. The rectangle and symbol
 * link tests go through the config store instead, using a temporary folder so that values from one
 * case cannot reach another. The label test records hook calls as text, because their order
 * matters.
 */
#include "chart/visao/controles_janela.h"

#include "app/texto_sessao.h"
#include "chart/rotinas_falsas.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::teste {
namespace {

// Two sets of button indexes share the same actions: 9 to 11 and 13 to 15 give minimise, maximise
// and exit. Index 12 lies between them and must do nothing.
TEST(JanelaFrame, BotoesFm) {
  const std::pair<int, AcaoFm> casos[] = {
      {9, AcaoFm::Minimiza}, {13, AcaoFm::Minimiza}, {10, AcaoFm::Maximiza}, {14, AcaoFm::Maximiza},
      {11, AcaoFm::Sai},     {15, AcaoFm::Sai},      {16, AcaoFm::FechaJanelas}, {8, AcaoFm::Nenhuma},
      {12, AcaoFm::Nenhuma}, {0, AcaoFm::Nenhuma}};
  for (auto [indice, acao] : casos) EXPECT_EQ(AcaoDoBotaoFm(indice), acao) << indice;
}

TEST(JanelaFrame, TimerPeriodo) {
  struct Caso {
    const char* tag;
    bool busca, maximizada;
    bool roda;
    const char* menu;
    bool restaura;
    // The frame button's picture follows the window state alone: 8 when maximised, 12 otherwise,
    // whichever tag is set.
    int imagem;
  } casos[] = {
      {"", false, false, true, "", true, 12},
      {"", false, true, true, "", true, 8},
      {"4", false, false, true, "a4", false, 12},
      {"5", false, false, true, "mnuCoresFundo", false, 12},
      {"6", false, true, true, "mnuVideos", false, 8},
      {"4", true, false, false, "", false, 12},  // a search holds the chart: nothing
  };
  for (const Caso& c : casos) {
    const TiqueTimerPeriodo t = AcaoTimerPeriodo(c.tag, c.busca, c.maximizada);
    EXPECT_EQ(t.roda, c.roda) << c.tag;
    // A tick that does not run has no meaningful menu, restore flag or picture, so the remaining
    // columns of that row are not compared.
    if (!c.roda) continue;
    EXPECT_EQ(t.menu, c.menu) << c.tag;
    EXPECT_EQ(t.restauraPeriodo, c.restaura) << c.tag;
    EXPECT_EQ(t.imagemFm, c.imagem) << c.tag;
  }
}

// The rectangle is stored under the window number as four values joined by underscores, in member
// order, and must read back equal. Changing the order on one side alone would swap position and
// size.
TEST(JanelaFrame, RetanguloGuardado) {
  PastaTemporaria pasta;
  GravaRetanguloJanela(3, {120, 60, 9000, 14000});
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "3"), "120_60_9000_14000");
  const auto r = LeRetanguloJanela(3);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (RetanguloTwips{120, 60, 9000, 14000}));
}

TEST(JanelaFrame, PublicaVinculo) {
  struct Caso {
    const char* todas;    // Pref\mnuVincular(0)
    const char* monitor;  // Pref\mnuVincular(1)
    int m;
    const char* chave;    // written key, "" none
  } casos[] = {
      {"on", "", 2, "Vincular_Ativo(0)"},
      {"on", "on", 2, "Vincular_Ativo(0)"},  // every window first
      {"", "on", 2, "Vincular_Ativo(2)"},
      {"", "on", 0, ""},                     // no monitor found
      {"", "", 1, ""},
  };
  for (const Caso& c : casos) {
    // A new folder for each row, so that a symbol published by the previous row is not read as
    // this row's result.
    PastaTemporaria pasta;
    GravaConfig("Quorvex", "Pref", "mnuVincular(0)", c.todas);
    GravaConfig("Quorvex", "Pref", "mnuVincular(1)", c.monitor);
    PublicaVinculo("PETR4", c.m);
    // All three keys are read, not just the expected one, so publishing to an extra key fails the
    // row.
    for (const char* chave : {"Vincular_Ativo(0)", "Vincular_Ativo(1)", "Vincular_Ativo(2)"})
      EXPECT_EQ(LeConfig("Quorvex", "Pref", chave), std::string(chave) == c.chave ? "PETR4" : "")
          << c.todas << "/" << c.monitor << " " << chave;
  }
  PastaTemporaria pasta;
  GravaConfig("Quorvex", "Pref", "mnuVincular(0)", "on");
  GravaConfig("Quorvex", "Pref", "Vincular_Ativo(0)", "VALE3");
  // An empty symbol must not overwrite the one already published to the linked windows.
  PublicaVinculo("", 1);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Vincular_Ativo(0)"), "VALE3");
}

// The text has to be handed over before the locator opens, so the events are compared as an
// ordered list.
TEST(JanelaFrame, LblIntPassaOTextoEAbreOLocalizador) {
  std::vector<std::string> eventos;
  LblIntFalso janela;
  janela.f.marcaArquivo29 = [&](const std::string& c) { eventos.push_back("tag " + c); };
  janela.f.mnuAtivos = [&] { eventos.push_back("ativos"); };
  ClicaLblInt("PETR", janela);
  EXPECT_EQ(eventos, (std::vector<std::string>{"tag PETR", "ativos"}));
}

// Each tick adds 100 to the count, and text that is no number counts as 0. The Ti15 step runs when
// the new count equals ti15 and the tape is visible: 4900 + 100 = 5000 runs it. From 60000 the sum
// would be 60100, past the limit, so the count restarts at 0.
TEST(JanelaFrame, TimerTi) {
  struct Caso {
    const char* contagem;
    bool fita, noticias;
    int ti15;
    const char* nova;
    bool roda15, news;
  } casos[] = {
      {"", false, false, 60000, "100", false, false},
      {"abc", false, false, 60000, "100", false, false},  // the drag anchor, not a count
      {"59900", true, true, 60000, "60000", true, true},
      {"60000", true, true, 60000, "0", false, false},    // above 60000: back to 0
      {"4900", true, false, 5000, "5000", true, false},
      {"4900", false, false, 5000, "5000", false, false}, // tape hidden: TimerTi15 not run
  };
  for (const Caso& c : casos) {
    const TiqueTimerTi t = AcaoTimerTi({c.contagem, c.fita, c.noticias, c.ti15});
    EXPECT_EQ(t.contagem, c.nova) << c.contagem;
    EXPECT_EQ(t.moveFita, c.fita) << c.contagem;
    EXPECT_EQ(t.rodaTi15, c.roda15) << c.contagem;
    EXPECT_EQ(t.ligaNews2, c.news) << c.contagem;
  }
  // The tape moves 50 to the left per step. From -260 with width 300 its right edge would land at
  // -10, so it restarts at 2000; from -250 the edge lands exactly at 0 and it still moves.
  EXPECT_EQ(PassoFita(500, 300, 2000), 450);
  EXPECT_EQ(PassoFita(-260, 300, 2000), 2000);  // wholly out on the left
  EXPECT_EQ(PassoFita(-250, 300, 2000), -300);  // its right edge still at 0
}

// A futures root matches alone or with a contract tail such as Z26. BGIP4 and INDX merely begin
// like a root, so they keep their own text. An empty symbol yields just "#".
TEST(JanelaFrame, PalavraNoticia) {
  const std::pair<const char*, const char*> casos[] = {
      {"WIN", "IBOV#"},     {"IND", "IBOV#"},    {"WINZ26", "IBOV#"}, {"WDO", "DOLAR#"}, {"DOL", "DOLAR#"},
      {"WDLF27", "DOLAR#"}, {"BGI", "BOI#"},     {"CCM", "MILHO#"},   {"ICF", "CAFE#"},  {"PETR4", "PETR4#"},
      {"BGIP4", "BGIP4#"},  {"INDX", "INDX#"},   {"", "#"}};
  for (auto [simbolo, palavra] : casos) EXPECT_EQ(PalavraNoticia(simbolo), palavra) << simbolo;
}

}  // namespace
}  // namespace qv::teste
