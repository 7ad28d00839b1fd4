#pragma once
// The names of the simulator's automatic-test progress channel in the
// settings store, shared by the simulator and the progress tool: the
// application, the day's "ID" key and the test section of a chart-window
// process on a day.
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

inline constexpr std::string_view kAplicacaoTarimbaMLP = "TarimbaMLP";
inline constexpr std::string_view kSecaoIDTarimbaMLP = "ID";

// Year, month and day run together without leading zeros: 5 March 2024
// gives "202435", 12 November 2024 "20241112".
std::string DataTarimbaMLP(const DataHora& d);
// "<window>.<date text>": window 1 on 5 March 2024 is "1.202435".
std::string SecaoTesteMLP(int NumJanela, const DataHora& d);

}  // namespace qv
