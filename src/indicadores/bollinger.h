#pragma once
// Bollinger bands of the closes: for each bar the mean M of the closes of
// the `periodo` bars ending at it and the population deviation D of the
// same closes; the bands are M + 2D, M and M - 2D.
//
// Bars before bar 1 count as closes of 0 and the sum is still divided by the
// period, so the bands of the first bars are pulled down: that is how the
// chart has always drawn them. The sums slide with the window (see
// SomaJanela): the mean is the exactly rounded sum over the period divided
// by it, and the deviation comes from the closes' distances to a level near
// them, not from the squares of the prices themselves.
#include <cstddef>
#include <span>

namespace qv {

// Bars whose bands the window keeps, 1 to this (as the legend reads them).
inline constexpr int kBarrasBandas = 10000;

struct BandaBollinger {
  double sup = 0, media = 0, inf = 0;
};

// The last bar CalculaBollinger writes for the range ending at `ate`.
int UltimaBarraBollinger(size_t barras, int ate, size_t lugares);

// First bar with bands: 1, or 0 (none) when the period is below 1.
int InicioBollinger(int periodo);

// Bands of bar i from the closes `fech` (entries 0 to n, entry 0 ignored).
// False, with the bands without value (NaN), when the period is below 1 or
// i is not a bar of the series.
bool BandaBollingerDe(std::span<const double> fech, int periodo, int i, BandaBollinger& banda);

// Bands of bars de to ate into the band series (indexed by bar number),
// for the bars that are in the series and have an element in all three
// outputs (UltimaBarraBollinger); other elements keep what they held, so a
// window's bands of bars painted before stay for its legend. False, with
// nothing written, when no bar was (a period below 1, a range outside the
// series).
bool CalculaBollinger(std::span<const double> fech, int periodo, int de, int ate, std::span<double> sup,
                     std::span<double> media, std::span<double> inf);

}  // namespace qv
