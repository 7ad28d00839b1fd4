#pragma once
// The phrases that say what a chart's robot does: its trigger, stops and
// limits, symbol, order type, order management and automation. The robot
// status panel paints them one per line and the strategy description joins
// them with "|"; both take them from here so they never drift apart.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/pintura/definicao_estrategia.h"

namespace qv {

// "Disparo: ..." by the direction and the two trigger flags.
std::string LinhaDisparo(const DefinicaoEstrategia& d);

// Nothing without booStop; "Stop: LIGADO" alone when no particular stop is
// on; else one line per stop gain, stop loss, stop in bars and daily
// operation limit that is on, in that order.
std::vector<std::string> LinhasStop(const DefinicaoEstrategia& d);

// "Ativo: Mesmo do Gráfico" for the chart's own symbol, else "Ativo: " and
// the robot's symbol.
std::string LinhaAtivo(const ValoresRobo& r);

// "Tipo de Ordem: ..." by RbtPreco; no line while RbtPreco is empty.
std::optional<std::string> LinhaTipoOrdem(const ValoresRobo& r);

// The rental authorisation code as a chart shows it: every character but
// the last four as "*" (charts get printed and shared).
std::string CodigoMascarado(std::string_view codigo);

std::string LinhaGerenciamento(const ValoresRobo& r);
std::string LinhaAutomacao(const ValoresRobo& r);

}  // namespace qv
