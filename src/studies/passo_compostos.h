#pragma once
// The composite-study step of the paint: the composite "Super" and futures
// signal studies chosen for the panes are drawn and their menu items checked
// and tagged; the gap circles; the combined strategy over the whole series;
// and last the new-bar alarm rule, whose answer opens the newest-bar actions
// (the step after it on the road).
#include "chart/pintura/passos_pintura.h"

#include <string_view>

namespace qv {

class Registro;

// The ids the step looks its studies up by: the composite studies
// (EstudoNomeadoDoPainel, painted with the item's caption in the slot) and
// the price-pane studies (EstudoDoPreco): the gaps, and the combined
// strategy over all bars, which appends its signals to ListaSinais and is
// registered by the strategy folder once that is built.
inline constexpr std::string_view kSuperIndex = "super_index";
inline constexpr std::string_view kSinalContratos = "sinal_contratos";
inline constexpr std::string_view kGaps = "gaps";
inline constexpr std::string_view kEstrategiaCombinada = "estrategia_combinada";

void PassoCompostos(ContextoPintura& c);

// Adds the step to the paint road of the program's chart windows, with the
// composite studies and the gaps.
void LigaPassoCompostos(Registro& r);

}  // namespace qv
