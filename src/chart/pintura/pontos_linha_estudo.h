#pragma once
// The points of a study line of the price pane over a stretch of bars that
// lies whole inside the price area, two bars a step. A line of the whole
// series passes 10,000 bars at every paint, and nearly every bar of it is
// such a stretch: each segment is kept whole by the cut (linha_area_preco.h)
// and starts where the one before it ended, so the polyline just goes on.
// Every value comes from the same operations, in the same order, as the
// segment-by-segment road gives it, so the points are the same to the bit.
#include "chart/escala/escala_preco.h"

namespace qv {

// yv[b] = PrecoParaYSemPiso(fator * valor[b], escala) for b = de..ate, on
// the linear scale (the log scale keeps the one-by-one road).
void YsDaLinha(const double* valor, double fator, const EscalaPreco& escala, int de, int ate, double* yv);

// The ends of the segments of bars de..ate (the two bars before de drawn
// as whole segments), bar k's segment running from x (k - 1 - desvio) x W,
// y yv[k - 1] to x (k - desvio) x W, y yv[k], as the whole-segment cut
// works them out: px[j], py[j] for bar de + j. Stops at the first bar with
// no value, with its y out of the price area (under 10 or beyond the cut's
// far bound), or whose segment does not start, to the bit, where the one
// before it ended (the polyline breaks there): that bar takes the
// one-by-one road. Gives the bars done.
int PontosDosSegmentosInteiros(const double* valor, const double* yv, int de, int ate, int desvio, double W,
                               double* px, double* py);

}  // namespace qv
