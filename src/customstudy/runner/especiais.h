#pragma once
// The three custom studies whose lines are computed by built-in code instead
// of by their formulas: "Z3aV" (channel breakout), "Stop ATR" (volatility
// trailing stop) and "Keltner Channel Beta". Each kernel reads the chart's
// highs, lows and closes and rebuilds the study's four lines from empty
// (positions 0 to 10000); the arrow series is the runner's.
//
// Periods, window lengths and variables are rounded halves to the even
// neighbour. Bar 0 is the empty bar before bar 1: it takes part in the
// windows with its values read as 0. Bars above 10000 get no value.
#include "customstudy/runner/execucao_estudo.h"

#include <array>
#include <span>
#include <string_view>

namespace qv {

// Highs, lows and closes of entries 0 to n of the chart's bar series (entry
// 0 is the empty bar), as SerieBarras::Maximos/Minimos/Fechs give them. The
// shortest of the three spans sets n.
struct BarrasEspecial {
  std::span<const double> Max, Min, Fech;
};

enum class EstudoEspecial { Nenhum, Z3aV, StopATR, KeltnerBeta };

// Which special study the name is: exact names, letter case included; any
// other name (a shortened or differently-cased one too) is a formula study.
EstudoEspecial QualEstudoEspecial(std::string_view estudo);

// "Z3aV": fVar[0] the length of the upper channel's window, fVar[1] the
// lower one's. L1 the upper channel, L2 the lower channel, L3 the breakout
// state (1 up, -1 down, kept until the other breakout); L4 stays empty.
// Bars from fVar[0] rounded on get values; the windows are the bars before
// the bar itself.
void CalculaZ3aV(const BarrasEspecial& b, const std::array<double, 4>& fVar, std::array<SerieEstudo, 4>& L);

// "Stop ATR": fVar as the pane-variable step leaves them, already divided
// by ten (VariaveisStopATR): fVar[0] the length of the average true range,
// fVar[1] its multiplier. L1 the stop, L2 the side (1 long, -1 short); L3
// and L4 are empty afterwards. A length of 0 or less cannot be averaged and
// leaves every line empty; a length below 0.5 starts at bar 1, since bar 0
// has no previous close.
void CalculaStopATR(const BarrasEspecial& b, const std::array<double, 4>& fVar, std::array<SerieEstudo, 4>& L);

// "Keltner Channel Beta": fVar[0] the length of the averages, fVar[1] the
// multiplier of the average range. L1 the middle line, L2 the upper band,
// L3 the lower band; L4 stays empty. A length of 0 or less leaves every line
// empty.
void CalculaKeltnerBeta(const BarrasEspecial& b, const std::array<double, 4>& fVar,
                        std::array<SerieEstudo, 4>& L);

// Pane-variable step of "Stop ATR", whose variables are stored in tenths:
// in tuning mode fVar becomes the price pane's tuned copies divided by ten
// and the copies stay as they are; otherwise fVar (as the pane's stored
// entry left it) is divided by ten and the divided values are copied into
// the price pane's copies.
void VariaveisStopATR(bool sintonia, std::array<double, 4>& fVar, std::array<double, 4>& copiasPainelPreco);

}  // namespace qv
