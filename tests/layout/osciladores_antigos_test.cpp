/*
 * Checks how the oscillator switches of older layouts turn into the study texts of the four
 * panels. Each case goes through the full content reader, with a version that decides whether the
 * conversion runs. A switch names its panel in its Tag, and its periods and levels come from
 * separate keys. Once converted, only the panel text is written back.
 */
#include "layout/conteudo_layout.h"
#include "layout/osciladores_antigos.h"

#include "common/base64.h"
#include "common/embaralha.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string A0 = "\xC2\xA0";

std::array<std::string, 4> Paineis(std::string_view versao, const ItensLayout& extra) {
  std::string corpo = A0 + "cboAlta.ListIndex=1" + A0 + "cboBaixa.ListIndex=1" + A0;
  for (const auto& [k, v] : extra) corpo += k + v + A0;
  const LeituraConteudo r = LeConteudoLayout(Embaralha(versao) + A0 + CodificaBase64(corpo));
  EXPECT_TRUE(r.conteudo);
  // A refused layout gives four empty panels, after the failed expectation has been noted, so the
  // remaining cases still run.
  return r.conteudo ? r.conteudo->estudos.estudoP2 : std::array<std::string, 4>{};
}

TEST(OsciladoresAntigos, ConvertidosEmTextosDePainel) {
  struct Caso {
    const char* nome;
    ItensLayout chaves;
    std::array<std::string, 4> paineis;
  };
  // The text has seven slots: periods first, then the panel's SV and SC in the fifth and sixth.
  // IFR at 14 in panel 0 with SV(0)=30 and SC(0)=70 gives 14_0_0_0_30_70_0. A period whose key is
  // absent leaves its slot empty instead of 0, as in "_26_9" without MM1.
  const Caso casos[] = {
      {"momento no painel 1",
       {{"mnuOsc(3).Checked=", "True"}, {"mnuOsc(3).Tag=", "1"}, {"Mom=", "10"}},
       {"", "Momento{[10_0_0_0_0_0_0]}", "", ""}},
      {"MACD e histograma no mesmo painel",
       {{"mnuMACD.Checked=", "True"}, {"mnuHisto.Checked=", "True"}, {"mnuMACD.Tag=", "1"}, {"mnuHisto.Tag=", "1"},
        {"MM1=", "12"}, {"MM2=", "26"}, {"MMS=", "9"}},
       {"", "M_ACD e Histograma M_ACD{[12_26_9_0_0_0_0]}", "", ""}},
      {"MACD e histograma em painéis diferentes, MM1 ausente",
       {{"mnuMACD.Checked=", "True"}, {"mnuHisto.Checked=", "True"}, {"mnuMACD.Tag=", "0"}, {"mnuHisto.Tag=", "2"},
        {"MM2=", "26"}, {"MMS=", "9"}},
       {"MACD{[_26_9_0_0_0_0]}", "", "Histograma MACD{[_26_9_0_0_0_0]}", ""}},
      {"IFR e CCI com os níveis do seu painel",
       {{"mnuOsc(2).Checked=", "True"}, {"mnuOsc(2).Tag=", "0"}, {"IFR=", "14"}, {"SV(0)=", "30"}, {"SC(0)=", "70"},
        {"mnuOsc(10).Checked=", "True"}, {"mnuOsc(10).Tag=", "1"}, {"CCI=", "20"}, {"SV(1)=", "-100"},
        {"SC(1)=", "100"}},
       {"Índice de Força Relativa - IFR{[14_0_0_0_30_70_0]}", "Commodity Channel Index (CCI){[20_0_0_0_-100_100_0]}", "",
        ""}},
      {"Trix substitui o momento no painel 2",
       {{"mnuOsc(3).Checked=", "True"}, {"mnuOsc(3).Tag=", "2"}, {"Mom=", "10"}, {"mnuTrix.Checked=", "True"},
        {"mnuTrix.Tag=", "2"}, {"Trix=", "9"}},
       {"", "", "Trix{[9_0_0_0_0_0_0]}", ""}},
      {"Didi sempre com 3, 8 e 20; 'true' minúsculo desligado",
       {{"mnuOsc(7).Checked=", "True"}, {"mnuOsc(7).Tag=", "0"}, {"mnuOsc(2).Checked=", "true"},
        {"mnuOsc(2).Tag=", "1"}},
       {"Oscilador Didi{[3_8_20_0_0_0_0]}", "", "", ""}},
      {"painel que não é número: ignorado",
       {{"mnuDMI.Checked=", "True"}, {"mnuDMI.Tag=", "../x"}, {"DMI=", "14"}},
       {"", "", "", ""}},
      {"chave de painel presente prevalece",
       {{"mnuDMI.Checked=", "True"}, {"mnuDMI.Tag=", "0"}, {"DMI=", "14"}, {"Estudo-P2(0)=", "Trix{[9_0_0_0_0_0_0]}"}},
       {"Trix{[9_0_0_0_0_0_0]}", "", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Paineis("V3.0.00", c.chaves), c.paineis);
  }
  // "V3.1.00" converts nothing.
  EXPECT_EQ(Paineis("V3.1.00", casos[0].chaves), (std::array<std::string, 4>{}));
}

TEST(OsciladoresAntigos, NuncaReescritos) {
  // SV(1) is present for the momento's panel, yet the expected text keeps 0 in the level slots, as
  // this oscillator takes no levels.
  std::string corpo = A0 + "cboAlta.ListIndex=1" + A0 + "cboBaixa.ListIndex=1" + A0 + "mnuOsc(3).Checked=True" + A0 +
                      "mnuOsc(3).Tag=1" + A0 + "Mom=10" + A0 + "SV(1)=20" + A0 + "Strat=False" + A0;
  const LeituraConteudo r = LeConteudoLayout(Embaralha("V2.1.60") + A0 + CodificaBase64(corpo));
  ASSERT_TRUE(r.conteudo);
  // The old oscillator keys are not kept with the other groups' items; "Strat=" is, which shows
  // that the list still works.
  EXPECT_EQ(r.conteudo->anteriores, (ItensLayout{{"Strat=", "False"}}));
  const auto relido = LeLayout(EscreveConteudoLayout(*r.conteudo));
  ASSERT_TRUE(relido.layout);
  const LeitorLayout l(*relido.layout);
  EXPECT_FALSE(l.Tem("Mom="));
  EXPECT_EQ(l.Texto("Estudo-P2(1)="), "Momento{[10_0_0_0_0_0_0]}");
}

}  // namespace
}  // namespace qv
