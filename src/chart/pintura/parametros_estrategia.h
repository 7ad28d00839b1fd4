#pragma once
// Values of the strategy window and of the strategy runs that the studies
// of a paint read: whether a strategy is applied and its side, whether an
// optimisation drives the chart, the strategy's own study of the price
// pane, its trial parameters, the histogram attenuator, the optional date
// window. The strategy sets them with the rest of what it keeps of a chart
// window; they live among the window's parts' states (JanelaPintura::partes), so
// a paint without a window reads the defaults until its run sets them.
#include "chart/pintura/estados_partes.h"

#include <string>

namespace qv {

struct ParametrosEstrategia {
  bool Strat = false;     // a strategy is applied
  bool Sintonia = false;  // an optimisation drives the chart: its trial parameters, no e-mails
  int CV = 0;             // the strategy's entry side: 0 buys, otherwise sells
  bool MCompVendParab = false, MCompVendHiLo = false, MCompVendDidi = false;
  // The strategy's fourth study is the trend lines, the tops and bottoms, the triangles.
  bool MCompVendLT = false, MCompVendTopFund = false, MCompVendTRI = false;
  double fVar1_4 = 0, fVar2_4 = 0, fVar3_4 = 0, fVar4_4 = 0;
  int MCompX = 0, MVendX = 0;
  // The histogram attenuator of the strategy window (-10 to 10, 0 when
  // off) and the strategy's optional date window (yyyymmdd, both included).
  double Atenue = 0;
  bool booData = false;
  int DataEst = 0, DataEstF = 0;
};

inline ParametrosEstrategia& ParametrosDe(EstadosDasPartes& partes) { return partes.De<ParametrosEstrategia>(); }
// The defaults while nothing set them.
inline ParametrosEstrategia ParametrosDe(const EstadosDasPartes& partes) {
  const ParametrosEstrategia* p = partes.Procura<ParametrosEstrategia>();
  return p ? *p : ParametrosEstrategia{};
}

// The signals the strategy's registration listed in the window's last
// paint: "Comp-<date text>-<price>_" / "Vend-...", bar order. Every paint
// starts by clearing them; the legends show the position they leave.
struct SinaisDaEstrategia {
  std::string ListaSinais;
};

inline std::string& ListaSinaisDe(EstadosDasPartes& partes) { return partes.De<SinaisDaEstrategia>().ListaSinais; }
// Empty while nothing listed any.
inline const std::string& ListaSinaisDe(const EstadosDasPartes& partes) {
  static const std::string nenhuma;
  const SinaisDaEstrategia* s = partes.Procura<SinaisDaEstrategia>();
  return s ? s->ListaSinais : nenhuma;
}

}  // namespace qv
