/*
 * Drives the strategy window's model, ModeloEstrategia, with no screen: a test sets up a chart and
 * a strategy definition, makes the calls a user's ticks and choices would cause, and reads back
 * the boxes, the definition, the stored settings and the messages shown. The model can be reached
 * by two roads. Janela::Abre() runs the whole opening, while tests that build a ModeloEstrategia
 * directly skip the opening and exercise a single rule. Replies to message boxes come from a
 * script held by DialogosRoteiro, so they are queued before the call that shows the box, just as
 * settings are stored before the model that reads them is opened. The definition is checked apart
 * from the boxes because the two can differ on purpose, for instance when a switched-off box shows
 * zero while the definition keeps its number.
 */
#include "strategy/window/modelo_estrategia.h"

#include <gtest/gtest.h>

#include "support/relogio_teste.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// A model over a chart and a definition, with scripted message boxes and a
// throw-away settings store.
struct Janela {
  // Declared first, so it is built before the other members and destroyed after them, the model
  // included.
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  const Relogio& relogio = teste::RelogioDaMaquina();
  GraficoDaEstrategia g;
  DefinicaoEstrategia d;
  // Null until Abre() runs, which lets a test fill g and d first. Tests that build a model of
  // their own on the stack leave it null.
  std::unique_ptr<ModeloEstrategia> m;
  // Defaults shared by the tests: the symbol is the key under which capital and quantity are
  // stored, the title decides the lot and the factor, and Log_Email is the address the e-mail
  // boxes fall back to.
  Janela() {
    g.simbolo = "PETR4";
    g.titulo = "PETR4 - PETROBRAS PN";
    g.Log_Email = "eu@exemplo.com.br";
  }
  // The two dates stand for the first and last bar of the chart, written dd/mm/yy, and are set
  // between construction and opening so that the opening already finds them. The reference
  // returned is good until the next Abre() on this Janela or until the Janela goes.
  ModeloEstrategia& Abre() {
    m = std::make_unique<ModeloEstrategia>(d, g, roteiro, relogio);
    m->DataIni = "02/01/23";
    m->DataFinal = "28/12/23";
    m->Abre();
    return *m;
  }
  // Titles in the order shown. Comparing the whole list checks the number of boxes, their order
  // and their kind in one step.
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const DialogoMostrado& x : roteiro.Mostrados()) t.push_back(x.titulo);
    return t;
  }
};

// ---------------------------------------------------------------------------
// Opening.

TEST(AberturaEstrategia, GraficoSemEstudosAvisaEDeixaTudoDesabilitado) {
  Janela j;
  // Queued ahead of Abre() because the warning comes up inside the opening itself.
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  ModeloEstrategia& m = j.Abre();
  ASSERT_EQ(j.Titulos(), std::vector<std::string>{"Advertência"});
  EXPECT_EQ(j.roteiro.Mostrados()[0].texto, "Sem estudos para aplicar estratégia.");
  EXPECT_TRUE(m.cboCEst.itens.empty());
  EXPECT_FALSE(m.cboCEst.habilitado);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_FALSE(m.chkCEst[k].habilitado) << k;
    EXPECT_FALSE(m.chkVEst[k].habilitado) << k;
  }
  // A chart never given a strategy: no stop, no day trade, no costs, no
  // period, immediate trigger, bought, attenuator off.
  EXPECT_FALSE(m.chkStop.marcado);
  EXPECT_FALSE(m.chkDayTrade.marcado);
  EXPECT_FALSE(m.chkCorret.marcado);
  EXPECT_FALSE(m.chkData.marcado);
  EXPECT_EQ(m.optDisparo.selecionado, 0);
  EXPECT_EQ(m.optOper.selecionado, 0);
  EXPECT_FALSE(m.chkAtenue.marcado);
  // With nothing stored for the symbol the capital starts at ten thousand, shown with a point
  // between thousands.
  EXPECT_EQ(m.txtAplica.texto, "10.000");
  EXPECT_FALSE(m.IgnoraEventos);
}

// Both entries are on offer in both rounds, so the definition's flag alone decides which one is
// selected. That one flag serves the buy list and the sell list alike.
TEST(AberturaEstrategia, DidiELinhasDeTendenciaNaLista) {
  struct Caso {
    bool lt;                 // MCompVendLT in the definition
    const char* escolhido;
  } casos[] = {{false, "Didi Agulhada"}, {true, "Linha de Tendência"}};
  for (const Caso& c : casos) {
    Janela j;
    j.g.mnuDidi[0] = true;
    j.g.mnuLinhasTendencia = true;
    j.d.MCompVendLT = c.lt;
    // In these arrays the index is the study's position and the value its state: 1 ticked, 0 on
    // offer but not ticked, 2 taking no part. Here position 3, the price-pane list, is the one
    // ticked on both sides.
    j.d.MComp = {2, 2, 2, 1};
    j.d.MVend = {2, 2, 2, 1};
    ModeloEstrategia& m = j.Abre();
    EXPECT_EQ(m.cboCEst.itens, (std::vector<std::string>{"Didi Agulhada", "Linha de Tendência"}));
    EXPECT_EQ(m.cboCEst.Texto(), c.escolhido);
    EXPECT_EQ(m.cboVEst.Texto(), c.escolhido);
    EXPECT_TRUE(m.chkCEst[3].marcado);
    EXPECT_TRUE(m.chkVEst[3].marcado);
    EXPECT_TRUE(j.roteiro.Mostrados().empty());
  }
}

// The price-pane list holds the chart's custom price-pane study and the six
// studies that give their own signals, in that order, each only while it is
// on: the plain moving averages give no signal of their own and are never
// offered (a crossing of two averages is a custom study).
TEST(AberturaEstrategia, ListaDoPainelDePrecosSoOsEstudosQueSinalizam) {
  Janela j;
  // Index 1 is used here and index 0 in the test before: either of the two Didi switches puts the
  // study on the list.
  j.g.mnuDidi[1] = true;
  j.g.mnuLinhasTendencia = j.g.mnuTopoFundo = j.g.mnuParabolico = j.g.mnuHiLo = true;
  j.g.mnuAutoAnalise = true;
  j.g.ConfigAnal = "11111111";
  // The stored text is the study's name followed by its parameters in braces. The list shows what
  // comes before the brace, so this entry must read ": Cruzamento".
  GravaConfig(kAplicacao, "P2(3)", "1-1", ": Cruzamento{[9_21]}");
  ModeloEstrategia& m = j.Abre();
  const std::vector<std::string> todos{": Cruzamento",   "Didi Agulhada",  "Linha de Tendência", "Triângulo",
                                       "Topos e Fundos", "Parabólico SAR", "HiLo Activator"};
  EXPECT_EQ(m.cboCEst.itens, todos);
  EXPECT_EQ(m.cboVEst.itens, todos);
  // The figures of the automatic analysis off: no triangle; nothing on: the
  // window says there is nothing to apply.
  Janela sem;
  sem.g.mnuAutoAnalise = true;
  // Differs from the string above in the fifth character alone. That one zero is enough to take
  // the triangle off the list although mnuAutoAnalise is on.
  sem.g.ConfigAnal = "11110111";
  sem.g.mnuHiLo = true;
  // No reply is queued here: one study on the list is enough for the opening to go without the
  // warning.
  EXPECT_EQ(sem.Abre().cboCEst.itens, (std::vector<std::string>{"HiLo Activator"}));
  Janela nada;
  nada.roteiro.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_TRUE(nada.Abre().cboCEst.itens.empty());
  EXPECT_EQ(nada.Titulos(), std::vector<std::string>{"Advertência"});
}

TEST(AberturaEstrategia, PaineisDaoLegendasEPosicoes) {
  Janela j;
  j.g.cboGraf2 = 1;
  j.g.painelVisivel = {true, true, true};
  j.g.tagPainel = {"", "", "OBV"};
  // The number in P2(n) is the position the study's name is read for: 0 and 1 feed the boxes of
  // the first two panes, 3 the price-pane list.
  GravaConfig(kAplicacao, "P2(0)", "1-1", ": Cruzamento de Duas Medias Moveis Longas{[9_21]}");
  GravaConfig(kAplicacao, "P2(1)", "1-1", ": Curto{[3]}");
  ModeloEstrategia& m = j.Abre();
  // The caption is cut to 27 characters, here ": Cruzamento de Duas Medias", while the tooltip
  // keeps the full name. Code that needs to recognise a study must therefore read the tooltip, as
  // the trigger rule does.
  EXPECT_EQ(m.chkCEst[0].legenda, std::string(": Cruzamento de Duas Medias Moveis Longas").substr(0, 27));
  EXPECT_EQ(m.chkCEst[0].dica, ": Cruzamento de Duas Medias Moveis Longas");
  EXPECT_EQ(m.chkVEst[1].legenda, ": Curto");
  EXPECT_TRUE(m.chkCEst[1].habilitado);
  EXPECT_FALSE(m.chkCEst[2].habilitado) << "OBV takes no part";
  // A chart that never applied a strategy keeps only position 0 checked.
  EXPECT_TRUE(m.chkCEst[0].marcado);
  EXPECT_TRUE(m.chkVEst[0].marcado);
  EXPECT_FALSE(m.chkCEst[1].marcado);
}

