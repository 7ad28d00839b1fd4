/*
 * Checks how a chart window's start preferences are read from the settings store, written back and
 * handed to the drawing menus. LePreferenciasInicio returns a plain value and leaves the store as
 * it was; GravaPreferenciasInicio later carries out the writes that the value calls for, so the
 * tests look at the two steps apart. A PastaTemporaria is created before the first key is stored,
 * which gives a test, or a row of the table of cases, a store of its own. The last test takes the
 * read value on to AplicaMediasInicio, which sets the menus and the study state.
 */
#include "chart/janela/preferencias_inicio.h"
#include "janelas_teste.h"
#include "platform/armazem_config.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/menus_pintura.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using teste::PastaTemporaria;

// Stores one key of section "Pref"; keys of other sections go through GravaConfig directly. It has
// to run before LePreferenciasInicio, whose result does not follow later changes to the store.
void Grava(std::string_view chave, std::string_view valor) { GravaConfig("Quorvex", "Pref", chave, valor); }

// Pins the value of each listed preference when no key is stored and no base is passed. A changed
// default shows up here first, under the name of its row.
TEST(PreferenciasInicio, LojaVaziaDaOsPadroes) {
  PastaTemporaria pasta;
  const PreferenciasInicio p = LePreferenciasInicio(1, false);
  // Pairs a value already read with the one expected, so that a single loop can check them all and
  // name the one that differs.
  struct Caso {
    const char* nome;
    bool lido, esperado;
  };
  // The rows copy the fields of p, so the read must come first. A preference added later is not
  // covered until it gets a row here or a check of its own below.
  const Caso menus[] = {
      {"mnuAbreSugest", p.mnuAbreSugest, true},       {"PreencheSugestoes", p.PreencheSugestoes, true},
      {"mnuFundoPreto", p.mnuFundoPreto, true},       {"mnuFundoLO", p.mnuFundoLO, true},
      {"mnuFundoLOHabilitado", p.mnuFundoLOHabilitado, true},
      {"mnuFundoIntra", p.mnuFundoIntra, true},       {"mnuLVertIntra", p.mnuLVertIntra, true},
      {"mnuCorSombra", p.mnuCorSombra, true},         {"mnuFundoVerdeVermelho", p.mnuFundoVerdeVermelho, true},
      {"mnuMostrarParam", p.mnuMostrarParam, true},   {"cmdParam0Visivel", p.cmdParam0Visivel, true},
      {"mnuTFRetas", p.mnuTFRetas, true},             {"mnuRompLT", p.mnuRompLT, true},
      {"mnuCandle3em1", p.mnuCandle3em1, true},       {"mnuMVFibo", p.mnuMVFibo, true},
      {"mnuProlongDir", p.mnuProlongDir, true},       {"mnuLoteBovespa", p.mnuLoteBovespa, true},
      {"mnuUsaTemp", p.mnuUsaTemp, true},             {"chkLG", p.chkLG, true},
      {"mnuTracarFibo11 (as designed)", p.mnuTracarFibo11, false},
      {"mnuRemoverLG", p.mnuRemoverLG, false},        {"mnuCorVolume", p.mnuCorVolume, false},
      {"mnuUltMaxMin", p.mnuUltMaxMin, false},        {"mnuLinhaUlt", p.mnuLinhaUlt, false},
      {"mnuManuFlecha", p.mnuManuFlecha, false},      {"mnuLiberaFlag", p.mnuLiberaFlag, false},
      {"mnuPergEst", p.mnuPergEst, false},            {"mnuAtFech", p.mnuAtFech, false},
      {"mnuCoresMFN3", p.mnuCoresMFN3, false},        {"mnuILenta", p.mnuILenta, false},
      {"mnuJanelasConfig", p.mnuJanelasConfig, false}, {"mnuDireitaEsquerda", p.mnuDireitaEsquerda, false},
      {"mnuUltLayout", p.mnuUltLayout, false},        {"mnuVincular0", p.mnuVincular0, false},
      {"mnuManuOutros2", p.mnuManuOutros2, false},    {"mnuCotad", p.mnuCotad, true},
      {"mnuSemAfter", p.mnuSemAfter, true},           {"mnuNetAntiga", p.mnuNetAntiga, false},
      {"mnuCiclo", p.mnuCiclo, false},                {"mnuDesenhar12 (magnetic)", p.mnuDesenhar12, false},
      {"mnuDesenhar13", p.mnuDesenhar13, true},       {"mnuDesenhar14", p.mnuDesenhar14, true},
      {"mnuComprVend", p.mnuComprVend, false},        {"mnuDolarUlt", p.mnuDolarUlt, false},
      {"TickerLigado", p.TickerLigado, true},         {"primeiroInicio", p.primeiroInicio, true},
      {"SaiCV", p.SaiCV, true},                       {"Strat", p.Strat, true},
      {"MostraBook (window 1)", p.MostraBook, true},  {"mnuBBand", p.mnuBBand, false},
      {"mnuMMVol", p.mnuMMVol, false},                {"converteDidi", p.converteDidi, false},
      {"chkNot(0)", p.chkNot[0], true},               {"chkNot(1)", p.chkNot[1], true},
      {"chkNot(2)", p.chkNot[2], true},               {"chkLog2", p.chkLog2, false},
      {"mnuLOi8", p.mnuLOi8, true},                   {"TriBB", p.TriBB, false},
  };
  // EXPECT and not ASSERT: one wrong default does not hide the others, and the row's name in the
  // message tells them apart, since the values are only true or false.
  for (const Caso& c : menus) EXPECT_EQ(c.lido, c.esperado) << c.nome;
  // The three arrays are checked over the same indexes, 0 to 10; the second check fails if either
  // the MA or the ME item of an index is ticked.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_FALSE(p.mnuEstudos[i]) << "mnuEstudos " << i;
    EXPECT_FALSE(p.mnuMA[i] || p.mnuME[i]) << "average " << i;
  }
  EXPECT_FALSE(p.mnuDidi[0] || p.mnuDidi[1] || p.mnuEnvMM[0] || p.mnuEnvMM[1]);
  EXPECT_EQ(p.mnuCDMI, 0);
  EXPECT_EQ(p.txtTicker, "IBOV");
  EXPECT_EQ(p.txtDias, "200");
  EXPECT_EQ(p.cboVolume, 2);
  EXPECT_EQ(p.optGraf, 1);
  EXPECT_EQ(p.chkCursor, 0);
  EXPECT_EQ(p.CorNot, 0);
  EXPECT_EQ(p.cboAlta, 5);
  EXPECT_EQ(p.cboBaixa, 6);
  EXPECT_EQ(p.cboGraf2, 2);
  EXPECT_EQ(p.MComp, (std::array<int, 4>{1, 2, 2, 2}));
  EXPECT_EQ(p.MVend, (std::array<int, 4>{1, 2, 2, 2}));
  // Only the sum is fixed: 1 and 1 would pass, and so would 0 and 2.
  EXPECT_EQ(p.MCompX + p.MVendX, 2);
  // The preference is a text, and its position depends on the list handed in. The default must
  // match the first entry, position 0; a text found nowhere gives -1, as a case further down
  // shows.
  EXPECT_EQ(EscolheIndiceTicker(p.IndiceTicker, {"Ibovespa", "IBrX"}), 0);

  // Reading wrote nothing; the start's writes put down the first-use study.
  EXPECT_TRUE(ListaConfig("Quorvex", "Pref").empty());
  // This has to come after the check that the section is empty, because this call is what fills
  // the store. The value read above has primeiroInicio true, which is why the initial study is
  // expected under "P2(0)".
  GravaPreferenciasInicio(1, p);
  EXPECT_EQ(LeConfig("Quorvex", "P2(0)", "1-1"), kEstudoPainelInicial);
  EXPECT_FALSE(LePreferenciasInicio(2, false).MostraBook) << "the book is window 1's alone";
}

