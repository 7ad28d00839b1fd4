/*
 * Checks the whole layout text, from envelope to typed content, in both directions. Some tests
 * write a filled content and read it back; the others wrap hand-made items in an envelope of a
 * chosen version and look at what the reader makes of them. The reader either yields a content or
 * a refusal that names the key at fault. The hand-made layouts need the two colour keys, cboAlta
 * and cboBaixa, since a layout without them is refused before anything else can be tested.
 */
#include "layout/conteudo_layout.h"

#include "common/base64.h"
#include "common/embaralha.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The no-break space in UTF-8, two bytes long. It parts the version from the body and the items
// from each other.
const std::string A0 = "\xC2\xA0";

// The version is scrambled on its own and the body is Base64, with a separator before the first
// item and after each one. Items go in exactly as given, in order and with duplicates, so a test
// can hold keys and values that the writer would not produce.
std::string Envelope(std::string_view versao, const ItensLayout& itens) {
  std::string corpo = A0;
  for (const auto& [k, v] : itens) corpo += k + v + A0;
  return Embaralha(versao) + A0 + CodificaBase64(corpo);
}

ConteudoLayout Exemplo() {
  ConteudoLayout c;
  // The accented value makes the round trip cover text outside ASCII.
  c.anteriores = {{"CorretF=", "0,5"}, {"Strat=", "False"}, {"RbtNome=", "robô 1"}};
  MediasLayout& md = c.medias;
  md.mnuFundoPreto = true;
  md.mnuCiclo = true;
  md.PMM[2] = 21;
  md.PMME[10] = 200;
  md.CicloMMe[2] = 3;
  md.UltMMS[5] = 101.25;
  md.Envelopes = 5;
  md.Maximo = 110000.5;
  md.Fator = 0.001234;
  EstudosLayout& e = c.estudos;
  e.mnuBBand = true;
  e.mnuMA[1] = e.mnuMA[10] = true;
  e.mnuME[2] = true;
  e.mnuEnvMM[1] = true;
  e.mnuHiLo = true;
  e.LTend2 = 72.5;
  e.AFs = 0.02;
  e.AFm = 0.2;
  e.SarSuave = 1;
  e.mnuMMVol = true;
  e.TagMMVol = "21";
  e.estudoP2 = {"IFR{[14_0_0_0_30_70_]}", ": Meu Estudo{[1_2_3_4_0_0_x]}", "", ""};
  SimboloLayout& s = c.simbolo;
  s.ticker = "PETR4";
  s.dias = "150";
  s.optGraf = 1;
  s.cboAlta = 3;
  s.cboBaixa = 5;
  s.cboPeriodo = 3;
  s.cboIntra = "15";
  // Position 0 of each object list is the filler "_", so that an index equals the number in the
  // key: dlin[2] is written as "DLin(2)=".
  s.objetos.txto = {"_", "00DIÁ.1|2|255|Olá|x"};
  s.objetos.dlin = {"_", "00DIÁ.reta#8421504", "00DIÁ.H100_#255"};
  s.objetos.dfibo = {"_", "00DIÁ.fibo"};
  // One entry for each object above: one text, two lines and one fibo make four, the number
  // expected later under both "UltN=" and "RetasI=".
  s.objetos.ult = {"_", "Linh0001", "Text0001", "Linh0002", "Fibo0001"};
  s.Co = 51;
  s.Cf = 200;
  s.Dias = 150;
  c.estudosPers = {{"Estudo_Pers_Nome_1=", "Meu Estudo"}, {"Estudo_Pers_1=", "QUJD\r\n"}};
  // The same study as in estudosPers, as a pair of name and copy. The reader fills both from the
  // one set of keys, so the two must agree or the round trip could not compare equal.
  c.embutidos = {{"Meu Estudo", "QUJD\r\n"}};
  return c;
}

