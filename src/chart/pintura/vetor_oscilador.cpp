/*
 * Refills the oscillator series with zeros, one element per bar number plus element 0.
 */
#include "chart/pintura/vetor_oscilador.h"

namespace qv {

void LimpaVetor(std::vector<double>& v) { v.assign(kElementosOscilador + 1, 0.0); }

}  // namespace qv