// A pane study that the opening ticks before the definition's own boxes
// chooses a trigger on the way; the window still opens on the trigger the
// definition holds, whatever the custom study's position.
TEST(AberturaEstrategia, DisparoDaDefinicaoApesarDoPainel) {
  struct Caso {
    std::array<int, 4> mascara;  // the custom study's position: 1 there, 2 elsewhere
    bool novaBarra, novaBarraEntrada;
    // The two flags fold into one option: neither gives 0, novaBarra alone gives 1, both give 2.
    int opcao;
  } casos[] = {
      {{2, 2, 2, 1}, false, false, 0},
      {{2, 2, 2, 1}, true, true, 2},
      {{2, 1, 2, 2}, false, false, 0},
      {{2, 1, 2, 2}, true, false, 1},
  };
  for (const Caso& c : casos) {
    Janela j;
    j.g.cboGraf2 = 1;
    j.g.painelVisivel = {true, true, false};
    // Pane 0 holds a built-in study with a trigger of its own, pane 1 and the price pane hold
    // custom ones. The mask then selects which custom study the definition uses: position 3 in the
    // first two cases, position 1 in the others.
    j.g.tagPainel = {"IFR", "", ""};
    GravaConfig(kAplicacao, "P2(1)", "1-1", ": Medias{[9_21]}");
    GravaConfig(kAplicacao, "P2(3)", "1-1", ": Cruzamento{[9_21]}");
    j.d.MComp = j.d.MVend = c.mascara;
    j.d.AlarmeNewBar = c.novaBarra;
    j.d.AlarmeNewBarEntr = c.novaBarraEntrada;
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);  // the personal-study warning
    ModeloEstrategia& m = j.Abre();
    EXPECT_EQ(m.optDisparo.selecionado, c.opcao) << c.mascara[3];
    EXPECT_TRUE(m.fraDISPHabilitado) << "a custom study without a code is chosen by hand";
    // Reading the definition as well as the option guards against an opening that shows the right
    // trigger but has overwritten the flags on the way.
    EXPECT_EQ(m.Definicao().AlarmeNewBar, c.novaBarra);
    EXPECT_EQ(m.Definicao().AlarmeNewBarEntr, c.novaBarraEntrada);
  }
}

TEST(AberturaEstrategia, CapitalEQuantidadeGuardados) {
  // The two stored numbers fail differently. A capital that is not a number above zero ("0",
  // "abc", "-3", empty) is replaced by 10.000, while a bad quantity ("-5", "x", empty) leaves its
  // box blank rather than inventing a number of shares.
  struct Caso {
    const char* aplic;
    const char* lote;
    const char* mostraAplic;
    const char* mostraLote;
  } casos[] = {
      {"0", "300", "10.000", "300"},     {"abc", "1200", "10.000", "1.200"}, {"-3", "-5", "10.000", ""},
      {"25000", "x", "25.000", ""},      {"", "", "10.000", ""},
  };
  for (const Caso& c : casos) {
    Janela j;
    GravaConfig(kAplicacao, "LastAplic", "PETR4", c.aplic);
    GravaConfig(kAplicacao, "LastLote", "PETR4", c.lote);
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_EQ(m.txtAplica.texto, c.mostraAplic) << c.aplic;
    EXPECT_EQ(m.txtLote.texto, c.mostraLote) << c.lote;
  }
}

TEST(AberturaEstrategia, EnderecosRecusadosDaoOPrincipal) {
  // The refused forms are, in order: no point after the at-sign, two at-signs together, a point at
  // the end, a comma, two addresses joined by a semicolon, nothing at all, and a point right after
  // the at-sign. In these cases the box shows the chart's Log_Email instead.
  const std::pair<const char*, bool> casos[] = {
      {"semponto@exemplo", false}, {"a@@b.com", false},   {"a@b.com.", false}, {"a,b@c.com", false},
      {"a@b.com;c@d.com", false},  {"", false},           {"a@.b.com", false}, {"ana@corretora.com.br", true},
  };
  for (const auto& [endereco, fica] : casos) {
    Janela j;
    j.g.NumJanela = 3;
    // Address and message text are stored per window number and symbol, so NumJanela has to be set
    // before the opening for the keys to match.
    GravaConfig(kAplicacao, "CEmail-3", "CEmail-PETR4", endereco);
    GravaConfig(kAplicacao, "CEmail-3", "CEmailTXT-PETR4", "compra|agora");
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_EQ(m.txtCEmail.texto, fica ? std::string(endereco) : "eu@exemplo.com.br") << endereco;
    // The text is loaded whatever becomes of the address: a refused address does not take the
    // message down with it. The bar stands for a line break and is kept as stored.
    EXPECT_EQ(m.TextoCEmail, "compra|agora");
  }
}

TEST(AberturaEstrategia, StopsDaDefinicao) {
  {
    // No stop: the daily stops the record holds stay off.
    Janela j;
    j.d.booStopDiarioL = true;
    j.d.StopDiario1 = 3;
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_FALSE(m.chkSLGDiario[1].marcado);
    EXPECT_FALSE(m.chkSLGDiario[1].habilitado);
    EXPECT_FALSE(m.txtStopDiario1.habilitado);
  }
  {
    // Type 2 with neither gain nor loss comes back as type 1.
    Janela j;
    j.d.booStop = true;
    j.d.opStop = 2;
    // The half shown as "0,50" belongs to type 1, so falling back from type 2 must also enable
    // this box, not just move the option.
    j.d.Stop2 = 0.5;
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_EQ(m.optStop.selecionado, 1);
    EXPECT_EQ(m.txtStop2.texto, "0,50");
    EXPECT_TRUE(m.txtStop2.habilitado);
  }
  {
    Janela j;
    j.d.booStop = true;
    // Index 1 of the gain and loss boxes is the L side and Stop1 its value, index 0 the G side
    // with Stop0. A mix-up of the two would show 1,50 in the wrong box.
    j.d.booStopL = true;
    j.d.Stop1 = 1.5;
    j.d.opStop = 0;
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_TRUE(m.chkStop.marcado);
    EXPECT_EQ(m.optStop.selecionado, 0);
    EXPECT_TRUE(m.chkLG[1].marcado);
    EXPECT_EQ(m.txtStop1.texto, "1,50");
    EXPECT_EQ(m.optPR.selecionado, 0);
  }
}

TEST(AberturaEstrategia, DayTradeEPeriodo) {
  // Times are numbers read as hhmm. 0 and 9999 both select the last bar of the day, while 1431
  // selects the entry "até 14h30", whose stored number is one minute past the time it names.
  for (int h : {0, 9999, 1431}) {
    Janela j;
    j.g.periodo = "Intraday";
    j.d.filtros.booDayTrade = true;
    j.d.filtros.hDayTrade = h;
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    ModeloEstrategia& m = j.Abre();
    EXPECT_TRUE(m.chkDayTrade.marcado) << h;
    EXPECT_EQ(m.cboDT.Texto(), h == 1431 ? "Na última barra até 14h30" : "Na última barra do dia") << h;
    EXPECT_EQ(m.Definicao().filtros.hDayTrade, h) << "the opening keeps the time";
  }
  Janela j;
  j.d.booData = true;
  j.d.DataEst = "20230301";
  // All nines mean no end date, which is why the end box opens unticked although the field is not
  // empty.
  j.d.DataEstF = "99999999";
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  ModeloEstrategia& m = j.Abre();
  EXPECT_TRUE(m.chkData.marcado);
  EXPECT_FALSE(m.chkDataF.marcado);
  EXPECT_EQ(m.dtpData.amd, "20230301");
}

// ---------------------------------------------------------------------------
// The trigger default per study.

