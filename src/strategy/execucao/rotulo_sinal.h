#pragma once
// The caption under the price of an executed signal's marker: the stop that
// closed the trade ("SG-Vend" gain, "SL-Comp" loss, "SB-" the bar count,
// "S-" another stop) or the side alone, "Pré-" before it on the newest bar
// while it still forms; and the colours of that marker.
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/execucao/stops_saida.h"

#include <string>

namespace qv {

struct RotuloSinal {
  std::string texto;
  std::string centro;          // the text whose width centres it
  bool desfazSubida = false;   // a sale's caption goes back to the line after the price
};

// venda: the signal's side; barraNova: the newest bar, drawn in its own
// colours.
RotuloSinal RotuloDoSinal(const RegrasStop& regras, bool venda, bool saidaStop, ResultadoStop resultado,
                          bool barraNova);

// Pen and fill of an executed signal's marker: the side's colour, but on
// the newest bar olive on a light background, yellow on a dark one.
struct CoresMarcador {
  Cor caneta = 0, preenchimento = 0;
};
CoresMarcador CoresDoMarcador(Cor cor, bool barraNova, bool fundoEscuro);

}  // namespace qv
