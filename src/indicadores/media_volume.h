#pragma once
// The exponential average the volume histogram shows (weight 2 / (N + 1)),
// seeded at the view's first bar with the simple average of the N values
// ending there; series indexed by bar number (entry k is bar k, entry 0 the
// empty bar before the series). Values before bar 1 take bar 1's in the
// seed. An average that starts at 0 (no volume in the seed bars) has no
// value anywhere, which is how the chart shows a symbol without volume; a
// step that gives 0 leaves its bar without value and the line goes on from
// the last one.
#include <span>

namespace qv {

// The seed bar `de` when the period is at least 1 and de is not negative;
// else -1 (none).
int InicioMediaMovelSemeada(int periodo, int de);

// The average of bars de..min(ate, n) of `x` into `saida` (NaN where it has
// no value); other entries keep what they held. False, with nothing
// written, for a period below 1, `de` outside 0..n, `ate` before `de`, an
// empty series or an output shorter than the series.
bool MediaMovelSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida);
// The same with bar i's value in saida[i - primeiraSaida] (0..de), for a
// caller that keeps only the bars from primeiraSaida on: the output needs
// min(ate, n) - primeiraSaida + 1 entries.
bool MediaMovelSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida,
                       int primeiraSaida);
// The same average over the values fator x[j] / divisor, each quotient
// correctly rounded (the volume band's heights), made as the walk reads
// them: no series of them is kept. False also for a divisor not above 0.
bool MediaMovelSemeadaDividida(std::span<const double> x, double fator, double divisor, int periodo, int de, int ate,
                               std::span<double> saida, int primeiraSaida);

}  // namespace qv