TEST(AjustaFlagDisparo, OpcaoPorEstudo) {
  struct Caso {
    const char* nome;       // position 0's study (its tooltip)
    const char* flag;       // EstPersFlag entry, nullptr none
    // With this preference on, nothing is chosen for the user: MACD, which gives option 1
    // elsewhere in the table, leaves the option at -1, the frame open and the tag empty, and shows
    // no warning.
    bool libera;            // LiberaFlag "on"
    int opcao;              // selected option afterwards
    // "A" marks a trigger chosen by the rule, which also locks the frame and shows the padlock
    // picture. "M" marks one left to the user, after a single warning.
    const char* tag;
    bool travado;
    int avisos;
  } casos[] = {
      {"HiLo Activator", nullptr, false, 0, "A", true, 0},
      {"Parabólico SAR", nullptr, false, 0, "A", true, 0},
      {". Direz Avara", nullptr, false, 0, "A", true, 0},
      {". Varelux Mega", nullptr, false, 0, "A", true, 0},
      {"Triângulo", nullptr, false, 2, "A", true, 0},
      {"MACD", nullptr, false, 1, "A", true, 0},
      {": Meu", "11", false, 2, "A", true, 0},
      {": Meu", "00", false, 0, "A", true, 0},
      {": Meu", nullptr, false, -1, "M", false, 1},
      {"MACD", nullptr, true, -1, "", false, 0},
  };
  for (const Caso& c : casos) {
    Janela j;
    // The flag is stored under the study's name without the leading colon and space, so ": Meu" is
    // looked up as "Meu". "11" gives option 2 and "00" option 0; with no entry the user has to
    // choose.
    if (c.flag) GravaConfig(kAplicacao, "EstPersFlag", "Meu", c.flag);
    if (c.libera) GravaConfig(kAplicacao, "Pref", "LiberaFlag", "on");
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.chkCEst[0].habilitado = m.chkVEst[0].habilitado = true;
    // The name is set in the tooltip of the buy box alone, and that is enough for the rule to tell
    // the study.
    m.chkCEst[0].dica = c.nome;
    m.chkCEst[0].marcado = m.chkVEst[0].marcado = true;
    for (int i = 0; i < c.avisos; ++i) j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    m.AjustaFlagDisparo();
    EXPECT_EQ(m.optDisparo.selecionado, c.opcao) << c.nome;
    EXPECT_EQ(m.lDISPTag, c.tag) << c.nome;
    EXPECT_EQ(m.fraDISPHabilitado, !c.travado) << c.nome;
    EXPECT_EQ(m.picCadVisivel, c.travado) << c.nome;
    EXPECT_EQ(static_cast<int>(j.roteiro.Mostrados().size()), c.avisos) << c.nome;
    // The rule must leave this flag down when it is done. It stays lowered whether the trigger was
    // chosen, left to the user or released by the preference.
    EXPECT_FALSE(m.IgnoraEventos);
    // A second run while the tag stays "M" warns no more.
    m.AjustaFlagDisparo();
    EXPECT_EQ(static_cast<int>(j.roteiro.Mostrados().size()), c.avisos) << c.nome;
  }
}

TEST(AjustaFlagDisparo, CombinacoesEListaVazia) {
  struct Caso {
    // The boxes carry no study name here, so what is tested is the combination itself: a buy and a
    // sell box ticked give option 1, in the same position or in different ones.
    std::array<bool, 2> compra, venda;  // positions 0 and 1
    int opcao;
  } casos[] = {
      {{true, true}, {false, true}, 1},
      {{true, false}, {false, true}, 1},
      {{true, false}, {false, false}, -1},  // no sell box: nothing chosen
  };
  for (const Caso& c : casos) {
    Janela j;
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    for (size_t k = 0; k < 2; ++k) {
      m.chkCEst[k].marcado = c.compra[k];
      m.chkVEst[k].marcado = c.venda[k];
    }
    m.AjustaFlagDisparo();
    EXPECT_EQ(m.optDisparo.selecionado, c.opcao);
    EXPECT_FALSE(m.fraDISPHabilitado);
    // An unscripted information box would show up in this list. The same option picked through
    // Seleciona may inform the user, but a choice made by the rule must stay silent.
    EXPECT_TRUE(j.roteiro.Mostrados().empty()) << "set from code: no information box";
  }
}

TEST(RegraDaLista, ParametrosDaPosicao3) {
  Janela j;
  j.g.AFs = 0.02;
  j.g.AFm = 0.2;
  j.g.SarSuave = 1;
  j.g.PMM = {0, 3, 8, 20};
  j.g.PMME = {0, 4, 9, 21};
  // Sevens appear in none of the settings above, so a value left alone can be told from one that
  // was rewritten.
  j.d.fVar4 = {7, 7, 7, 7};
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.cboCEst.itens = {"Parabólico SAR", "Didi Agulhada", ": Pessoal"};
  m.Seleciona(m.cboCEst, 2);
  // A custom study brings no parameters of its own, so the four numbers stay as they were.
  EXPECT_EQ(m.Definicao().fVar4, (std::array<double, 4>{7, 7, 7, 7}));
  EXPECT_FALSE(m.Definicao().MCompVendParab);
  m.Seleciona(m.cboCEst, 0);
  // The parabolic's factors are held in hundredths: 0.02 becomes 2 and 0.2 becomes 20. The
  // smoothing switch follows as 1 and the last place is zero.
  EXPECT_EQ(m.Definicao().fVar4, (std::array<double, 4>{2, 20, 1, 0}));
  EXPECT_TRUE(m.Definicao().MCompVendParab);
  m.Seleciona(m.cboCEst, 1);
  // Periods come from indexes 1 to 3 of the array, the unused index 0 being skipped, so {0, 4, 9,
  // 21} is stored as {4, 9, 21, 0}.
  EXPECT_EQ(m.Definicao().fVar4, (std::array<double, 4>{4, 9, 21, 0})) << "MMS 1 off: exponential periods";
  EXPECT_TRUE(m.Definicao().MCompVendDidi);
  EXPECT_FALSE(m.Definicao().MCompVendParab);
  // The sell list follows the buy list: one study serves both sides at this position, and only
  // cboCEst was touched.
  EXPECT_EQ(m.cboVEst.indice, 1);
}

TEST(RegraDoDisparo, InformacaoSoNoCliqueDoUsuario) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.Seleciona(m.optDisparo, 2);
  EXPECT_TRUE(m.Definicao().AlarmeNewBar);
  EXPECT_TRUE(m.Definicao().AlarmeNewBarEntr);
  ASSERT_EQ(j.roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(j.roteiro.Mostrados()[0].texto, "Esta ação é válida para os alarmes, e-mails,\r\nsetas de compra e venda e robô.");
  // No reply is queued for going back to 0. The explanation belongs to the new-bar option, so the
  // count of boxes must stay at one.
  m.Seleciona(m.optDisparo, 0);
  EXPECT_FALSE(m.Definicao().AlarmeNewBar);
  EXPECT_EQ(j.roteiro.Mostrados().size(), 1u);
}

TEST(Atenuador, CaixaAceitaDeMenos10A10) {
  // Both limits are taken. A value outside them is replaced by 0 rather than pulled back to the
  // limit, so "11" gives "0" and not "10".
  const std::pair<const char*, const char*> casos[] = {
      {"10", "10"}, {"-10", "-10"}, {"10,5", "0"}, {"11", "0"}, {"abc", "0"}, {"", "0"}};
  for (const auto& [texto, fica] : casos) {
    Janela j;
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.txtAtenue.texto = texto;
    m.txtAtenue_LostFocus();
    EXPECT_EQ(m.txtAtenue.texto, fica) << texto;
  }
}

// ---------------------------------------------------------------------------
// Stops.

TEST(Stops, LigarEscolherTipoEDesligar) {
  Janela j;
  // A type left in the record while the stop is off. Ticking the stop must not revive it: the
  // window starts from option 3, where the three value boxes are disabled and read zero.
  j.d.opStop = 1;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.Marca(m.chkStop, true);
  EXPECT_TRUE(m.Definicao().booStop);
  EXPECT_EQ(m.optStop.selecionado, 3);
  EXPECT_EQ(m.Definicao().opStop, 3);
  for (CaixaTexto* t : {&m.txtStop0, &m.txtStop1, &m.txtStop2}) {
    EXPECT_FALSE(t->habilitado);
    EXPECT_EQ(t->texto, "0,00");
  }
  // Type 0 is the one with separate gain and loss boxes, so it has to be chosen before the two
  // ticks below can mean anything.
  m.Seleciona(m.optStop, 0);
  m.Marca(m.chkLG[0], true);
  m.Marca(m.chkLG[1], true);
  struct Caso {
    const char* digitado;
    const char* mostra;
    double valor;
  } casos[] = {{"abc", "0,00", 0}, {"1234,5", "1.234,50", 1234.5}, {"-3", "-3,00", -3}, {"2,345", "2,35", 2.35}};
  // Leaving the box rewrites its text and stores the same rounded number. "2,345" shows 2,35 and
  // stores 2.35, not the third decimal; "1234,5" shows 1.234,50 and stores 1234.5; "abc" counts as
  // zero, and a negative number is kept.
  for (const Caso& c : casos) {
    m.txtStop0.texto = c.digitado;
    m.txtStop_LostFocus(0);
    EXPECT_EQ(m.txtStop0.texto, c.mostra) << c.digitado;
    EXPECT_DOUBLE_EQ(m.Definicao().Stop0, c.valor) << c.digitado;
  }
  m.txtStop1.texto = "2,00";
  m.txtStop_LostFocus(1);
  m.Marca(m.chkStop, false);
  EXPECT_FALSE(m.Definicao().booStop);
  EXPECT_FALSE(m.Definicao().booStopG);
  EXPECT_FALSE(m.Definicao().booStopL);
  // Switching the stop off clears the switches for gain and loss but leaves the typed value in the
  // definition.
  EXPECT_DOUBLE_EQ(m.Definicao().Stop1, 2);
  EXPECT_FALSE(m.chkStopBarras.habilitado);
  EXPECT_FALSE(m.chkOperDia.habilitado);
}

