#pragma once
// The chart window's oscillator value series (ResultadosEstudos::
// VetorOscilador): one double per bar, bars 1 to 10000, fixed in size for
// the window's life. The oscillator painters store the values they draw
// and read them back (the last visible bar's marker, the newest bar's value
// for the spreadsheet link).
#include <vector>

namespace qv {

inline constexpr int kElementosOscilador = 10000;

// LimpaVetor: every element 1 to 10000 back to 0, so that a bar the next
// oscillator does not compute reads 0. The series keeps (or, the first
// time, takes) its fixed size; it is never reallocated afterwards.
void LimpaVetor(std::vector<double>& vetorOscilador);

}  // namespace qv