TEST(ConteudoLayout, IdaEVolta) {
  const ConteudoLayout c = Exemplo();
  const std::string texto = EscreveConteudoLayout(c);
  const LeituraConteudo lido = LeConteudoLayout(texto);
  ASSERT_TRUE(lido.conteudo) << lido.recusa.chave;
  EXPECT_EQ(*lido.conteudo, c);
  EXPECT_EQ(EscreveConteudoLayout(*lido.conteudo), texto) << "rewritten byte for byte";
}

TEST(ConteudoLayout, ChavesComoOFormatoAsNomeia) {
  // Only the envelope is opened here, and the keys are looked up as plain text. A key misspelled
  // alike in writer and reader would pass the round trip but fails here.
  const ResultadoLeituraLayout r = LeLayout(EscreveConteudoLayout(Exemplo()));
  ASSERT_TRUE(r.layout);
  const LeitorLayout l(*r.layout);
  EXPECT_EQ(l.Texto("PMMb="), "21");
  EXPECT_EQ(l.Texto("PMME10="), "200");
  EXPECT_EQ(l.Texto("CicloMMeB="), "3");
  // UltMMS[5] goes under "MSA5=", a key that does not follow the field's name.
  EXPECT_EQ(l.Texto("MSA5="), "101,25");
  EXPECT_EQ(l.Texto("Fator="), "0,001234");
  EXPECT_EQ(l.Texto("mnuMM.Checked="), "True");
  EXPECT_EQ(l.Texto("mnuMMb.Checked="), "False") << "element 2 takes a lower-case b";
  EXPECT_EQ(l.Texto("mnuMM10.Checked="), "True");
  EXPECT_EQ(l.Texto("mnuMMEb.Checked="), "True");
  EXPECT_EQ(l.Texto("LTend2="), "72,5");
  EXPECT_EQ(l.Texto("txtTicker.Text="), "PETR4");
  EXPECT_EQ(l.Texto("optGraf(1).value="), "True");
  EXPECT_EQ(l.Texto("Txt="), "1");
  EXPECT_EQ(l.Texto("UltN="), "4");
  EXPECT_EQ(l.Texto("RetasI="), "4");
  EXPECT_EQ(l.Texto("DLin(2)="), "00DIÁ.H100_#255");
  EXPECT_EQ(l.Texto("Estudo-P2(1)="), ": Meu Estudo{[1_2_3_4_0_0_x]}");
  EXPECT_EQ(l.Texto("Estudo-P2(3)="), "");
  // The groups stand in the writer's order.
  const auto pos = [&](std::string_view k) {
    for (size_t i = 0; i < r.layout->itens.size(); ++i)
      if (r.layout->itens[i].first == k) return i;
    return r.layout->itens.size();
  };
  EXPECT_LT(pos("RbtNome="), pos("mnuFundoPreto.Checked="));
  EXPECT_LT(pos("Per="), pos("mnuResumo.Checked="));
  EXPECT_LT(pos("Estudo-P2(3)="), pos("txtTicker.Text="));
  EXPECT_LT(pos("chkLog="), pos("Txt="));
  EXPECT_LT(pos("mnuBolClick="), pos("Txto(1)="));
  EXPECT_LT(pos("RetasI="), pos("Co="));
  EXPECT_LT(pos("MinConta="), pos("Estudo_Pers_Nome_1="));
}