TEST(Stops, UnidadeLegendasEBarras) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  // With the operation moved off its bought position, option 0, the caption of type 1 names the
  // previous high. The unit chosen next supplies the "$" in front.
  m.Seleciona(m.optOper, 1);
  m.Seleciona(m.optPR, 0);
  m.Seleciona(m.optPR, 1);
  EXPECT_EQ(m.optStop.legendas[0], "$ fixo");
  EXPECT_EQ(m.optStop.legendas[1], "$ da máxima anterior");
  EXPECT_FALSE(m.Definicao().booStopPR) << "the unit reaches the field at its next writer";
  m.Marca(m.chkStop, true);
  // Ticking the stop is such a writer: the unit picked earlier, which was still missing from the
  // definition a line above, is now copied along with the stop.
  EXPECT_TRUE(m.Definicao().booStopPR);
  // Written straight into the definition to stand for a stored value. Ticking shows it and
  // unticking puts the list back to "1", yet the 5 survives, so ticking again does not lose the
  // user's number.
  m.Definicao().StopBarrasN = 5;
  m.Marca(m.chkStopBarras, true);
  EXPECT_EQ(m.cboStopBarras.Texto(), "5");
  m.Marca(m.chkStopBarras, false);
  EXPECT_EQ(m.cboStopBarras.Texto(), "1");
  EXPECT_EQ(m.Definicao().StopBarrasN, 5);
  // Zero bars is not a usable count. Ticking and then leaving the list turns it into 1, the least
  // the list offers here.
  m.Definicao().StopBarrasN = 0;
  m.Marca(m.chkStopBarras, true);
  m.cboStopBarras_LostFocus();
  EXPECT_EQ(m.Definicao().StopBarrasN, 1);
  // A disabled option changes nothing.
  m.Marca(m.chkStop, false);
  m.Seleciona(m.optStop, 1);
  // Still the 3 that ticking the stop had chosen: the options are disabled once the stop is off,
  // and Seleciona honours that as a real click would.
  EXPECT_EQ(m.Definicao().opStop, 3);
}

// ---------------------------------------------------------------------------
// Day trade and the daily exits.

TEST(DayTrade, PerguntasM1AM4) {
  // Both cases show a box with the same title but end differently. On a daily chart the tick is
  // undone and nothing is stored. On an intraday chart the box only informs: day trade stays on,
  // and list entry 0 is stored as 9999, the last bar of the day.
  struct Caso {
    const char* nome;
    bool intraday;
    std::vector<RespostaMsg> respostas;
    std::vector<std::string> titulos;
    bool dayTrade, stopDiarioL;
    int hDayTrade;
  } casos[] = {
      {"diário", false, {RespostaMsg::Ok}, {"Advertência"}, false, false, 0},
      {"intraday: M1", true, {RespostaMsg::Ok}, {"Advertência"}, true, false, 9999},
  };
  for (const Caso& c : casos) {
    Janela j;
    j.g.periodo = c.intraday ? "Intraday" : "Diário";
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    for (RespostaMsg r : c.respostas) j.roteiro.RespondeMensagem(r);
    m.cboDT.indice = 0;
    m.Marca(m.chkDayTrade, true);
    EXPECT_EQ(j.Titulos(), c.titulos) << c.nome;
    EXPECT_EQ(m.chkDayTrade.marcado, c.dayTrade) << c.nome;
    EXPECT_EQ(m.Definicao().filtros.booDayTrade, c.dayTrade) << c.nome;
    EXPECT_EQ(m.Definicao().filtros.hDayTrade, c.hDayTrade) << c.nome;
    EXPECT_EQ(m.cboDT.habilitado, c.dayTrade) << c.nome;
  }
}

TEST(DayTrade, StopDiarioPedeODayTrade) {
  // Intraday, Yes to M4: day trade on quietly, 9999, the daily stop on.
  {
    Janela j;
    j.g.periodo = "Intraday";
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    // The daily exits are disabled while the stop is off, so the stop is ticked first.
    m.Marca(m.chkStop, true);
    m.Seleciona(m.optPR, 0);
    // One reply is queued, for the question alone. If turning day trade on from here also showed
    // the notice a user's own tick brings, the list of titles would have two entries.
    j.roteiro.RespondeMensagem(RespostaMsg::Sim);
    m.Marca(m.chkSLGDiario[1], true);
    EXPECT_EQ(j.Titulos(), std::vector<std::string>{"Pergunta"});
    EXPECT_TRUE(m.chkDayTrade.marcado);
    EXPECT_TRUE(m.Definicao().filtros.booDayTrade);
    EXPECT_EQ(m.Definicao().filtros.hDayTrade, 9999);
    EXPECT_TRUE(m.Definicao().booStopDiarioL);
    EXPECT_FALSE(m.Definicao().booStopPR);
    EXPECT_TRUE(m.txtStopDiario1.habilitado);
    // Clearing day trade with a daily stop on: M3; No keeps it, Yes clears all.
    j.roteiro.RespondeMensagem(RespostaMsg::Nao);
    m.Marca(m.chkDayTrade, false);
    // The user's click had already cleared the box, so answering No has to put the tick back as
    // well as leave the definition alone.
    EXPECT_TRUE(m.chkDayTrade.marcado);
    EXPECT_TRUE(m.Definicao().filtros.booDayTrade);
    j.roteiro.RespondeMensagem(RespostaMsg::Sim);
    m.Marca(m.chkDayTrade, false);
    EXPECT_FALSE(m.chkSLGDiario[1].marcado);
    EXPECT_FALSE(m.Definicao().booStopDiarioL);
    EXPECT_FALSE(m.Definicao().filtros.booDayTrade);
    // With day trade off the time goes back to 0, so no 9999 is left over from the daily stop.
    EXPECT_EQ(m.Definicao().filtros.hDayTrade, 0);
    EXPECT_FALSE(m.txtStopDiario1.habilitado);
    // Checks that the two clears asked one question apiece: a box shown with no reply queued would
    // be noted by the script.
    EXPECT_FALSE(j.roteiro.HouveInesperado());
  }
  // Intraday, No to M4: the box stays ticked, the exit stays off.
  {
    Janela j;
    j.g.periodo = "Intraday";
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.Marca(m.chkStop, true);
    j.roteiro.RespondeMensagem(RespostaMsg::Nao);
    m.Marca(m.chkSLGDiario[1], true);
    EXPECT_TRUE(m.chkSLGDiario[1].marcado);
    // The box and the definition part ways here: the tick remains on the screen but the exit is
    // not in force, which is why both are read.
    EXPECT_FALSE(m.Definicao().booStopDiarioL);
    EXPECT_FALSE(m.txtStopDiario1.habilitado);
  }
  // Not intraday, Yes to M4: M2 once, then nothing is switched on and M3 is
  // not asked.
  for (Caixa ModeloEstrategia::*caixa : {&ModeloEstrategia::chkOperDia}) {
    Janela j;
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.Marca(m.chkStop, true);
    // Replies are used in the order queued: Yes to the question about day trade, then Ok to the
    // warning that the chart is not intraday.
    j.roteiro.RespondeMensagem(RespostaMsg::Sim);
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    m.Marca(m.*caixa, true);
    EXPECT_EQ(j.Titulos(), (std::vector<std::string>{"Pergunta", "Advertência"}));
    EXPECT_EQ(j.roteiro.Mostrados()[1].texto, "Esta opção só é válida em gráficos Intraday.");
    EXPECT_FALSE((m.*caixa).marcado);
    EXPECT_FALSE(m.Definicao().filtros.booDayTrade);
    EXPECT_FALSE(m.Definicao().filtros.OperDia);
    EXPECT_FALSE(m.chkDayTrade.marcado);
    EXPECT_FALSE(j.roteiro.HouveInesperado());
  }
}

// ---------------------------------------------------------------------------
// Costs and dates.

