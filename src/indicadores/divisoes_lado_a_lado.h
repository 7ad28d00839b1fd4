#pragma once
// Quotients of two arrays, element by element, a vector at a time: a bar
// loop that divides by a value of its own bar (a band's width, a price)
// takes them for a whole block first and no longer waits on a scalar
// division at every bar.
#include "indicadores/somas_em_ordem.h"

namespace qv {

// q[j] = num[j] / den[j] for every j below `quantas`; each quotient rounded
// once, correctly, on every width: the bits of the scalar division (q may
// be num or den).
void DivideElementos(const double* num, const double* den, int quantas, double* q);
void DivideElementosCom(VetoresSomas v, const double* num, const double* den, int quantas, double* q);

}  // namespace qv