TEST(ConteudoLayout, ValoresRecusadosDizemAChave) {
  const ItensLayout base = {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "2"}};
  struct Caso {
    ItensLayout extra;
    std::string chave;  // empty: accepted
  };
  // Most cases sit just outside what is taken: "cboPeriodo.ListIndex=" refuses 4 while the example
  // above uses 3, and 32768 is one more than a signed 16-bit number holds. Others are numbers too
  // large for their type, such as 1E+999 for a double, or text that is no number or switch at all.
  const Caso casos[] = {
      {{}, ""},
      {{{"cboAlta.ListIndex=", "0"}}, "cboAlta.ListIndex="},
      {{{"cboBaixa.ListIndex=", "21"}}, "cboBaixa.ListIndex="},
      {{{"cboPeriodo.ListIndex=", "4"}}, "cboPeriodo.ListIndex="},
      {{{"cboGraf2.ListIndex=", "9"}}, "cboGraf2.ListIndex="},
      {{{"chkLog=", "3"}}, "chkLog="},
      {{{"Txt=", "-1"}}, "Txt="},
      {{{"Txt=", "32768"}}, "Txt="},
      {{{"Linha=", ""}}, "Linha="},
      {{{"mnuBBand.Checked=", "talvez"}}, "mnuBBand.Checked="},
      {{{"AFs=", "1E+999"}}, "AFs="},
      {{{"Co=", "99999999999999999999"}}, "Co="},
      {{{"LTend2=", "1,2,3"}}, "LTend2="},
      {{{"PMMb=", "40000"}}, "PMMb="},
      {{{"mnuCiclo.Checked=", ""}}, "mnuCiclo.Checked="},
  };
  for (const Caso& c : casos) {
    ItensLayout itens = c.extra;  // first occurrence wins over the base
    itens.insert(itens.end(), base.begin(), base.end());
    SCOPED_TRACE(c.chave);
    const LeituraConteudo r = LeConteudoLayout(Envelope("V3.3.00", itens));
    EXPECT_EQ(r.conteudo.has_value(), c.chave.empty());
    if (!c.chave.empty()) {
      // The whole refusal is compared, reason and key, so a layout refused because of some other
      // item does not pass for the right one.
      EXPECT_EQ(r.recusa, (RecusaLayout{MotivoRecusa::ValorInvalido, c.chave}));
    }
  }
  // Without colour keys no item is named: the layout is refused.
  EXPECT_FALSE(LeConteudoLayout(Envelope("V3.3.00", {})).conteudo);
}

TEST(ConteudoLayout, SimboloESarSuave) {
  struct Caso {
    const char* sar;
    int esperado;
  };
  // Only "1" gives 1. Any other value tried, and an absent key, falls back to 2 without refusing
  // the layout; nullptr stands for the absent key.
  for (const Caso& c : {Caso{"1", 1}, Caso{"2", 2}, Caso{"0", 2}, Caso{"7", 2}, Caso{nullptr, 2}}) {
    ItensLayout itens = {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}};
    if (c.sar) itens.emplace_back("SarSuave=", c.sar);
    const auto r = LeConteudoLayout(Envelope("V3.3.00", itens));
    ASSERT_TRUE(r.conteudo);
    EXPECT_EQ(r.conteudo->estudos.SarSuave, c.esperado) << (c.sar ? c.sar : "absent");
  }
  struct Sim {
    const char* tag;
    const char* simbolo;
  };
  // The symbol comes from the Tag, not from the "x" in the Text. It is put in upper case, loses
  // its spaces even inside (" VA LE3 " gives VALE3), and some index names are exchanged for
  // others, as SP500 for .INX.
  for (const Sim& s : {Sim{"petr4", "PETR4"}, Sim{"SP500", ".INX"}, Sim{"NASDAQ", ".IXIC"}, Sim{"DJI", ".DJI"},
                       Sim{" VA LE3 ", "VALE3"}}) {
    const auto r = LeConteudoLayout(Envelope(
        "V3.0.00", {{"txtTicker.Text=", "x"}, {"txtTicker.Tag=", s.tag}, {"cboAlta.ListIndex=", "1"},
                    {"cboBaixa.ListIndex=", "1"}}));
    ASSERT_TRUE(r.conteudo);
    EXPECT_EQ(r.conteudo->simbolo.ticker, s.simbolo);
  }
}