TEST(CustosEPeriodo, CaixasEDatas) {
  // A fixed clock, since the default start date is counted back from today and would otherwise
  // move with the day the test runs. 15 March 2024 less 180 days is 17 September 2023, which falls
  // between the two dates set below, so no limit interferes.
  RelogioFixo relogio(DataHora{2024, 3, 15, 10, 0, 0, 0});
  Janela j;
  j.d.CorretF = 12.5;
  j.d.CorretP = 0.25;
  ModeloEstrategia m(j.d, j.g, j.roteiro, relogio);
  m.DataIni = "02/01/23";
  m.DataFinal = "28/12/23";
  m.Marca(m.chkCorret, true);
  EXPECT_EQ(m.txtFixo.texto, "12,50");
  // The percentage is shown with three decimals, the fixed cost with two.
  EXPECT_EQ(m.txtPercent.texto, "0,250");
  m.Marca(m.chkCorret, false);
  EXPECT_EQ(m.txtFixo.texto, "0,00");
  // Unticking blanks the boxes to zero but keeps the stored cost, so ticking again can bring 12,50
  // back.
  EXPECT_DOUBLE_EQ(m.Definicao().CorretF, 12.5);
  m.Marca(m.chkData, true);
  EXPECT_EQ(m.Definicao().DataEst, "20230917") << "180 days before today";
  m.Marca(m.chkDataF, true);
  // The end date starts at the chart's last bar, 28/12/23, and goes back to all nines when its box
  // is cleared. The start date's own switch is not affected by that.
  EXPECT_EQ(m.Definicao().DataEstF, "20231228");
  m.Marca(m.chkDataF, false);
  EXPECT_EQ(m.Definicao().DataEstF, "99999999");
  EXPECT_TRUE(m.Definicao().booData);
  m.Marca(m.chkData, false);
  EXPECT_FALSE(m.Definicao().booData) << "start unchecked with end unchecked";
  // Clamps: before the first bar (with the warning by the zoom), after the last.
  struct Caso {
    int dias;
    std::string periodo;
    const char* escolhido;
    const char* fica;
    int avisos;
  } casos[] = {{750, "Diário", "20220101", "20230102", 1},
               {749, "Diário", "20220101", "20230102", 1},
               {749, "Intraday", "20220101", "20230102", 0},
               {749, "Diário", "20240101", "20231228", 0}};
  // A start before the first bar moves to 20230102 and one after the last bar to 20231228. Just
  // the first of these warns, and not on an intraday chart. The wording turns on 750 visible bars:
  // at 750 the chart has no older data to offer, at 749 the user is told to zoom out.
  for (const Caso& c : casos) {
    Janela k;
    k.g.diasVisiveis = c.dias;
    k.g.periodo = c.periodo;
    ModeloEstrategia n(k.d, k.g, k.roteiro, k.relogio);
    n.DataIni = "02/01/23";
    n.DataFinal = "28/12/23";
    // Ticking sets a default start date of its own. No reply is queued yet, and the final count of
    // boxes includes this step, so it must pass without a message.
    n.Marca(n.chkData, true);
    for (int i = 0; i < c.avisos; ++i) k.roteiro.RespondeMensagem(RespostaMsg::Ok);
    n.dtpData.amd = c.escolhido;
    n.dtpData_Change();
    EXPECT_EQ(n.Definicao().DataEst, c.fica) << c.escolhido;
    ASSERT_EQ(static_cast<int>(k.roteiro.Mostrados().size()), c.avisos);
    if (c.avisos) {
      EXPECT_EQ(k.roteiro.Mostrados()[0].texto,
                c.dias >= 750 ? "Data inicial menor que a data mais antiga do gráfico."
                              : "Data inicial menor que a data mais antiga carregada,\r\nvolte o ZOOM para mais de 750 "
                                "barras no gráfico e\r\ntente novamente.\r\n\r\nNo momento utilizando data inicial em "
                                "02/01/23.");
    }
  }
}

// ---------------------------------------------------------------------------
// Capital, quantity, factor.

TEST(Capital, ChecagemEGuarda) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  GravaConfig(kAplicacao, "LastAplic", "PETR4", "5000");
  m.txtAplica.texto = "abc";
  m.txtAplica_LostFocus();
  EXPECT_EQ(m.txtAplica.texto, "10.000");
  // The box falls back to the default but the refused text is not stored, so the earlier 5000 is
  // still there for the next opening.
  EXPECT_EQ(LeConfig(kAplicacao, "LastAplic", "PETR4"), "5000");
  m.txtAplica.texto = "12345,6";
  m.txtAplica_LostFocus();
  EXPECT_EQ(m.txtAplica.texto, "12.346");
  // Rounded to whole money, 12345,6 becoming 12346, and stored without the point that the box
  // shows, so it can be read back as a plain number.
  EXPECT_EQ(LeConfig(kAplicacao, "LastAplic", "PETR4"), "12346");
}

TEST(Quantidade, AjusteAoLoteMinimo) {
  struct Caso {
    const char* simbolo;
    int loteMin;
    const char* digitado;
    const char* fica;
    bool aviso;
  } casos[] = {
      {"PETR4", 100, "250", "200", true}, {"PETR4", 100, "350", "400", true}, {"PETR4", 100, "150", "200", true},
      {"PETR4", 100, "50", "100", true},  {"PETR4", 100, "1000", "1000", false}, {"PETR4", 100, "", "100", true},
      {"DOLJ24", 5, "12", "10", true},    {"DOLJ24", 5, "13", "15", true},     {"IBOV", 100, "7", "7", false},
  };
  // The quantity goes to the nearest multiple of the lot, and a half goes to the even multiple:
  // 150 is 1.5 lots and gives 200, 250 is 2.5 and also gives 200, 350 is 3.5 and gives 400. For a
  // lot of 5, 12 gives 10 and 13 gives 15. The result is at least one lot, so 50 and an empty box
  // give 100. IBOV is left as typed.
  for (const Caso& c : casos) {
    Janela j;
    j.g.simbolo = c.simbolo;
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.LoteMin = c.loteMin;
    m.txtLote.texto = c.digitado;
    if (c.aviso) j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    m.txtLote_LostFocus();
    EXPECT_EQ(m.txtLote.texto, c.fica) << c.simbolo << " " << c.digitado;
    EXPECT_EQ(m.Definicao().LoteMeu, std::stoi(c.fica));
    // The adjusted quantity is what gets stored, under the symbol, not the one typed.
    EXPECT_EQ(LeConfig(kAplicacao, "LastLote", c.simbolo), c.fica);
    ASSERT_EQ(j.roteiro.Mostrados().size(), c.aviso ? 1u : 0u) << c.digitado;
    if (c.aviso) {
      EXPECT_EQ(j.roteiro.Mostrados()[0].texto, std::string("Lote ajustado para: ") + c.fica);
    }
  }
}

TEST(Quantidade, FatorELoteDoTitulo) {
  struct Caso {
    const char* titulo;
    double fator;
    int lote;
  } casos[] = {{"WINJ24 (BMF)", 0.2, 1},       {"DOLJ24 (BMF)", 50, 5},   {"FRCJ24 (BMF)", 0.5, 10},
               {"XYZJ24 (BMF)", 1, 1},         {"WINJ24 (bmf)", 1, 100},  {"PETR4F (FRACIONARIO)", 1, 1},
               {"PETR4 - PETROBRAS", 1, 100},  {"IBOV - IBOVESPA", 1, 100}};
  // The marker in the title decides first, and its case matters: "(BMF)" makes a contract and
  // "(bmf)" does not, which leaves the ordinary factor 1 and lot 100. A contract with unlisted
  // first letters gets 1 and 1, and the fractional market trades single shares.
  for (const Caso& c : casos) {
    double fator = 0;
    int lote = 0;
    FatorELoteDoTitulo(c.titulo, fator, lote);
    EXPECT_DOUBLE_EQ(fator, c.fator) << c.titulo;
    EXPECT_EQ(lote, c.lote) << c.titulo;
  }
  Janela j;
  j.g.titulo = "WINJ24 (BMF)";
  j.g.simbolo = "WINJ24";
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  // The activation, not the constructor, works out the factor and lot from the title and fills the
  // labels, so the checks below need this call.
  m.Ativa();
  EXPECT_EQ(m.lblFator, "Fator: 0,2");
  EXPECT_EQ(m.lblLote, "Lote Min: 1");
  EXPECT_FALSE(m.chkLote.marcado) << "never checked for a futures contract";
  EXPECT_EQ(m.txtLote.texto, "1");
}

