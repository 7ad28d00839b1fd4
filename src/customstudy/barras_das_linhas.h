#pragma once
// From which bar each line of a custom study has every bar its built-in
// calls read. A mean, extreme or deviation of P bars reads 0 before bar P,
// a value P bars back or the distance to an extreme over P bars before bar
// P + 1: such a 0 is no reading of the study, and no rule may take a signal
// from it. The line is still drawn from its first bar.
#include <array>
#include <string>

namespace qv {

// definicoes: the four line definitions as the settings keep them ("" none),
// their formulas in part 3; fVar: Var1..Var4. Bar 1 for a
// line whose calls need no earlier bars; a call over an earlier line ("L1_"
// ...) starts counting where that line has its bars. A period that is no
// number once Var1..Var4 are put in counts as no wait.
std::array<int, 4> PrimeirasBarrasDasLinhas(const std::array<std::string, 4>& definicoes,
                                           const std::array<double, 4>& fVar);

}  // namespace qv
