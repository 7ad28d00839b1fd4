#pragma once
// The study group of the layout text: the on/off switch of every price-pane
// study with the parameters the layout keeps for some of them, and the study
// text of the three auxiliary panes and of the fourth study slot.
#include "layout/texto_layout.h"

#include <array>
#include <string>

namespace qv {

struct EstudosLayout {
  bool mnuResumo = false;            // mnuDesenhar(0), summary of the symbol's evolution
  bool mnuBBand = false;
  std::array<bool, 11> mnuMA{};      // simple averages 1 to 10 (0 unused)
  std::array<bool, 11> mnuME{};      // exponential averages 1 to 10 (0 unused)
  std::array<bool, 2> mnuEnvMM{};    // 0 exponential envelope, 1 simple envelope
  bool mnuCanal = false;             // mnuEstudos(4)
  bool mnuPivot = false;             // mnuEstudos(8)
  bool mnuCandle = false;            // mnuEstudos(5)
  bool mnuGAP = false;               // mnuEstudos(6)
  bool mnuAuto = false;              // mnuEstudos(0)
  int AAnal = 0;
  bool Facil = false;
  std::string ConfigAnal;
  int TopFund = 0;
  bool mnuTopoFundo = false;         // mnuEstudos(7)
  bool mnuLiTend = false;            // mnuEstudos(3)
  int LTend1 = 0;
  double LTend2 = 0;
  int LTend3 = 0;
  bool mnuParabolico = false;        // mnuEstudos(9)
  double AFs = 0, AFm = 0;
  int SarSuave = 2;                  // 1 smoothed, 2 not: any other value reads as 2
  bool mnuHiLo = false;              // mnuEstudos(10)
  int HiLo = 0;
  int HiLoRomp = 0;
  std::array<bool, 2> mnuDidi{};
  bool mnuMMVol = false;
  std::string TagMMVol;              // period of the volume average as typed
  std::array<std::string, 4> estudoP2;  // pane study texts P2(0) to P2(3); empty: no study

  bool operator==(const EstudosLayout&) const = default;
};

// The keys of the element i (1 to 10) of the average switches.
std::string ChaveMMS(int i);
std::string ChaveMME(int i);

void EscreveEstudos(EscritorLayout& e, const EstudosLayout& g);
// Throws ValorLayoutInvalido on a value that does not convert.
EstudosLayout LeEstudos(const LeitorLayout& l);

}  // namespace qv