// Each row stores a few keys and then judges the preferences read from them. The rows cover exact
// spellings, numbers outside a list, old keys and keys that take precedence over others.
TEST(PreferenciasInicio, ValoresGravados) {
  struct Caso {
    const char* nome;
    std::function<void()> grava;
    std::function<bool(const PreferenciasInicio&)> confere;
  };
  // The lambdas are only kept here; nothing is stored until the loop below calls grava. The
  // `auto&` parameter becomes a const reference, so a check cannot change what was read.
  const Caso casos[] = {
      {"ProlongDir only exact False unticks", [] { Grava("mnuProlongDir-1-1", "false"); },
       [](auto& p) { return p.mnuProlongDir; }},
      {"ProlongDir False", [] { Grava("mnuProlongDir-1-1", "False"); }, [](auto& p) { return !p.mnuProlongDir; }},
      {"TopoFundo-Retas 0", [] { GravaConfig("Quorvex", "Pref-Estudos", "TopoFundo-Retas", "0"); },
       [](auto& p) { return p.mnuTFRetas; }},
      {"TopoFundo-Retas 1", [] { GravaConfig("Quorvex", "Pref-Estudos", "TopoFundo-Retas", "1"); },
       [](auto& p) { return !p.mnuTFRetas; }},
      {"FiboPercs 0 leaves the item", [] { GravaConfig("Quorvex", "FiboPercs", "1-1", "0"); },
       [](auto& p) { return p.mnuTracarFibo11 == true; }},  // base ticks it below
      {"ConfigDMI 3 ticks item 0", [] { Grava("mnuConfigDMI", "3"); }, [](auto& p) { return p.mnuCDMI == 0; }},
      {"ConfigDMI 2", [] { Grava("mnuConfigDMI", "2"); }, [](auto& p) { return p.mnuCDMI == 2; }},
      {"Boolean text that converts to neither keeps the item", [] { Grava("CorFundo1-1", "on"); },
       [](auto& p) { return !p.mnuFundoPreto; }},  // base unticked
      {"CorFundo False", [] { Grava("CorFundo1-1", "False"); }, [](auto& p) { return !p.mnuFundoPreto; }},
      {"window 2's key does not touch window 1", [] { Grava("CorFundo2-1", "False"); },
       [](auto& p) { return p.mnuFundoPreto; }},
      {"Graf2 shared copied", [] { Grava("Graf2", "3"); },
       [](auto& p) { return p.cboGraf2 == 3 && p.copiaGraf2 == "3" && !p.primeiroInicio; }},
      {"own Graf2 wins", [] { Grava("1-1-Graf2", "5"); Grava("Graf2", "3"); },
       [](auto& p) { return p.cboGraf2 == 5 && p.copiaGraf2.empty(); }},
      {"old Didi key converted", [] { Grava("1DidiIndex", "ON"); Grava("1-1-Graf2", "0"); },
       [](auto& p) {
         // The old key alone ticks Didi item 0 and brings the periods 3, 8 and 20 into PMM[1] to
         // PMM[3]. The window's stored Graf2 of 0 comes out as 2.
         return p.converteDidi && p.mnuDidi[0] && p.PMM[1] == 3 && p.PMM[2] == 8 && p.PMM[3] == 20 &&
                p.mnuMA[1] && p.mnuMA[3] && p.cboGraf2 == 2;
       }},
      {"both Didi: simple only, MME keys, no MMS key",
       [] { Grava("1DidiIndex0", "ON"); Grava("1DidiIndex1", "ON"); Grava("1DidiIndex0PMM", "4");
            // The 4 stored for the first Didi period must win over the usual 3, while the MME2 and
            // MMS5 keys test which average keys are still read when Didi is on.
            Grava("MME2", "9"); Grava("MMS5", "50"); },
       [](auto& p) {
         // With both Didi keys ON only item 0 stays ticked. MME2 still gives period 9 and its
         // tick, but MMS5 is passed over: PMM[5] stays 0 and not 50.
         return p.mnuDidi[0] && !p.mnuDidi[1] && p.PMM[1] == 4 && p.PMME[2] == 9 && p.mnuME[2] &&
                !p.mnuMA[5] && p.PMM[5] == 0;
       }},
      {"EnvMME 10-21", [] { Grava("EnvMME", "10-21"); Grava("EnvMMS", "5-8"); },
       [](auto& p) { return p.Envelopes == 10 && p.PMME[1] == 21 && p.mnuME[1] && p.mnuEnvMM[0] && !p.mnuEnvMM[1]; }},
      {"EnvMMS without -", [] { Grava("EnvMMS", "34"); },
       [](auto& p) { return p.Envelopes == 0 && p.PMM[1] == 34 && p.mnuMA[1] && p.mnuEnvMM[1]; }},
      {"Ticker False", [] { Grava("Ticker-1", "False"); }, [](auto& p) { return !p.TickerLigado; }},
      {"Ticker other", [] { Grava("Ticker-1", "x"); }, [](auto& p) { return p.TickerLigado; }},
      {"CorNot 2", [] { Grava("CorNot", "2"); }, [](auto& p) { return p.CorNot == 2; }},
      {"CorNot 7", [] { Grava("CorNot", "7"); }, [](auto& p) { return p.CorNot == -1; }},
      {"CorNot not a number", [] { Grava("CorNot", "azul"); }, [](auto& p) { return p.CorNot == 0; }},
      {"SAR smooth 5", [] { Grava("Parabolico", "ON"); Grava("ParabolicoSuave", "5"); Grava("ParabolicoAFs", "0,02"); },
       [](auto& p) { return p.SarSuave == 2 && p.AFs == 0.02 && p.mnuEstudos[9]; }},
      {"SAR off leaves SarSuave", [] { Grava("ParabolicoSuave", "0"); }, [](auto& p) { return p.SarSuave == 0; }},
      {"TRI 1", [] { GravaConfig("Quorvex", "AutoAnal_TRI", "1", "1"); }, [](auto& p) { return p.TriBB && !p.TriBB_Lodo; }},
      {"TRI 2", [] { GravaConfig("Quorvex", "AutoAnal_TRI", "1", "2"); }, [](auto& p) { return p.TriBB && p.TriBB_Lodo; }},
      {"index caption", [] { Grava("IndiceTicker1-1", "ibovespa"); },
       [](auto& p) { return EscolheIndiceTicker(p.IndiceTicker, {"Ibovespa"}) == 0 &&
                            EscolheIndiceTicker("Nada", {"Ibovespa"}) == -1; }},
      {"last palette name", [] { Grava("cboAlta", "Laranja-escuro"); Grava("cboBaixa", "Roxo-claro"); },
       [](auto& p) { return p.cboAlta == 20 && p.cboBaixa == 0; }},
      {"ChkNot 010", [] { Grava("ChkNot", "010"); },
       [](auto& p) { return !p.chkNot[0] && p.chkNot[1] && !p.chkNot[2]; }},
      {"ChkNot 0", [] { Grava("ChkNot", "0"); }, [](auto& p) { return !p.chkNot[0] && p.chkNot[1] && p.chkNot[2]; }},
      {"positions outside the lists", [] { Grava("Vol", "7"); Grava("Tipo", "5"); },
       [](auto& p) { return p.cboVolume == 1 && p.optGraf == 0; }},  // base values kept
      {"study value that is no number still ticks", [] { Grava("BBoll", "vinte"); },
       [](auto& p) { return p.mnuBBand && p.BB == 0; }},
      {"book summary False", [] { GravaConfig("Quorvex", "BookResumoN-1-1", "Resumo", "False"); },
       [](auto& p) { return !p.mnuLOi8; }},
      {"names stored in other letters", [] { GravaConfig("QUORVEX", "pref", "CORNOT", "3"); },
       [](auto& p) { return p.CorNot == 3; }},
      {"a value read only once another is stored",
       [] { Grava("TopoFundo", "ON"); Grava("TopFund", "7"); Grava("LiTend", "ON"); Grava("LiTend2", "85,5"); },
       [](auto& p) { return p.mnuEstudos[7] && p.TopFund == 7 && p.mnuEstudos[3] && p.LTend2 == 85.5; }},
  };
  // The order inside the loop matters: the folder first, then the row's keys, then the read. A key
  // stored by one row would otherwise reach the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    c.grava();
    // The base differs from what an empty store gives (false, 2 and 1 for these three fields), so
    // a kept base value can be told from a default. Storing "7" for Vol must leave cboVolume at 1;
    // a fall back to the default would show 2.
    PreferenciasInicio base;
    base.mnuTracarFibo11 = true;
    base.cboVolume = 1;
    base.optGraf = 0;
    EXPECT_TRUE(c.confere(LePreferenciasInicio(1, false, base)));
  }
}

