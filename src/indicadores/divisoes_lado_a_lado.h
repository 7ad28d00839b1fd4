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

// The quotients of num by den and by fator * den, den taken as 1 where it is
// 0 (a NaN stays): q[j] = num[j] / d and qFator[j] = num[j] / (fator * d),
// d = den[j] != 0 ? den[j] : 1, each rounded as the scalar operations are.
// One pass, with the divisor chosen a vector at a time, in place of a bar
// loop that chooses it and two passes of DivideElementos.
void DividePorNaoNulo(const double* num, const double* den, double fator, int quantas, double* q, double* qFator);
void DividePorNaoNuloCom(VetoresSomas v, const double* num, const double* den, double fator, int quantas, double* q,
                         double* qFator);

}  // namespace qv