// Another symbol of a list search trades the quantity and factor the window
// opened on it would: worked by hand, and the same as the window's own road
// (opened on the symbol, its quantity box validated).
TEST(Quantidade, LoteEFatorDeOutroSimboloDaLista) {
  struct Caso {
    const char* simbolo;
    const char* titulo;
    const char* guardado;  // LastLote of the symbol
    bool padroniza;        // the preference LoteBovespa empty
    long lote;
    double fator;
  } casos[] = {
      {"WINFUT", "WINFUT (BMF) - MINI INDICE", "", true, 1, 0.2},
      {"WINFUT", "WINFUT (BMF) - MINI INDICE", "3", true, 3, 0.2},
      {"DOLFUT", "DOLFUT (BMF) - DOLAR", "7", false, 5, 50},
      {"DOLFUT", "DOLFUT (BMF) - DOLAR", "0", false, 5, 50},
      {"PETR4", "PETR4 - PETROBRAS PN", "300", true, 0, 1},
      {"PETR4", "PETR4 - PETROBRAS PN", "300", false, 300, 1},
      {"PETR4", "PETR4 - PETROBRAS PN", "250", false, 200, 1},
      {"PETR4", "PETR4 - PETROBRAS PN", "", false, 100, 1},
      {"PETR4", "PETR4 - PETROBRAS PN", "1", false, 100, 1},
      {"PETR4F", "PETR4F (FRACIONARIO)", "37", false, 37, 1},
  };
  // The stored quantity goes through the same rounding as the box. For DOLFUT, 7 is 1.4 lots of 5
  // and gives 5, and 0 is raised to one lot. When padroniza is on, PETR4 gives 0 whatever was
  // stored, while the contracts keep a quantity of their own.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.titulo) + " / " + c.guardado + (c.padroniza ? " / padroniza" : ""));
    const LoteEFator lf = LoteEFatorDoSimbolo(c.titulo, c.simbolo, c.guardado, c.padroniza);
    EXPECT_EQ(lf.lote, c.lote);
    EXPECT_DOUBLE_EQ(lf.fator, c.fator);

    Janela j;
    j.g.simbolo = c.simbolo;
    j.g.titulo = c.titulo;
    j.d.LoteMeu = 0;  // the chart never given a quantity of its own
    j.roteiro.RespondeMensagem(RespostaMsg::Ok);  // "Sem estudos para aplicar estratégia."
    // An empty case writes nothing, so the window meets an absent key rather than a key with empty
    // text.
    if (*c.guardado) GravaConfig(kAplicacao, "LastLote", c.simbolo, c.guardado);
    GravaConfig(kAplicacao, kSecaoPref, "LoteBovespa", c.padroniza ? "" : "1");
    ModeloEstrategia& m = j.Abre();
    m.MudaW = true;
    m.Ativa();
    // The definition receives the quantity when the box is left, so this follows the opening and
    // the activation, which put the text and the lot in place.
    m.txtLote_LostFocus();
    EXPECT_EQ(m.Definicao().LoteMeu, c.lote) << "the window opened on the symbol";
    EXPECT_DOUBLE_EQ(m.FatorAtivo, c.fator) << "the window opened on the symbol";
  }
}

// ---------------------------------------------------------------------------
// Entry filters.

TEST(Filtros, TextosDoOk) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.MarcaItem(m.lstSemana, 0, true);
  m.MarcaItem(m.lstSemana, 4, true);
  m.MarcaItem(m.lstHrF, 0, true);
  m.MarcaItem(m.lstHrF, 8, true);
  m.MarcaItem(m.lstMinuto, 0, true);
  m.MarcaItem(m.lstMinuto, 59, true);
  m.MarcaItem(m.lstDia, 0, true);
  m.MarcaItem(m.lstDia, 30, true);
  for (int f = 0; f < 5; ++f) m.cmdOK_Filtro(f);
  // Items become text by their offset: weekday position plus 2, hour position plus 9, day position
  // plus 1, and the minute as it is. Thus position 8 of the hours gives "17". Hours, minutes and
  // days have two digits, and a dash follows every value, the last one too.
  EXPECT_EQ(m.Definicao().filtros.SemanasFiltradas, "2-6-");
  EXPECT_EQ(m.Definicao().filtros.HorasFiltradas, "09-17-");
  EXPECT_EQ(m.Definicao().filtros.MinutosFiltradas, "00-59-");
  EXPECT_EQ(m.Definicao().filtros.DiasFiltradas, "01-31-");
  EXPECT_EQ(m.Definicao().filtros.HoraMinsFiltradas, "");
  // An empty text leaves its filter off. Index 3 is the hour-and-minute list, in which nothing was
  // added.
  EXPECT_EQ(m.filtroAtivo, (std::array<bool, 5>{true, true, true, false, true}));
}

TEST(Filtros, IncluirHoraEMinuto) {
  struct Caso {
    const char* texto;
    const char* titulo;  // nullptr: taken
  } casos[] = {{"1205", nullptr},          {"930", nullptr},         {"0900", nullptr},
               {"1759", nullptr},          {"0975", nullptr},        {"0859", "Erro de Formato"},
               {"1800", "Erro de Formato"}, {"9h30", "Erro de Formato"}, {"-900", "Erro de Formato"},
               {"", "Erro de Formato"},     {"0930", "Erro - Valor já existe"}};
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  // One model serves the whole table, because the last case depends on an earlier one: "930" was
  // stored as "0930", so typing "0930" is a duplicate. The hours taken run from 0900 to 1759, both
  // included.
  for (const Caso& c : casos) {
    // Empties the script between cases, so the titles read below belong to the current text alone.
    j.roteiro.Limpa();
    if (c.titulo) j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    m.txtHoraMin.texto = c.texto;
    m.cmdHoraMin_Click();
    EXPECT_EQ(j.Titulos(), c.titulo ? std::vector<std::string>{c.titulo} : std::vector<std::string>{}) << c.texto;
  }
  EXPECT_EQ(j.roteiro.Mostrados()[0].texto,
            "A Hora e Minuto escolhidos (0930) já estão selecionados, escolha outro valor.");
  // Kept in ascending order, although 1205 was typed first, and with three-digit times padded to
  // four.
  EXPECT_EQ(m.lstHoraMin.itens, (std::vector<std::string>{"0900", "0930", "0975", "1205", "1759"}));
  m.MarcaItem(m.lstHoraMin, 2, false);  // unticking deletes
  m.cmdOK_Filtro(3);
  EXPECT_EQ(m.Definicao().filtros.HoraMinsFiltradas, "0900-0930-1205-1759-");
  // The activation refills the list from the field alone.
  m.lstHoraMin.itens.push_back("1111");
  m.lstHoraMin.marcados.push_back(true);
  m.Ativa();
  // The stray "1111" is gone: the definition is the source and the list a view of it, so an
  // activation discards what OK has not stored.
  EXPECT_EQ(m.lstHoraMin.itens, (std::vector<std::string>{"0900", "0930", "1205", "1759"}));
}

TEST(Filtros, LimparTudo) {
  for (const char* escopo : {"ALL", "lstHrF"}) {
    Janela j;
    j.d.filtros.HorasFiltradas = "09-13-";
    j.d.filtros.SemanasFiltradas = "2-";
    j.d.filtros.HoraMinsFiltradas = "0930-";
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.Ativa();
    // The texts are decoded back to positions: hour 09 is item 0 and hour 13 is item 4.
    EXPECT_TRUE(m.lstHrF.marcados[0] && m.lstHrF.marcados[4]);
    // The scope names the list whose menu was opened. "ALL" empties the filters of the other lists
    // too; a list's name clears that list and leaves the weekday and hour-and-minute filters
    // alone.
    m.escopoLimpar = escopo;
    m.mnuLT_Click();
    const bool tudo = std::string(escopo) == "ALL";
    EXPECT_EQ(m.Definicao().filtros.HorasFiltradas, "");
    EXPECT_EQ(m.Definicao().filtros.SemanasFiltradas, tudo ? "" : "2-");
    EXPECT_EQ(m.lstHoraMin.itens.empty(), tudo);
    EXPECT_FALSE(m.filtroAtivo[2]);
    EXPECT_EQ(m.filtroAtivo[1], !tudo);
  }
}

// ---------------------------------------------------------------------------
// Apply.

TEST(Aplicacao, CompletaADefinicao) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.chkCEst[0].habilitado = m.chkVEst[0].habilitado = true;
  m.chkCEst[0].marcado = true;
  m.chkCEst[1].habilitado = true;
  m.chkCEst[1].marcado = true;
  m.chkVEst[1].habilitado = true;
  m.MarcaItem(m.lstSemana, 1, true);  // pending tick, no OK: apply takes it
  ASSERT_TRUE(m.CompletaDefinicao());
  const DefinicaoEstrategia& d = m.Definicao();
  // Ticked gives 1, enabled but unticked 0, disabled 2. Positions 2 and 3 were not enabled, so
  // they are 2 on both sides and drop out of the combination.
  EXPECT_EQ(d.MComp, (std::array<int, 4>{1, 1, 2, 2}));
  EXPECT_EQ(d.MVend, (std::array<int, 4>{0, 0, 2, 2}));
  // The counts of ticked studies per side, two to buy and none to sell. The zeros and twos of the
  // arrays are not added up.
  EXPECT_EQ(d.MCompX, 2);
  EXPECT_EQ(d.MVendX, 0);
  // The value for an attenuator that is off. It lies outside the -10 to 10 the box accepts, so it
  // cannot be confused with one a user typed.
  EXPECT_DOUBLE_EQ(d.Atenue, -20);
  // Applying with day trade off writes 1 as the time, unlike the 0 left by unticking the box.
  EXPECT_EQ(d.filtros.hDayTrade, 1);
  EXPECT_EQ(d.filtros.SemanasFiltradas, "3-");
  EXPECT_TRUE(d.Strat);
  EXPECT_FALSE(d.RbtOK) << "no robot name";
  // Applying marks the close as coming from the window itself, which PodeFechar() needs when the
  // robot runs from the advanced screen.
  EXPECT_TRUE(m.FechaPelaJanela);
}

