#pragma once
// On-balance volume: a running total that adds a bar's volume when its
// close rises, takes it away when the close falls and keeps it on an
// unchanged close; bar 1 starts at 0 whatever its volume. Series are
// indexed by bar number (entry 0 the empty bar before the series).
#include <span>

namespace qv {

// The first bar with a value: 1 when the series has bars, else 0.
int InicioOBV(int n);

// The total of bars 1..n into `obv` (entry 0 gets NaN). A volume that is not
// a number (a bar without trades recorded) adds nothing. False, with every
// entry NaN, when the volumes or the output are shorter than the closes.
bool CalculaOBV(std::span<const double> fech, std::span<const double> vol, std::span<double> obv);

}  // namespace qv
