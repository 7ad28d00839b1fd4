#pragma once
// A load the user asks for from the header (a period, an interval, a symbol,
// the maximum history) either shows what was asked for or leaves the chart
// as it was: the title, the period controls and the bars always agree.
//
// The load itself may fall back (to daily bars, to the symbol shown before)
// or stop half way; for the user that is a failed request. The window keeps
// a copy of its state from before the request and, when the request did not
// end with bars of the period asked for, goes back to it whole (series,
// view, period, interval, title, the controls' values) and says why.
#include "chart/carga/estado_grafico.h"

#include <string>

namespace qv {

// True when the chart now shows bars of period `pedido`. Otherwise `e` goes
// back to `antes`, the stored period choice with it, `aviso` says why (the
// load's own reason when it gave one) and the result is false. `simbolo`
// names the request in that text.
bool ConfirmaCarga(EstadoJanelaGrafico& e, const EstadoJanelaGrafico& antes, Periodo pedido,
                   const std::string& simbolo);

// The status text of a refused request: "IBOV (15): sem dados intraday - o
// gráfico anterior foi mantido".
std::string AvisoCargaRecusada(const std::string& simbolo, const std::string& codigoPeriodo,
                               const std::string& motivo);

}  // namespace qv