// The flat reading closes only for one buy and one sell study ticked in the
// same slot.
TEST(Aplicacao, SaidaNaNeutraSoComOMesmoEstudoNosDoisLados) {
  struct Caso {
    const char* nome;
    std::array<bool, 4> compra, venda;
    bool SaiCV;
  } casos[] = {
      {"compra e venda no mesmo estudo", {true, false, false, false}, {true, false, false, false}, true},
      {"compra e venda em estudos diferentes", {true, false, false, false}, {false, true, false, false}, false},
      {"dois estudos de compra e um de venda", {true, true, false, false}, {true, false, false, false}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Janela j;
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    // Both positions are enabled on both sides, so an unticked box is a study left out by choice
    // and not one missing from the chart.
    for (size_t e = 0; e < 2; ++e) {
      m.chkCEst[e].habilitado = m.chkVEst[e].habilitado = true;
      m.chkCEst[e].marcado = k.compra[e];
      m.chkVEst[e].marcado = k.venda[e];
    }
    ASSERT_TRUE(m.CompletaDefinicao());
    EXPECT_EQ(m.Definicao().SaiCV, k.SaiCV);
  }
}

TEST(Aplicacao, AlarmeDesligadoDesligaRoboEDirecoes) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.Marca(m.chkAlarme, true);
  m.Marca(m.chkCV[0], true);
  m.Marca(m.chkCV[1], true);
  // Raised by hand: the tick on the robot switch lowers it again, as the next check shows. In the
  // router test the flag is down and the same tick brings up a message box, for which no reply is
  // scripted here.
  m.IgnoraEventos = true;
  m.Marca(m.chkOrd, true);
  EXPECT_FALSE(m.IgnoraEventos);
  // While the robot switch is on neither direction can be unticked.
  m.Marca(m.chkCV[1], false);
  EXPECT_TRUE(m.chkCV[1].marcado);
  EXPECT_TRUE(m.Definicao().AlarmeV);
  m.Marca(m.chkAlarme, false);
  EXPECT_FALSE(m.chkOrd.marcado);
  EXPECT_FALSE(m.chkOrd.habilitado);
  EXPECT_FALSE(m.chkCV[0].marcado || m.chkCV[1].marcado);
  EXPECT_FALSE(m.Definicao().Alarme || m.Definicao().AlarmeC || m.Definicao().AlarmeV);
  // The model does not stop the robot itself; it leaves the order in Pedidos() for the caller to
  // carry out.
  EXPECT_TRUE(m.Pedidos().desligaRobo) << "the robot leaves the chart at once";
}

// ---------------------------------------------------------------------------
// Placement and e-mail addresses.

TEST(Posicionamento, CentroEMonitor) {
  struct Caso {
    int janela;
    RetanguloEstrategia grafico, monitor;
    long esquerda, topo;
  } casos[] = {
      {1, {0, 0, 1000, 800}, {0, 0, 100, 100}, 300, 200},        // window 1: centred, no monitor step
      {2, {0, 0, 1000, 800}, {0, 0, 1000, 500}, 300, 100},       // bottom past the height: moved up
      {2, {0, 0, 1000, 300}, {0, 50, 1000, 300}, 300, 50},       // then the top is the monitor's top
      {2, {-500, 0, 400, 800}, {0, 0, 2000, 2000}, 0, 200},      // left of the monitor: moved right
      {2, {1800, 0, 1000, 800}, {0, 0, 2000, 2000}, 2100, 200},  // past the right edge: stays
  };
  // The fields are left, top, width and height, for a window of 400 by 400. Case 1: (1000 - 400) /
  // 2 = 300 and (800 - 400) / 2 = 200. Case 2: 200 + 400 passes 500, so the top becomes 100. Case
  // 3: centring gives -50, above the monitor, so the top ends at 50. Case 5: 1800 + 300 = 2100 is
  // left past the right edge.
  for (const Caso& c : casos) {
    const RetanguloEstrategia r = PosicionaJanela(c.grafico, 400, 400, c.janela, c.monitor);
    EXPECT_EQ(r.esquerda, c.esquerda);
    EXPECT_EQ(r.topo, c.topo);
  }
}

TEST(EnderecoEmail, ChecagemDaCaixa) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.txtCEmail.texto = "  Joã o@Exemplo.COM ";
  m.txtEmail_LostFocus(true);
  // Spaces go, inside the address as well as around it, the accent is dropped and the letters are
  // lowered before the check is made.
  EXPECT_EQ(m.txtCEmail.texto, "joao@exemplo.com");
  EXPECT_EQ(m.txtCEmail.tag, "");
  m.txtCEmail.texto = "a@b@c.com";
  m.txtEmail_LostFocus(true);
  EXPECT_EQ(m.txtCEmail.tag, "") << "two apart at-signs pass";
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.txtVEmail.texto = "x@y.com.";
  m.txtEmail_LostFocus(false);
  // The tag marks the address as refused while the text stays for the user to correct. The
  // argument picks the side, true for buying and false for selling, and the title names it.
  EXPECT_EQ(m.txtVEmail.tag, "1");
  EXPECT_EQ(j.Titulos(), std::vector<std::string>{"E-mail inválido - Venda"});
  m.txtCEmail.texto = "";
  m.txtEmail_LostFocus(true);
  // An emptied box is filled with the chart's own address and raises no error, so no reply is
  // queued.
  EXPECT_EQ(m.txtCEmail.texto, "eu@exemplo.com.br");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(EmailDeTeste, EditorELinhaDoEnvio) {
  Janela j;
  j.g.simbolo = "PETR4";
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.txtCEmail.texto = "ana@corretora.com.br";
  m.TextoCEmail = "Compra em PETR4|stop, 2%";
  m.cmdTexto_Click(true);
  ASSERT_TRUE(m.fraEmailVisivel);
  EXPECT_EQ(m.txtEmailTXT, "Compra em PETR4\r\nstop, 2%");
  // The text has 25 characters: 15 in the first line, 2 for the line break and 8 in "stop, 2%".
  // The break counts as two here although it is stored as a single bar.
  EXPECT_EQ(m.CaracteresRestantes(), 250 - 25);
  m.txtEmailTXT = std::string(250, 'x');
  EXPECT_EQ(m.CaracteresRestantes(), 0);
  m.txtEmailTXT = "Atenção\r\nagora";
  m.cmdEmailOK_Click();
  EXPECT_FALSE(m.fraEmailVisivel);
  // OK turns the line break back into a bar and drops the accents, the reverse of what opening the
  // editor did.
  EXPECT_EQ(m.TextoCEmail, "Atencao|agora");
  // The other side's button closes an open editor without storing.
  m.cmdTexto_Click(false);
  EXPECT_TRUE(m.fraEmailVisivel);
  m.cmdTexto_Click(true);
  EXPECT_FALSE(m.fraEmailVisivel);
  m.TextoCEmail = "Sinal de compra, veja";
  // The fields are separated by commas and the text comes last, so the comma inside it does not
  // shift the others. Its spaces are sent as non-breaking spaces, the bytes C2 A0. The literal is
  // split so that the letters after them are not read as part of the hexadecimal escape.
  EXPECT_EQ(m.LinhaTesteEmail(true, "TOKEN9"),
            "TOKEN9,ana@corretora.com.br,TC,PETR4,TESTE,Sinal\xC2\xA0" "de\xC2\xA0" "compra,\xC2\xA0veja");
  // A side whose text was never stored sends an empty last field; a bad
  // address sends nothing.
  m.txtVEmail.texto = "bia@exemplo.com";
  EXPECT_EQ(m.LinhaTesteEmail(false, "T"), "T,bia@exemplo.com,TV,PETR4,TESTE,");
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.txtVEmail.texto = "bia@exemplo";
  EXPECT_FALSE(m.LinhaTesteEmail(false, "T").has_value());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// No router runs in the test's process namespace under its exact name.
TEST(Robo, SemRoteadorAvisaEPedeAbrir) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  // The robot switch and its settings button open up once the alarm is on, so the alarm comes
  // first.
  m.Marca(m.chkAlarme, true);
  EXPECT_TRUE(m.chkOrd.habilitado);
  EXPECT_TRUE(m.cmdConfigHabilitado);
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.Marca(m.chkOrd, true);
  ASSERT_EQ(j.Titulos(), std::vector<std::string>{"Informação"});
  EXPECT_EQ(j.roteiro.Mostrados()[0].texto,
            "O roteador de ordens será aberto agora.\r\n\r\nFaça o login e informe a Assinatura Digital\r\ndentro da "
            "Boleta.");
  EXPECT_TRUE(m.Pedidos().abreRoteador);
  EXPECT_TRUE(m.chkOrd.marcado) << "the switch stays ticked";
  // Unticking: the chart's robot goes off at once.
  m.Marca(m.chkOrd, false);
  EXPECT_TRUE(m.Pedidos().desligaRobo);
  EXPECT_FALSE(m.Definicao().RbtOK);
  // A rental link keeps the robot switch disabled.
  Janela k;
  k.g.AluguelAtivo = true;
  ModeloEstrategia n(k.d, k.g, k.roteiro, k.relogio);
  // The same tick that enabled the switch for the first model: the chart's rental flag alone makes
  // the difference.
  n.Marca(n.chkAlarme, true);
  EXPECT_FALSE(n.chkOrd.habilitado);
}

