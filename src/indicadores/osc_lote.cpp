/*
 * Divides blocks of numbers four at a time where the processor allows it and finishes the rest one
 * by one. Each vector routine returns how many entries it wrote, and the scalar loop continues
 * from that index, or from 0 when no vector routine ran. The two paths must agree bit for bit,
 * since an entry's place in the block decides which one it takes.
 */
#include "indicadores/osc_lote.h"

#include "indicadores/divisao_exata.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

void RazoesComuns(const double* num, const double* div, double escala, double* saida, int de, int conta) {
  for (int j = de; j < conta; ++j) saida[j] = div[j] != 0 ? escala * num[j] / div[j] : 0.0;
}

void DiferencasComuns(const double* a, const double* b, double divisor, double* saida, int de, int conta) {
  for (int j = de; j < conta; ++j) saida[j] = (a[j] - b[j]) / divisor;
}

#if defined(__x86_64__)
bool ProcessadorTemAvx() {
  static const bool tem = __builtin_cpu_supports("avx");
  return tem;
}

[[gnu::target("avx")]] int RazoesAvx(const double* num, const double* div, double escala, double* saida, int conta) {
  const __m256d e = _mm256_set1_pd(escala), zero = _mm256_setzero_pd();
  int j = 0;
  // Only full groups of four are taken: with conta = 10 this writes entries 0..7 and returns 8.
  for (; j + 4 <= conta; j += 4) {
    const __m256d d = _mm256_loadu_pd(div + j);
    const __m256d q = _mm256_div_pd(_mm256_mul_pd(e, _mm256_loadu_pd(num + j)), d);
    // Lanes with a zero divisor were divided anyway, so their quotient is replaced by 0. The
    // ordered compare is false for a NaN divisor, which keeps its NaN just as the scalar test
    // does.
    _mm256_storeu_pd(saida + j, _mm256_blendv_pd(q, zero, _mm256_cmp_pd(d, zero, _CMP_EQ_OQ)));
  }
  return j;
}

// A fixed divisor: the product by its inverse corrected by two fused
// multiply-adds gives the correctly rounded quotient (DivisaoFma).
[[gnu::target("avx2,fma")]] int DiferencasFma(const double* a, const double* b, double divisor, double* saida,
                                               int conta) {
  const __m256d d = _mm256_set1_pd(divisor), inv = _mm256_set1_pd(1.0 / divisor);
  int j = 0;
  for (; j + 4 <= conta; j += 4) {
    const __m256d x = _mm256_sub_pd(_mm256_loadu_pd(a + j), _mm256_loadu_pd(b + j));
    const __m256d q = _mm256_mul_pd(x, inv);
    // The fused step forms x - q * d with a single rounding; a separately rounded product would
    // lose the small remainder this correction needs.
    _mm256_storeu_pd(saida + j, _mm256_fmadd_pd(_mm256_fnmadd_pd(q, d, x), inv, q));
  }
  return j;
}
#endif

}  // namespace

void RazoesEmLote(const double* num, const double* div, double escala, double* saida, int conta) {
  int j = 0;
#if defined(__x86_64__)
  if (ProcessadorTemAvx()) j = RazoesAvx(num, div, escala, saida, conta);
#endif
  RazoesComuns(num, div, escala, saida, j, conta);
}

void DiferencasDivididas(const double* a, const double* b, double divisor, double* saida, int conta) {
  int j = 0;
#if defined(__x86_64__)
  // The correction needs a finite, normal inverse.
  const double inv = 1.0 / divisor;
  // A divisor of 0 has an infinite inverse, so it goes to the plain loop.
  if (ProcessadorTemFma() && __builtin_cpu_supports("avx2") && std::isnormal(inv) && std::isnormal(divisor))
    j = DiferencasFma(a, b, divisor, saida, conta);
#endif
  DiferencasComuns(a, b, divisor, saida, j, conta);
}

}  // namespace qv