TEST(ConteudoLayout, FundoECiclo) {
  // An empty background value leaves the background alone; an absent delay
  // switch clears it.
  const ItensLayout cores = {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}};
  ItensLayout vazio = cores;
  vazio.emplace_back("mnuFundoPreto.Checked=", "");
  const auto a = LeConteudoLayout(Envelope("V3.3.00", vazio));
  ASSERT_TRUE(a.conteudo);
  // No value is different from false here: the optional keeps "leave it as it is" apart from
  // "switch it off".
  EXPECT_FALSE(a.conteudo->medias.mnuFundoPreto.has_value());
  EXPECT_FALSE(a.conteudo->medias.mnuCiclo);
  ItensLayout preto = cores;
  preto.emplace_back("mnuFundoPreto.Checked=", "true");
  preto.emplace_back("PMMB=", "99");  // the upper-case B is another key
  const auto b = LeConteudoLayout(Envelope("V3.3.00", preto));
  ASSERT_TRUE(b.conteudo);
  EXPECT_EQ(b.conteudo->medias.mnuFundoPreto, std::optional<bool>(true));
  EXPECT_EQ(b.conteudo->medias.PMM[2], 0);
}

TEST(ConteudoLayout, ObjetosDaVersaoAtual) {
  // Three text positions with an empty second one: the third moves up.
  const auto r = LeConteudoLayout(Envelope(
      "V3.3.00", {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}, {"Txt=", "3"}, {"UltN=", "2"},
                  {"Txto(1)=", "00DIÁ.1@a|2|255|t1"}, {"Txto(2)=", ""}, {"Txto(3)=", "00DIÁ.3@a|2|0|t3"},
                  {"Txto(4)=", "fora"},
                  {"Ult(1)=", "Text0001"}, {"Ult(2)=", "Text0003"}, {"RetasI=", "9"}}));
  ASSERT_TRUE(r.conteudo);
  const ObjetosLayout& o = r.conteudo->simbolo.objetos;
  // "Txt=" gives 3 positions, so Txto(4) is not read. The list keeps its filler plus three places:
  // t3 moves from 3 to 2 and position 3 is left empty.
  EXPECT_EQ(o.txto, (std::vector<std::string>{"_", "00DIÁ.1@a|2|255|t1", "00DIÁ.3@a|2|0|t3", ""}));
  EXPECT_EQ(o.ult, (std::vector<std::string>{"_", "Text0001", "Text0003"}));
  // Without "Linha=" there are no lines. The 9 under "RetasI=" does not count for this version,
  // where each list has its own count.
  EXPECT_EQ(o.dlin, std::vector<std::string>{"_"});
}

// A text is shown in its colour: a text record without a colour number
// refuses the layout. A bare "<x>P" item takes the layout's log-scale mark.
TEST(ConteudoLayout, RegistrosDeObjetosConferidos) {
  struct Caso {
    const char* texto;
    bool aceito;
  };
  // The third field, between bars, is the colour. "16711680,0" still counts as a number, while a
  // word, an empty field or a record that ends at the colour is refused.
  const Caso casos[] = {
      {"00DIÁ.1@a|2|255|ok", true},  {"00DIÁ.1@a|2|16711680,0|ok", true}, {"00DIÁ.1@a|2|azul|x", false},
      {"00DIÁ.1@a|2||x", false},     {"00DIÁ.1@a|2|255", false},            {"sem campos", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto r = LeConteudoLayout(Envelope("V3.3.00", {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"},
                                                         {"Txt=", "1"}, {"Txto(1)=", c.texto}}));
    EXPECT_EQ(r.conteudo.has_value(), c.aceito);
    if (!c.aceito) {
      EXPECT_EQ(r.recusa.chave, "Txto(1)=");
    }
  }
  for (const char* log : {"0", "1"}) {
    const auto r = LeConteudoLayout(Envelope(
        "V3.3.00", {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}, {"chkLog=", log}, {"Linha=", "3"},
                    {"Fibo=", "1"}, {"DLin(1)=", "xP"}, {"DLin(2)=", "0PP"}, {"DLin(3)=", "Pz"}, {"DFibo(1)=", "1P"}}));
    ASSERT_TRUE(r.conteudo);
    const ObjetosLayout& o = r.conteudo->simbolo.objetos;
    // Only an item of exactly one character and "P" is changed: with chkLog at 0, "xP" becomes
    // "0P" and the fibo's "1P" becomes "0P" too, while "0PP" and "Pz" stay as they are.
    EXPECT_EQ(o.dlin, (std::vector<std::string>{"_", std::string(log) + "P", "0PP", "Pz"}));
    EXPECT_EQ(o.dfibo, (std::vector<std::string>{"_", std::string(log) + "P"}));
  }
}

