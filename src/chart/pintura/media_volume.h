#pragma once
// Moving average of the volume series the histogram shows, in the heights
// of the volume band (s = 10 x volume / MaxVol): the kernel's seeded
// exponential average (indicadores/media_volume.h) over the bars' heights,
// and the simple average of the last N visible bars in the series' own units
// for the box and the legend.
//
// Bars before bar 1 take bar 1's volume in the seed. An average that starts
// at 0 (no volume in the seed bars) stays 0: no line is drawn at all, which
// is how the chart shows a symbol without volume.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// First bar of the view with a point of the line: `co` (the seed point at
// x = 0) when the period is at least 1, else -1.
int InicioMediaVolume(int periodo, int co);

// Heights of the line over bars co to cf of the volume series `x` (entries
// 0 to n): saida[k] is the point of bar co + k, at x = k x bar width; NaN
// where no point lies (a zero average, bars beyond n). A segment joins a
// point to the last point before it. saida needs cf - co + 1 entries. The
// number of entries written; 0 (nothing written) when the period is below 1,
// maxVol is not above 0, co > cf or co < 0.
int MediaMovelVolume(std::span<const double> x, int periodo, int co, int cf, double maxVol,
                     std::span<double> saida);

// Sum of the volumes of bars cf - N + 1 to cf over N (bars outside 1 to n
// count as 0); no value when the period is below 1.
std::optional<double> MediaSimplesVolume(std::span<const double> x, int periodo, int cf);

// The period in the Tag of the average's menu item: the text before the
// first "-", as a whole number from 1 to 10000; no value for anything else.
std::optional<int> PeriodoTagMediaVolume(std::string_view tag);

// The Tag after a paint: "<period>-<average>" with no decimals for trades
// and quantity, "<period>-R$ <average>" with two decimals for money
// (`reais`); the period text kept as it was.
std::string TagMediaVolume(std::string_view tag, bool reais, double media);

// The box text of a Tag: its text after the first "-" without "R$ ",
// again with no decimals when it is a number.
std::string TextoCaixaMediaVolume(std::string_view tag);

}  // namespace qv
