#pragma once
// The staff's night analysis batch: between 23:00 and 06:59 each minute's
// tick decides whether to analyse IBOV again, to start a cycle over the
// members of "IBRX BRASIL", or to wait. Plain rules; the menu container's
// timer runs them against chart window 1.
#include "platform/relogio.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

// The date whose analysis is due, as dd/mm/yy: today at 23 h, the day before
// yesterday from 0 h to 6 h; nothing outside those hours.
std::optional<std::string> DataAlvoAnalise(const DataHora& agora);

enum class PassoAnalise { Nada, Espera, IniciaCiclo };

// One tick. dataAnal: the date of the last analysed IBOV bar (dd/mm/yy,
// updated by abreIbov when IBOV opens); concluida: the yyyymmdd of the last
// completed cycle (Analises\OK\Data). abreIbov opens IBOV in the chart and
// returns the date of its last bar, or nothing when it did not open.
PassoAnalise TickAnalise(const DataHora& agora, std::string& dataAnal, const std::string& concluida,
                         const std::function<std::optional<std::string>()>& abreIbov);

}  // namespace qv
