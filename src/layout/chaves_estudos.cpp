#include "layout/chaves_estudos.h"

#include "layout/osciladores_antigos.h"

namespace qv {
namespace {

// Elements 2 to 4 of the average keys take a lower-case letter; 5 to 10
// their number; element 1 nothing.
std::string SufixoMedia(int i) {
  if (i == 1) return "";
  if (i <= 4) return std::string(1, static_cast<char>('a' + i - 1));
  return std::to_string(i);
}

std::string ChaveP2(int k) { return "Estudo-P2(" + std::to_string(k) + ")="; }

}  // namespace

std::string ChaveMMS(int i) { return "mnuMM" + SufixoMedia(i) + ".Checked="; }
std::string ChaveMME(int i) { return "mnuMME" + SufixoMedia(i) + ".Checked="; }

void EscreveEstudos(EscritorLayout& e, const EstudosLayout& g) {
  e.Flag("mnuResumo.Checked=", g.mnuResumo);
  e.Flag("mnuBBand.Checked=", g.mnuBBand);
  for (int i = 1; i <= 10; ++i) e.Flag(ChaveMMS(i), g.mnuMA[static_cast<size_t>(i)]);
  for (int i = 1; i <= 10; ++i) e.Flag(ChaveMME(i), g.mnuME[static_cast<size_t>(i)]);
  e.Flag("mnuEnvMM(0).Checked=", g.mnuEnvMM[0]);
  e.Flag("mnuEnvMM(1).Checked=", g.mnuEnvMM[1]);
  e.Flag("mnuCanal.Checked=", g.mnuCanal);
  e.Flag("mnuPivot.Checked=", g.mnuPivot);
  e.Flag("mnuCandle.Checked=", g.mnuCandle);
  e.Flag("mnuGAP.Checked=", g.mnuGAP);
  e.Flag("mnuAuto.Checked=", g.mnuAuto);
  e.Inteiro("AAnal=", g.AAnal);
  e.Flag("Facil=", g.Facil);
  e.Texto("ConfigAnal=", g.ConfigAnal);
  e.Inteiro("TopFund=", g.TopFund);
  e.Flag("mnuTopoFundo.Checked=", g.mnuTopoFundo);
  e.Flag("mnuLiTend.Checked=", g.mnuLiTend);
  e.Inteiro("LTend1=", g.LTend1);
  e.Numero("LTend2=", g.LTend2);
  e.Inteiro("LTend3=", g.LTend3);
  e.Flag("mnuParabolico.Checked=", g.mnuParabolico);
  e.Numero("AFs=", g.AFs);
  e.Numero("AFm=", g.AFm);
  e.Inteiro("SarSuave=", g.SarSuave);
  e.Flag("mnuHiLo.Checked=", g.mnuHiLo);
  e.Inteiro("HiLo=", g.HiLo);
  e.Inteiro("HiLoRomp=", g.HiLoRomp);
  e.Flag("mnuDidi(0).Checked=", g.mnuDidi[0]);
  e.Flag("mnuDidi(1).Checked=", g.mnuDidi[1]);
  e.Flag("mnuMMVol.Checked=", g.mnuMMVol);
  e.Texto("mnuMMVol.Tag=", g.TagMMVol);
  for (int k = 0; k < 4; ++k) e.Texto(ChaveP2(k), g.estudoP2[static_cast<size_t>(k)]);
}

EstudosLayout LeEstudos(const LeitorLayout& l) {
  EstudosLayout g;
  g.mnuResumo = l.Flag("mnuResumo.Checked=");
  g.mnuBBand = l.Flag("mnuBBand.Checked=");
  for (int i = 1; i <= 10; ++i) g.mnuMA[static_cast<size_t>(i)] = l.Flag(ChaveMMS(i));
  for (int i = 1; i <= 10; ++i) g.mnuME[static_cast<size_t>(i)] = l.Flag(ChaveMME(i));
  g.mnuEnvMM[0] = l.Flag("mnuEnvMM(0).Checked=");
  g.mnuEnvMM[1] = l.Flag("mnuEnvMM(1).Checked=");
  g.mnuCanal = l.Flag("mnuCanal.Checked=");
  g.mnuPivot = l.Flag("mnuPivot.Checked=");
  g.mnuCandle = l.Flag("mnuCandle.Checked=");
  g.mnuGAP = l.Flag("mnuGAP.Checked=");
  g.mnuAuto = l.Flag("mnuAuto.Checked=");
  g.AAnal = l.Inteiro16("AAnal=");
  g.Facil = l.Flag("Facil=");
  g.ConfigAnal = l.Texto("ConfigAnal=");
  g.TopFund = l.Inteiro16("TopFund=");
  g.mnuTopoFundo = l.Flag("mnuTopoFundo.Checked=");
  g.mnuLiTend = l.Flag("mnuLiTend.Checked=");
  g.LTend1 = l.Inteiro16("LTend1=");
  g.LTend2 = l.Numero("LTend2=");
  g.LTend3 = l.Inteiro16("LTend3=");
  g.mnuParabolico = l.Flag("mnuParabolico.Checked=");
  g.AFs = l.Numero("AFs=");
  g.AFm = l.Numero("AFm=");
  const int sar = l.Inteiro16("SarSuave=");
  g.SarSuave = sar == 1 || sar == 2 ? sar : 2;
  g.mnuHiLo = l.Flag("mnuHiLo.Checked=");
  g.HiLo = l.Inteiro16("HiLo=");
  g.HiLoRomp = l.Inteiro16("HiLoRomp=");
  g.mnuDidi[0] = l.Flag("mnuDidi(0).Checked=");
  g.mnuDidi[1] = l.Flag("mnuDidi(1).Checked=");
  g.mnuMMVol = l.Flag("mnuMMVol.Checked=");
  g.TagMMVol = l.Texto("mnuMMVol.Tag=");
  // Earlier keyed layouts carry their oscillators in older keys; a pane key
  // that is present replaces what they give, an absent one keeps it (and
  // empties the slot where they give nothing).
  std::array<std::optional<std::string>, 4> convertidos;
  if (l.Layout().classe != ClasseVersaoLayout::ChavesEstudos) convertidos = ConverteOsciladoresAntigos(l);
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<size_t>(k);
    g.estudoP2[i] = l.Tem(ChaveP2(k)) ? l.Texto(ChaveP2(k)) : convertidos[i].value_or("");
  }
  return g;
}

}  // namespace qv