// Follows the keys that the start moves or copies: the old Didi key becomes the numbered one, and
// the shared Graf2 goes to the window's own key.
TEST(PreferenciasInicio, GravacoesDoInicio) {
  PastaTemporaria pasta;
  Grava("1DidiIndex", "ON");
  Grava("1DidiIndex0PMM", "5");
  Grava("Graf2", "3");
  GravaPreferenciasInicio(1, LePreferenciasInicio(1, false));
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "1DidiIndex"), "");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "1DidiIndex0"), "ON");
  // The 5 stored above is overwritten, because converting the old key sets the periods afresh: 3
  // for the first and 20 for PMMc.
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "1DidiIndex0PMM"), "3");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "1DidiIndex0PMMc"), "20");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "1-1-Graf2"), "3");
  // A stored Graf2 makes primeiroInicio false, so the initial study that the empty store received
  // is not put down here.
  EXPECT_EQ(LeConfig("Quorvex", "P2(0)", "1-1"), "") << "not a first start";
}

// The second argument set to true stands for a session off-line. The ticker is the default IBOV,
// so the key of PETR4 with its 15 minutes must not appear in the list.
TEST(PreferenciasInicio, MinutosIntradayDaSessaoOffline) {
  PastaTemporaria pasta;
  GravaConfig("Quorvex", "Graficos", "IBOV-Intraday60", "x");
  GravaConfig("Quorvex", "Graficos", "IBOV-Intraday5", "x");
  GravaConfig("Quorvex", "Graficos", "PETR4-Intraday15", "x");
  PreferenciasInicio p = LePreferenciasInicio(1, true);
  // The minutes come from the end of the key names and in rising order: 60 was stored before 5,
  // yet 5 comes first.
  EXPECT_EQ(p.minutosIntraday, (std::vector<int>{5, 60}));
  // Off-line the item is disabled but keeps its tick; the two fields are independent.
  EXPECT_FALSE(p.mnuFundoLOHabilitado);
  EXPECT_TRUE(p.mnuFundoLO);
  EXPECT_TRUE(LePreferenciasInicio(1, false).minutosIntraday.empty()) << "on-line: nothing read";

  // Adds 49 keys to the 3 above, 52 in the section. That is enough to ask for the section to be
  // cleared; the test does not fix the exact limit.
  for (int i = 0; i < 49; ++i) GravaConfig("Quorvex", "Graficos", "X" + std::to_string(i), "x");
  p = LePreferenciasInicio(1, true);
  EXPECT_TRUE(p.apagaGraficos);
  EXPECT_TRUE(p.minutosIntraday.empty());
  // The read only raises apagaGraficos. The section is emptied by this call, so the flag has to
  // travel in the value passed here.
  GravaPreferenciasInicio(1, p);
  EXPECT_TRUE(ListaConfig("Quorvex", "Graficos").empty());
}

