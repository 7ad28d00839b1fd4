#pragma once
// The intraday Super MMS in one pass over each block of bars, on AVX-512:
// a block's window sums wait in a small array of the pass, and its average,
// codes, both state chains, conversions and division are taken 16 bars at a
// time from there, each output written once and never read again. The
// state chains are scans over whole numbers (the last non-zero code, a
// window sum slid as a prefix sum of what enters less what leaves), exact
// in any order; the doubles are only divided, as the scalar route does.
#include <cstdint>

namespace qv {

// The study's four series for bars 0 .. n (n + 1 bars; bars before N1 all
// +0), from the opens and closes, with the periods N1 and N2 (rounded) and
// the divisors p1 and p2 (as given). Gives false, having written nothing,
// where it has no route: a processor without AVX-512, the width held
// narrower (VetoresDasSomas), or a second window too long for the pass's
// memory of the first stage (the caller then runs its bar route).
bool MMSIntradayNumaPassada(const double* abert, const double* fech, int n, int N1, int N2, double p1, double p2,
                            double* m1, double* estadoBarra, double* mediaEstado, double* estado);

}  // namespace qv
