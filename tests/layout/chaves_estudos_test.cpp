// The study group of the layout text: every field written under its key, in
// the group's order and in its written form, and read back to the same
// value.
#include "layout/chaves_estudos.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Every field away from its default, each switch of an array on its own,
// so a field written under another's key or left out shows.
EstudosLayout TodosOsCampos() {
  EstudosLayout g;
  g.mnuResumo = true;
  g.mnuBBand = true;
  // Index 1 has the bare key, 2 to 4 take the letters b to d, and from 5 on the number itself is
  // the suffix, so these four show up as mnuMM, mnuMMc, mnuMM5 and mnuMM10.
  g.mnuMA[1] = g.mnuMA[3] = g.mnuMA[5] = g.mnuMA[10] = true;
  g.mnuME[2] = g.mnuME[4] = g.mnuME[9] = true;
  g.mnuEnvMM[1] = true;
  g.mnuCanal = true;
  g.mnuPivot = true;
  g.mnuCandle = true;
  g.mnuGAP = true;
  g.mnuAuto = true;
  g.AAnal = 3;
  g.Facil = true;
  g.ConfigAnal = "1_0_1";
  g.TopFund = 7;
  g.mnuTopoFundo = true;
  g.mnuLiTend = true;
  g.LTend1 = 12;
  g.LTend2 = 72.5;
  g.LTend3 = -4;
  g.mnuParabolico = true;
  g.AFs = 0.02;
  g.AFm = 0.2;
  g.SarSuave = 1;
  g.mnuHiLo = true;
  g.HiLo = 8;
  g.HiLoRomp = 2;
  g.mnuDidi[0] = true;
  g.mnuMMVol = true;
  g.TagMMVol = "21";
  // The empty third text shows that a panel without a study still gets its key, written as
  // "Estudo-P2(2)=" with nothing after it.
  g.estudoP2 = {"IFR{[14_0_0_0_30_70_]}", ": Meu Estudo{[1_2_3_4_0_0_x]}", "", "Trix{[9_3_0_0_0_0_]}"};
  return g;
}

// The keys carry their own "=", so joining key and value gives the whole line.
std::string Escrito(const EstudosLayout& g) {
  EscritorLayout e;
  EscreveEstudos(e, g);
  std::string escrito;
  for (const auto& [k, v] : e.Itens()) escrito += k + v + "\n";
  return escrito;
}

// The items go from writer to reader without the envelope or its encoding, so a mismatch here lies
// in the group's own writer or reader.
EstudosLayout Lido(const EstudosLayout& g) {
  EscritorLayout e;
  EscreveEstudos(e, g);
  LayoutLido layout;
  layout.classe = ClasseVersaoLayout::ChavesEstudos;
  layout.itens = e.Itens();
  return LeEstudos(LeitorLayout(layout));
}

TEST(ChavesEstudos, CadaCampoNaSuaChaveOrdemEForma) {
  // Decimals take a comma whatever their size: 72.5 becomes "72,5" and 0.02 becomes "0,02".
  EXPECT_EQ(Escrito(TodosOsCampos()),
      "mnuResumo.Checked=True\n"
      "mnuBBand.Checked=True\n"
      "mnuMM.Checked=True\n"
      "mnuMMb.Checked=False\n"
      "mnuMMc.Checked=True\n"
      "mnuMMd.Checked=False\n"
      "mnuMM5.Checked=True\n"
      "mnuMM6.Checked=False\n"
      "mnuMM7.Checked=False\n"
      "mnuMM8.Checked=False\n"
      "mnuMM9.Checked=False\n"
      "mnuMM10.Checked=True\n"
      "mnuMME.Checked=False\n"
      "mnuMMEb.Checked=True\n"
      "mnuMMEc.Checked=False\n"
      "mnuMMEd.Checked=True\n"
      "mnuMME5.Checked=False\n"
      "mnuMME6.Checked=False\n"
      "mnuMME7.Checked=False\n"
      "mnuMME8.Checked=False\n"
      "mnuMME9.Checked=True\n"
      "mnuMME10.Checked=False\n"
      "mnuEnvMM(0).Checked=False\n"
      "mnuEnvMM(1).Checked=True\n"
      "mnuCanal.Checked=True\n"
      "mnuPivot.Checked=True\n"
      "mnuCandle.Checked=True\n"
      "mnuGAP.Checked=True\n"
      "mnuAuto.Checked=True\n"
      "AAnal=3\n"
      "Facil=True\n"
      "ConfigAnal=1_0_1\n"
      "TopFund=7\n"
      "mnuTopoFundo.Checked=True\n"
      "mnuLiTend.Checked=True\n"
      "LTend1=12\n"
      "LTend2=72,5\n"
      "LTend3=-4\n"
      "mnuParabolico.Checked=True\n"
      "AFs=0,02\n"
      "AFm=0,2\n"
      "SarSuave=1\n"
      "mnuHiLo.Checked=True\n"
      "HiLo=8\n"
      "HiLoRomp=2\n"
      "mnuDidi(0).Checked=True\n"
      "mnuDidi(1).Checked=False\n"
      "mnuMMVol.Checked=True\n"
      "mnuMMVol.Tag=21\n"
      "Estudo-P2(0)=IFR{[14_0_0_0_30_70_]}\n"
      "Estudo-P2(1)=: Meu Estudo{[1_2_3_4_0_0_x]}\n"
      "Estudo-P2(2)=\n"
      "Estudo-P2(3)=Trix{[9_3_0_0_0_0_]}\n");
}

TEST(ChavesEstudos, IdaEVoltaDeCadaCampo) {
  const EstudosLayout todos = TodosOsCampos();
  EXPECT_EQ(Lido(todos), todos);
  EXPECT_EQ(Lido(EstudosLayout{}), EstudosLayout{});
  // Each field on its own over the defaults: none is read into another.
  EscritorLayout e;
  EscreveEstudos(e, todos);
  const EstudosLayout padrao;
  // Each pass takes the default items, puts one value from the full set in and reads the result.
  // Writing it back must give the same items: with "LTend2=" at 72,5, a reader that also put it
  // into another field would change a second line.
  for (const auto& [chave, valor] : e.Itens()) {
    LayoutLido layout;
    layout.classe = ClasseVersaoLayout::ChavesEstudos;
    EscritorLayout base;
    EscreveEstudos(base, padrao);
    layout.itens = base.Itens();
    // The value is replaced in place, because the final comparison covers the order of the items
    // as well as their values.
    for (auto& [k, v] : layout.itens)
      if (k == chave) v = valor;
    const EstudosLayout um = LeEstudos(LeitorLayout(layout));
    EscritorLayout de;
    EscreveEstudos(de, um);
    EXPECT_EQ(de.Itens(), layout.itens) << chave;
  }
}

}  // namespace
}  // namespace qv