TEST(ConteudoLayout, ObjetosDasVersoesAntigas) {
  // The same line at positions 2 and 5: the second goes with its creation
  // entry, and the creation list ends with one free position.
  ItensLayout itens = {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}, {"RetasI=", "5"}};
  const char* linhas[] = {"l1", "dup", "l3", "l4", "dup"};
  for (int i = 1; i <= 5; ++i) {
    itens.emplace_back("DLin(" + std::to_string(i) + ")=", linhas[i - 1]);
    itens.emplace_back("Ult(" + std::to_string(i) + ")=", "Linh000" + std::to_string(i));
  }
  itens.emplace_back("Txto(1)=", "00DIÁ.1@a|2|255|t");
  const auto r = LeConteudoLayout(Envelope("V2.1.94", itens));
  ASSERT_TRUE(r.conteudo);
  const ObjetosLayout& o = r.conteudo->simbolo.objetos;
  // Position 5 repeats "dup" from position 2, so it is emptied but keeps its place. "Linh0005",
  // which names that line, leaves the creation list in the same way.
  EXPECT_EQ(o.dlin, (std::vector<std::string>{"_", "l1", "dup", "l3", "l4", ""}));
  EXPECT_EQ(o.ult, (std::vector<std::string>{"_", "Linh0001", "Linh0002", "Linh0003", "Linh0004", ""}));
  EXPECT_EQ(o.txto, (std::vector<std::string>{"_", "00DIÁ.1@a|2|255|t"}));

  // More than a chart holds in one list.
  ItensLayout muitos = {{"cboAlta.ListIndex=", "1"}, {"cboBaixa.ListIndex=", "1"}, {"RetasI=", "1001"}};
  for (int i = 1; i <= 1001; ++i) muitos.emplace_back("Txto(" + std::to_string(i) + ")=", "t" + std::to_string(i));
  const auto m = LeConteudoLayout(Envelope("V3.1.00", muitos));
  EXPECT_FALSE(m.conteudo);
  // The key named is the 1001st text, the first one beyond a thousand.
  EXPECT_EQ(m.recusa.chave, "Txto(1001)=");
}

TEST(ConteudoLayout, ChavesDeOutrosGruposGuardadas) {
  const auto r = LeConteudoLayout(Envelope(
      "V3.1.00", {{"CorretF=", "1,5"}, {"RbtOK=", "True"}, {"cboAlta.ListIndex=", "1"}, {"CorretF=", "9"}, {"cboBaixa.ListIndex=", "1"},
                  {"Estudo_Pers_Nome_1=", "X"}, {"Txto(1)=", "ignorado sem RetasI"}}));
  ASSERT_TRUE(r.conteudo);
  EXPECT_EQ(r.versao, "V3.1.00");
  // Of the two "CorretF=" items the first is kept, and "RbtOK=" is stored as False although the
  // layout says True.
  EXPECT_EQ(r.conteudo->anteriores, (ItensLayout{{"CorretF=", "1,5"}, {"RbtOK=", "False"}}))
      << "a robot is never switched on by a layout";
  EXPECT_EQ(r.conteudo->estudosPers, (ItensLayout{{"Estudo_Pers_Nome_1=", "X"}}));
  // With no "RetasI=" the count is zero, so the text at position 1 is passed over and only the
  // filler remains.
  EXPECT_EQ(r.conteudo->simbolo.objetos.txto, std::vector<std::string>{"_"});
}

}  // namespace
}  // namespace qv
