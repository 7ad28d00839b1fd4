#include "indicadores/divisoes_lado_a_lado.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

// A vector division rounds each lane as the scalar one does; no reciprocal
// and nothing fused, so the widths give the same bits.
#if defined(__x86_64__)
[[gnu::target("avx2")]] int DivideElementosAvx2(const double* num, const double* den, int quantas, double* q) {
  int j = 0;
  for (; j + 4 <= quantas; j += 4)
    _mm256_storeu_pd(q + j, _mm256_div_pd(_mm256_loadu_pd(num + j), _mm256_loadu_pd(den + j)));
  return j;
}

[[gnu::target("avx512f")]] int DivideElementosAvx512(const double* num, const double* den, int quantas, double* q) {
  int j = 0;
  for (; j + 8 <= quantas; j += 8)
    _mm512_storeu_pd(q + j, _mm512_div_pd(_mm512_loadu_pd(num + j), _mm512_loadu_pd(den + j)));
  return j;
}
#endif

}  // namespace

void DivideElementosCom(VetoresSomas v, const double* num, const double* den, int quantas, double* q) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512)
    j = DivideElementosAvx512(num, den, quantas, q);
  else if (v == VetoresSomas::Avx2)
    j = DivideElementosAvx2(num, den, quantas, q);
#endif
  for (; j < quantas; ++j) q[j] = num[j] / den[j];
}

void DivideElementos(const double* num, const double* den, int quantas, double* q) {
  DivideElementosCom(VetoresDasSomas(), num, den, quantas, q);
}

}  // namespace qv
