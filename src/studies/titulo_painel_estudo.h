#pragma once
// The two steps every composite signal study runs on its slot before it
// paints: SincronizaParamPainel brings the current parameter set and the
// slot's parameters into step, MontaTituloEstudo writes the pane's caption
// with those parameters, tags the pane and draws the strategy band.
#include "chart/pintura/contexto_pintura.h"

#include <array>
#include <string_view>

namespace qv {

// Slot 0..2 (an auxiliary pane) or 3 (the price pane's study). In tuning
// mode the slot's parameters are the current set and the stored text is
// not read; otherwise the slot's stored study text is (the pane's levels
// with it) and the slot then holds what was read. Gives the current set
// fVar1..fVar4.
std::array<double, 4> SincronizaParamPainel(ContextoPintura& c, double W, int painel);

// Clears the window's oscillator series; then, unless the study is
// ". Direz Avara", titles pane 0..2 with the name and, in parentheses, the
// positive variables and the pane's non-zero levels ("IFR (14, 30, 70)"),
// sets the pane's tag to the name and, while a strategy is applied and the
// pane's study takes part in its buys or sells, draws the strategy band.
void MontaTituloEstudo(ContextoPintura& c, double W, std::string_view nome, int painel,
                       const std::array<double, 4>& fVar);

// The start of a composite study of a slot, as the paint calls it: the
// parameters, then the caption. The studies' own blocks are not built: a
// study ends here, with its pane titled and empty.
void PreambuloComposto(ContextoPintura& c, double W, std::string_view nome, int painel);

}  // namespace qv