// Takes the averages from the stored text through to the objects the drawing uses, to show that
// both the ticks and the periods arrive.
TEST(PreferenciasInicio, MediasDoInicioLigamOsEstudosDaJanela) {
  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "Pref", "MMS1", "9");
  GravaConfig("Quorvex", "Pref", "MME2", "0");  // a period below 1 keeps the table's
  GravaConfig("Quorvex", "Pref", "MMVol", "21");
  GravaConfig("Quorvex", "Pref", "EnvMMS", "5-30");
  const PreferenciasInicio p = LePreferenciasInicio(1, true);
  MenusPintura m;
  EstadoEstudosTendencia t;
  // Copied before AplicaMediasInicio can change t, so that the check below compares with the
  // period the table had at first.
  const int tabelaMME2 = t.PMME[2];
  AplicaMediasInicio(p, m, t);
  EXPECT_TRUE(m.mnuMA[1]);
  EXPECT_TRUE(m.mnuEnvMM[1]);
  // The part of "5-30" before the dash is the envelope's own number, 5.
  EXPECT_EQ(t.Envelopes, 5);
  EXPECT_TRUE(m.mnuME[2]);
  // The stored 0 still ticks ME item 2, but it does not replace the period; MA item 2, which has
  // no key, stays unticked.
  EXPECT_EQ(t.PMME[2], tabelaMME2);
  EXPECT_FALSE(m.mnuMA[2]);
  EXPECT_TRUE(m.mnuMMVol);
  EXPECT_EQ(m.TagMMVol, "21");
}

}  // namespace
}  // namespace qv
