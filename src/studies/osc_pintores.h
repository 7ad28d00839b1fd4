#pragma once
// The painters of the momentum, Elder force index, RSI, CCI, stochastic and
// on-balance volume panes, as the paint's pane dispatch calls them (as pane
// studies, estudos_do_painel.h): each reads its variables, computes its
// kernel, scales and draws pane k, registers one signal per bar where it has
// signals, and writes its labels; `tag` is the pane's tag its row of the
// table of studies gives. See osciladores_quadro.h for the steps they
// share.
#include "chart/pintura/contexto_pintura.h"

#include <string_view>

namespace qv {

void PintaMomento(ContextoPintura& c, double W, std::string_view tag, int k);
void PintaForcaElder(ContextoPintura& c, double W, std::string_view tag, int k);
void PintaIFR(ContextoPintura& c, double W, std::string_view tag, int k);
void PintaCCI(ContextoPintura& c, double W, std::string_view tag, int k);
// modo: 0 fast, 1 slow; a fast study whose second variable is positive shows
// the slow lines with it (2). Gives the mode it painted.
int PintaEstocastico(ContextoPintura& c, double W, int modo, int k);
void PintaOBV(ContextoPintura& c, double W, std::string_view tag, int k);

}  // namespace qv
