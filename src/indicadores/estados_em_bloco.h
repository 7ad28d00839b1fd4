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

// The Super AE's regime codes (and the Super Sinal's triggers'): +1 where
// the volatility is under its average and the close above its mean, -1
// where the volatility is over its average and the close under its mean.
void CodigosDeVolatilidade(const double* volatilidade, const double* mediaVol, const double* fech,
                           const double* media, int quantas, int64_t* codigos);
void CodigosDeVolatilidadeCom(VetoresSomas v, const double* volatilidade, const double* mediaVol, const double* fech,
                              const double* media, int quantas, int64_t* codigos);

// The Swing-Trade's bars, from the arrays' first entry: `extremos` the
// highs on the long side, the lows on the short side.
struct BarrasSwing {
  const double *acumulacao, *z, *regime, *fech, *abert, *extremos;
};

// A bar's table of the position it gives for each one the bar before may
// hold, in size 0, 1 or 2: 4-bit fields, the field at bit 4 k holding 4
// times the size bar j gives after size k. `lado` is +1 on the long side,
// -1 on the short one, whose tests are the long side's on the negated
// values. `cinco` says whether bar j has five bars before it from bar 1, as
// the swing test needs (without them it is false and reads no extreme).
int64_t TabelaSwing(const BarrasSwing& b, int j, double lado, bool cinco);
// The same for `quantas` bars, each with its five bars before it.
void TabelasSwing(const BarrasSwing& b, int quantas, double lado, int64_t* tabelas);
void TabelasSwingCom(VetoresSomas v, const BarrasSwing& b, int quantas, double lado, int64_t* tabelas);

}  // namespace qv
