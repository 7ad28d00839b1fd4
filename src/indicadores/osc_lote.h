#pragma once
// Divisions of the oscillator kernels done many bars at a time. The divider
// is the slowest unit a kernel uses; a kernel that gathers its numerators
// and divisors for a block of bars and divides them together keeps it busy
// four lanes wide where the processor has them. Every quotient is the
// correctly rounded one, the same bits as the plain division.

namespace qv {

// Bars gathered per block: small enough for the stack, long enough that the
// divisions dominate.
inline constexpr int kBarrasPorLote = 256;

// saida[j] = escala * num[j] / div[j] (the product first), or 0 where
// div[j] is 0 (the ratio of a flat window), for j = 0..conta - 1.
void RazoesEmLote(const double* num, const double* div, double escala, double* saida, int conta);

// saida[j] = (a[j] - b[j]) / divisor for j = 0..conta - 1.
void DiferencasDivididas(const double* a, const double* b, double divisor, double* saida, int conta);

}  // namespace qv
