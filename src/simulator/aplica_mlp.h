#pragma once
// "APLICAR" of the simulator: the gain and loss stops typed in its boxes
// and the rows ticked in its weekday, day, hour, hour-and-minute and minute
// tables carried into chart window 1's strategy record, the record the
// strategy window sets on the chart. Only those values change: no switch
// of the robot or of the strategy, no repaint (the chart reads them at its
// next paint; closing the simulator repaints it). Plain values in and out.
#include <array>
#include <string>
#include <vector>

#include "chart/pintura/definicao_estrategia.h"

namespace qv {

struct PedidoAplicaMLP {
  std::string txtGain, txtLoss;
  // The ticked rows' texts of tables 4 to 8 (weekday, day, hour, hour and
  // minute, minute), each in row order.
  std::array<std::vector<std::string>, 5> marcadas;
};

// The question asked first and the notice told after.
std::string PerguntaAplicaMLP(const std::string& txtGain, const std::string& txtLoss, int NumJanela);
std::string AvisoAplicadoMLP(int NumJanela);

// A stop above 0 switches the stops on as price distances under the fixed
// rule, and its own stop on with that value; a stop of 0 or less leaves the
// chart's as it was. Each table's ticked rows, each followed by "-", go in
// front of the chart's list, which keeps what it held. A stop box that does
// not hold a number changes nothing at all: the message says which.
struct ResultadoAplicaMLP {
  bool aplicado = false;
  std::string erro;
};
ResultadoAplicaMLP AplicaMLPNaEstrategia(const PedidoAplicaMLP& p, DefinicaoEstrategia& d, int NumJanela);

}  // namespace qv
