#pragma once
// The per-bar tests of the composite studies' state loops, a block of bars
// at a time on the widest vectors the processor has (VetoresDasSomas): each
// bar's tests read that bar and the one before only, so they need not wait
// on the state chain, which then takes one choice per bar from a code.
// A code is +1 or -1 for a bar that sets its state to that value, 0 for a
// bar that keeps it.
#include "indicadores/somas_em_ordem.h"

#include <cstdint>

namespace qv {

// The accumulation chain's codes for `quantas` bars from the arrays' first
// entry (fech and min also read the entry before it): +1 where the
// accumulation is above 0 and both the close and the low rose or held, -1
// where it is below 0 and both fell or held.
void CodigosDeAlta(const double* acumulacao, const double* fech, const double* min, int quantas, int64_t* codigos);
void CodigosDeAltaCom(VetoresSomas v, const double* acumulacao, const double* fech, const double* min, int quantas,
                      int64_t* codigos);

// The Super AE's regime codes: +1 where the volatility is under its average
// and the close above its mean, -1 where the volatility is over its average
// and the close under its mean.
void CodigosDeVolatilidade(const double* volatilidade, const double* mediaVol, const double* fech,
                           const double* media, int quantas, int64_t* codigos);
void CodigosDeVolatilidadeCom(VetoresSomas v, const double* volatilidade, const double* mediaVol, const double* fech,
                              const double* media, int quantas, int64_t* codigos);

}  // namespace qv