TEST(Robo, FechamentoComRoboNaTelaAvancada) {
  Janela j;
  j.d.RbtZQOP = true;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  EXPECT_FALSE(m.PodeFechar());
  // With the robot on the advanced screen, closing is refused unless it was asked for through the
  // window, which is what this flag says.
  m.FechaPelaJanela = true;
  EXPECT_TRUE(m.PodeFechar());
  j.d.RbtZQOP = false;
  j.d.RbtOK = true;
  // A second model is built so that the changed definition is taken from the start, with
  // FechaPelaJanela back at its initial value.
  ModeloEstrategia n(j.d, j.g, j.roteiro, j.relogio);
  EXPECT_TRUE(n.PodeFechar());
  EXPECT_FALSE(n.DevolveControles()) << "a running robot keeps the chart's symbol and period locked";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Stands in for the source of contract lists. It answers with the same text whatever code is asked
// for and notes the codes, so a test can check both what was requested and that nothing was.
class FonteFixa : public FonteContratos {
 public:
  explicit FonteFixa(std::string resposta) : resposta_(std::move(resposta)) {}
  std::string Pagina(const std::string& codigo) override {
    pedidos.push_back(codigo);
    return resposta_;
  }
  std::vector<std::string> pedidos;

 private:
  std::string resposta_;
};

TEST(ContratosMLP, ListaQuantidadeEArquivo) {
  struct Caso {
    const char* simbolo;
    const char* titulo;
    const char* periodo;
    std::string resposta;
    const char* pedido;  // "" none
    std::vector<std::string> lista;
    const char* arquivo;
    const char* lote;
    int erros;
  } casos[] = {
      {"WINJ24", "WINJ24 (BMF)", "Intraday", "WINJ24\r\nWINM24\r\n", "WIN", {"WINJ24", "WINM24"}, "WINJ24\r\n", "5", 0},
      {"WINFUT", "WINFUT (BMF)", "Diário", "", "", {"WINFUT"}, "WINFUT", "5", 0},
      {"DOLJ24", "DOLJ24 (BMF)", "Diário", "", "DOL", {"DOLJ24"}, "DOLJ24", "20", 1},
      {"DOLJ24", "DOLJ24 (BMF)", "Diário", "WINJ24\r\n", "DOL", {"DOLJ24"}, "DOLJ24", "20", 1},
      {"PETR4", "PETR4 - PETROBRAS", "Diário", "", "", {"PETR4"}, "PETR4", "100", 0},
  };
  // A contract asks for the page of its first three letters, "WIN" for WINJ24; a FUT symbol or a
  // share asks for nothing. An empty page, or one with contracts of another family, counts as an
  // error and the chart's symbol is used. A downloaded list is written with a line break after
  // each contract, the lone symbol without one, and WINM24 is listed but not written because it
  // was unticked.
  for (const Caso& c : casos) {
    Janela j;
    j.g.simbolo = c.simbolo;
    j.g.titulo = c.titulo;
    j.g.periodo = c.periodo;
    // A contract unticked earlier stays unticked wherever it is listed.
    GravaConfig(kAplicacao, "ListaContratos", "WINM24", "1");
    // Declared before the model, which is given its address, so that it is destroyed after it.
    FonteFixa fonte(c.resposta);
    ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
    m.DefineFonteContratos(&fonte);
    double fator = 0;
    FatorELoteDoTitulo(c.titulo, fator, m.LoteMin);  // as the activation leaves it
    for (int i = 0; i < c.erros; ++i) j.roteiro.RespondeMensagem(RespostaMsg::Ok);
    m.Marca(m.chkMLP, true);
    EXPECT_TRUE(m.fraDMAVisivel);
    EXPECT_TRUE(m.chkBuscarHMax.marcado);
    EXPECT_EQ(fonte.pedidos, std::string(c.pedido).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.pedido})
        << c.simbolo;
    std::vector<std::string> lista;
    for (const ContratoMLP& x : m.lvwMLP) lista.push_back(x.codigo);
    EXPECT_EQ(lista, c.lista) << c.simbolo;
    EXPECT_EQ(teste::LeArquivo(m.ArquivoContratos()), c.arquivo) << c.simbolo;
    EXPECT_EQ(m.txtLote.texto, c.lote) << c.simbolo;
    ASSERT_EQ(static_cast<int>(j.roteiro.Mostrados().size()), c.erros) << c.simbolo;
    if (c.erros) {
      EXPECT_EQ(j.roteiro.Mostrados()[0].texto,
                "Erro ao carregar lista, usando ativo do gráfico.\r\n\r\nTente novamente em alguns instantes.");
    }
    m.Marca(m.chkMLP, false);
    EXPECT_FALSE(m.fraDMAVisivel);
  }
}

TEST(ContratosMLP, MarcarEDesmarcar) {
  Janela j;
  j.g.simbolo = "WINJ24";
  j.g.titulo = "WINJ24 (BMF)";
  FonteFixa fonte("WINJ24\r\nWINM24\r\nWINQ24\r\n");
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.DefineFonteContratos(&fonte);
  m.Marca(m.chkMLP, true);
  m.lvwMLP_ItemCheck(1, false);
  // What is stored is the unticking: "1" for a contract left out, nothing for one in use. A
  // contract seen for the first time is therefore ticked.
  EXPECT_EQ(LeConfig(kAplicacao, "ListaContratos", "WINM24"), "1");
  EXPECT_EQ(teste::LeArquivo(m.ArquivoContratos()), "WINJ24\r\nWINQ24\r\n");
  m.mnuM_Click(1);
  // With the whole list unticked the file holds a single space rather than nothing.
  EXPECT_EQ(teste::LeArquivo(m.ArquivoContratos()), " ");
  m.mnuM_Click(0);
  EXPECT_EQ(teste::LeArquivo(m.ArquivoContratos()), "WINJ24\r\nWINM24\r\nWINQ24\r\n");
  // Ticking them all must also clear the stored mark, or WINM24 would come back unticked at the
  // next listing.
  EXPECT_EQ(LeConfig(kAplicacao, "ListaContratos", "WINM24"), "");
  // Switching tabs unticks the box and closes the frame.
  m.lblForm_Click(2);
  EXPECT_FALSE(m.chkMLP.marcado);
  EXPECT_FALSE(m.fraDMAVisivel);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SomDoAlarme, EscolhaGuardadaPorJanela) {
  Janela j;
  j.g.NumJanela = 2;
  // The chosen path is tested for presence, so the file has to exist; "nao_existe.wav" below does
  // not, and the question is put again.
  teste::GravaArquivo(j.pasta.Arquivo("alarme.mp3"), "x");
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.chkCEst[0].legenda = ". Varelux Plus";
  j.roteiro.RespondeMensagem(RespostaMsg::Ok);                 // the Varelux notice
  j.roteiro.RespondeArquivo(j.pasta.Arquivo("nao_existe.wav"));  // asked again
  j.roteiro.RespondeArquivo(j.pasta.Arquivo("alarme.mp3"));
  m.cmdProc_Click(1);
  EXPECT_EQ(j.Titulos().front(), "Informação: Varelux");
  EXPECT_EQ(m.txtSom[1].texto, j.pasta.Arquivo("alarme.mp3"));
  // The key joins the window number and the side, "2-" and then 11 for index 1 or 01 for index 0,
  // so two windows can keep different sounds.
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "2-SomEstrat11"), j.pasta.Arquivo("alarme.mp3"));
  EXPECT_FALSE(j.roteiro.HouveInesperado());
  // An address is taken without a presence test; cancelling keeps the choice.
  m.chkCEst[0].legenda = "Estudo";
  // The capitals are deliberate: an address is recognised whatever the case of its prefix and is
  // stored as given.
  j.roteiro.RespondeArquivo("HTTP://exemplo.com/som.wav");
  m.cmdProc_Click(0);
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "2-SomEstrat01"), "HTTP://exemplo.com/som.wav");
  // An empty path is how the file box reports a cancel.
  j.roteiro.RespondeArquivo("");
  m.cmdProc_Click(0);
  EXPECT_EQ(m.txtSom[0].texto, "HTTP://exemplo.com/som.wav");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(Quantidade, LoteGrandeChegaAoRelatorio) {
  Janela j;
  ModeloEstrategia m(j.d, j.g, j.roteiro, j.relogio);
  m.LoteMin = 100;
  m.txtLote.texto = "50000";
  m.txtLote_LostFocus();
  // 50000 is above 32767, the most a signed 16-bit number holds, so a narrower type on the way to
  // the definition would show here. It is 500 lots of 100, so no notice is due.
  EXPECT_EQ(m.Definicao().LoteMeu, 50000);
  EXPECT_EQ(LeConfig(kAplicacao, "LastLote", "PETR4"), "50000");
}

}  // namespace
}  // namespace qv
