/*
 * Divides arrays a vector at a time on the width named by a VetoresSomas value, then finishes the
 * leftover elements one by one. Each width's helper returns how many elements it wrote, and the
 * scalar loop of the Com function carries on from that index. The functions without Com take the
 * width from VetoresDasSomas.
 */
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
  // Only whole groups of four are taken, so nothing past quantas is read or written; both operands
  // are loaded before the store, which is what lets q be num or den.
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

// den != 0 holds for a NaN (not-equal, unordered): it stays the divisor.
[[gnu::target("avx2")]] int DividePorNaoNuloAvx2(const double* num, const double* den, double fator, int quantas,
                                                  double* q, double* qFator) {
  const __m256d zero = _mm256_setzero_pd(), um = _mm256_set1_pd(1), f = _mm256_set1_pd(fator);
  int j = 0;
  for (; j + 4 <= quantas; j += 4) {
    const __m256d d0 = _mm256_loadu_pd(den + j), n = _mm256_loadu_pd(num + j);
    // A lane equal to 0, of either sign, fails the test and takes 1 from um: num 6, den 0 and
    // fator 2 give the quotients 6 and 3.
    const __m256d d = _mm256_blendv_pd(um, d0, _mm256_cmp_pd(d0, zero, _CMP_NEQ_UQ));
    _mm256_storeu_pd(q + j, _mm256_div_pd(n, d));
    // The product is rounded before the division, as in the scalar tail; dividing q by fator
    // instead could give other bits.
    _mm256_storeu_pd(qFator + j, _mm256_div_pd(n, _mm256_mul_pd(f, d)));
  }
  return j;
}

[[gnu::target("avx512f")]] int DividePorNaoNuloAvx512(const double* num, const double* den, double fator, int quantas,
                                                      double* q, double* qFator) {
  const __m512d zero = _mm512_setzero_pd(), um = _mm512_set1_pd(1), f = _mm512_set1_pd(fator);
  int j = 0;
  for (; j + 8 <= quantas; j += 8) {
    const __m512d d0 = _mm512_loadu_pd(den + j), n = _mm512_loadu_pd(num + j);
    const __m512d d = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(d0, zero, _CMP_NEQ_UQ), um, d0);
    _mm512_storeu_pd(q + j, _mm512_div_pd(n, d));
    _mm512_storeu_pd(qFator + j, _mm512_div_pd(n, _mm512_mul_pd(f, d)));
  }
  return j;
}
#endif

}  // namespace

void DivideElementosCom(VetoresSomas v, const double* num, const double* den, int quantas, double* q) {
  int j = 0;
#if defined(__x86_64__)
  // Any other width leaves j at 0 and the scalar loop does everything. With 11 elements, Avx512
  // does 8 and the loop the last 3.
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

void DividePorNaoNuloCom(VetoresSomas v, const double* num, const double* den, double fator, int quantas, double* q,
                         double* qFator) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512)
    j = DividePorNaoNuloAvx512(num, den, fator, quantas, q, qFator);
  else if (v == VetoresSomas::Avx2)
    j = DividePorNaoNuloAvx2(num, den, fator, quantas, q, qFator);
#endif
  for (; j < quantas; ++j) {
    const double d = den[j] != 0 ? den[j] : 1;
    q[j] = num[j] / d;
    // num[j] is read again after q[j] is written, so q must not be num here, unlike in
    // DivideElementosCom.
    qFator[j] = num[j] / (fator * d);
  }
}

void DividePorNaoNulo(const double* num, const double* den, double fator, int quantas, double* q, double* qFator) {
  DividePorNaoNuloCom(VetoresDasSomas(), num, den, fator, quantas, q, qFator);
}

}  // namespace qv
