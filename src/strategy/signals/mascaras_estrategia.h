#pragma once
// The strategy window's hands on a chart's slot masks: applying a strategy
// sets each slot's buy and sell code from its boxes, opening the window
// reads them back; the signal pass asks whether the applied combination
// refuses a pane's readings.
#include "chart/pintura/sinais_estrategia.h"

#include <array>
#include <string>

namespace qv {

// A box's state as the strategy window hands it: checked or enabled, or
// neither True nor False (a value the rule leaves alone).
enum class Marca3 : int8_t { Falso = 0, Verdadeiro = -1, Outro = 1 };

// One of the four slots' panes: 0..2 the auxiliary panes, 3 the price pane.
inline bool PainelValido(int painel) { return painel >= 0 && painel <= 3; }

// MCompVend: per slot k, c the buy box's check and e its enabled state: c
// False and e True give code 0, both True give 1 (counted), both False give
// 2, c True and e False leave the code as it was; the sell side the same.
// The counts are only of the codes this call set to 1. Gives the buy count's
// decimal text followed by the sell count's, read as a number (1 and 1 give
// 11, 0 and 1 give 1).
int MCompVend(MascarasEstrategia& m, const std::array<Marca3, 4>& compraMarcada,
              const std::array<Marca3, 4>& vendaMarcada, const std::array<Marca3, 4>& compraHabilitada,
              const std::array<Marca3, 4>& vendaHabilitada);
// The same from plain Booleans.
int MCompVend(MascarasEstrategia& m, const std::array<bool, 4>& compraMarcada, const std::array<bool, 4>& vendaMarcada,
              const std::array<bool, 4>& compraHabilitada, const std::array<bool, 4>& vendaHabilitada);

// MCV: the eight codes, buy slots 0..3 then sell slots 0..3, each followed
// by "-" ("1-0-2-2-1-0-2-2-").
std::string MCV(const MascarasEstrategia& m);

// The combined-strategy rule of a reading on a pane: several slots on a
// side, or one buy and one sell slot that are not both this pane, refuse it
// (the combined evaluation decides those).
bool CombinacaoRecusa(const MascarasEstrategia& m, int painel);

// The pane's study takes part on either side.
bool PainelNaEstrategia(const MascarasEstrategia& m, int painel);

// Exactly one buy and one sell slot, both this pane: its executed signals
// make the chart's signal list.
bool PainelUnicoNaLista(const MascarasEstrategia& m, int painel);

}  // namespace qv
