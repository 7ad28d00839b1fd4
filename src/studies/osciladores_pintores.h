#pragma once
// The painters of the DMI, Trix, MACD and Didi oscillator panes, as the
// paint's pane dispatch calls them (as pane studies, estudos_do_painel.h):
// each reads its variables, computes its kernel over all loaded bars, scales
// and draws pane k, registers one signal per bar and writes its value legend;
// `tag` is the pane's tag its row of the table of studies gives.
// See osciladores_quadro.h for the steps they share.
#include "chart/pintura/contexto_pintura.h"

#include <string_view>

namespace qv {

void PintaDMI(ContextoPintura& c, double W, std::string_view tag, int k);
void PintaTrix(ContextoPintura& c, double W, std::string_view tag, int k);
// histograma / linhas: the variant shown (histogram alone, lines alone, or
// both).
void PintaMACD(ContextoPintura& c, double W, bool histograma, bool linhas, std::string_view tag, int k);
void PintaOscDidi(ContextoPintura& c, double W, std::string_view tag, int k);

}  // namespace qv
