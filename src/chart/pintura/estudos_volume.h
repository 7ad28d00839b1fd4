#pragma once
// What the pivot, volume and Bollinger steps of the paint keep between
// paints, and the order in which the public pivot levels are kept for the
// legends. The chart window owns one EstadoEstudosVolume and points
// JanelaPintura::estudosVolume at it; without one the pivot levels stay 0
// and the Bollinger bands use the proposed period.
#include "chart/pintura/pivos.h"

#include <array>

namespace qv {

inline constexpr int kPeriodoBollingerPadrao = 20;

struct EstadoEstudosVolume {
  AgregadosDia dias;        // day aggregates of the window's series (CarregaPivot)
  RegistroPivos registro;   // level records already written today
  int BB = kPeriodoBollingerPadrao;  // Bollinger period, set by the study menu and layouts

  // One paint's pivot values, set when the bar loop starts.
  char periodo = 0;         // period letter
  int primeiraIntraday = 0; // first intraday bar with levels (0: none)
  FontePivo fonte;          // source of a daily or weekly chart
  bool gravaNiveis = false; // the session is the first staff account
};

// Positions of the levels in ResultadosEstudos::niveisPivot.
enum IndiceNivelPivo : int { kPivot = 0, kPivotR1, kPivotR2, kPivotR3, kPivotS1, kPivotS2, kPivotS3 };

std::array<double, 7> NiveisParaResultado(const NiveisPivo& v);

}  // namespace qv
