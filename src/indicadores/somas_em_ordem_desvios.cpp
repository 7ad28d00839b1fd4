#include "indicadores/compostos_kernels.h"
#include "indicadores/somas_em_ordem.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Built with -ffp-contract=off: n q - s^2 must round its two products
// before the difference, as DesvioPadraoSomas does.

namespace qv {

namespace {

// The vector copies of SeisCasas(DesvioPadraoSomas(n, s, q)): the same
// operations in the same order on every lane (a value under the root that
// is negative or not a number gives 0; nearbyint rounds by the current mode
// without raising the inexact flag, as the rounding below does). Each gives
// the windows it did.
#if defined(__x86_64__)
[[gnu::target("avx2")]] int DesviosAvx2(double nn, const double* s, const double* q, int quantas, double* d) {
  const __m256d n = _mm256_set1_pd(nn), n2 = _mm256_set1_pd(nn * nn), milionesimos = _mm256_set1_pd(1e6);
  const __m256d zero = _mm256_setzero_pd();
  int j = 0;
  for (; j + 4 <= quantas; j += 4) {
    const __m256d S = _mm256_loadu_pd(s + j), Q = _mm256_loadu_pd(q + j);
    const __m256d r = _mm256_div_pd(_mm256_sub_pd(_mm256_mul_pd(n, Q), _mm256_mul_pd(S, S)), n2);
    const __m256d raiz = _mm256_and_pd(_mm256_sqrt_pd(r), _mm256_cmp_pd(r, zero, _CMP_GE_OQ));
    const __m256d arredondada =
        _mm256_round_pd(_mm256_mul_pd(raiz, milionesimos), _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
    _mm256_storeu_pd(d + j, _mm256_div_pd(arredondada, milionesimos));
  }
  return j;
}

[[gnu::target("avx512f")]] int DesviosAvx512(double nn, const double* s, const double* q, int quantas, double* d) {
  const __m512d n = _mm512_set1_pd(nn), n2 = _mm512_set1_pd(nn * nn), milionesimos = _mm512_set1_pd(1e6);
  const __m512d zero = _mm512_setzero_pd();
  int j = 0;
  for (; j + 8 <= quantas; j += 8) {
    const __m512d S = _mm512_loadu_pd(s + j), Q = _mm512_loadu_pd(q + j);
    const __m512d r = _mm512_div_pd(_mm512_sub_pd(_mm512_mul_pd(n, Q), _mm512_mul_pd(S, S)), n2);
    const __m512d raiz = _mm512_maskz_sqrt_pd(_mm512_cmp_pd_mask(r, zero, _CMP_GE_OQ), r);
    // The masked form on every lane: GCC 12's plain one reads an unset
    // register as its pass-through.
    const __m512d arredondada = _mm512_maskz_roundscale_pd(0xFF, _mm512_mul_pd(raiz, milionesimos),
                                                           _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
    _mm512_storeu_pd(d + j, _mm512_div_pd(arredondada, milionesimos));
  }
  return j;
}

// The vector copies of the z-score's two quotients. Where the deviation is
// 0 the quotient is not taken (its lane is masked, so no division by zero
// is flagged) and the lane gives +0; a deviation that is not a number
// differs from 0, as in the scalar test, and divides.
[[gnu::target("avx2")]] int ZsAvx2(const double* s, const double* d, const double* f, int quantas, double divisor,
                                   double* m, double* z) {
  const __m256d div = _mm256_set1_pd(divisor), zero = _mm256_setzero_pd(), um = _mm256_set1_pd(1.0);
  int j = 0;
  for (; j + 4 <= quantas; j += 4) {
    const __m256d media = _mm256_div_pd(_mm256_loadu_pd(s + j), div);
    _mm256_storeu_pd(m + j, media);
    const __m256d D = _mm256_loadu_pd(d + j);
    const __m256d tem = _mm256_cmp_pd(D, zero, _CMP_NEQ_UQ);
    const __m256d q = _mm256_div_pd(_mm256_sub_pd(_mm256_loadu_pd(f + j), media), _mm256_blendv_pd(um, D, tem));
    _mm256_storeu_pd(z + j, _mm256_and_pd(q, tem));
  }
  return j;
}

[[gnu::target("avx512f")]] int ZsAvx512(const double* s, const double* d, const double* f, int quantas,
                                        double divisor, double* m, double* z) {
  const __m512d div = _mm512_set1_pd(divisor), zero = _mm512_setzero_pd();
  int j = 0;
  for (; j + 8 <= quantas; j += 8) {
    const __m512d media = _mm512_div_pd(_mm512_loadu_pd(s + j), div);
    _mm512_storeu_pd(m + j, media);
    const __m512d D = _mm512_loadu_pd(d + j);
    const __mmask8 tem = _mm512_cmp_pd_mask(D, zero, _CMP_NEQ_UQ);
    _mm512_storeu_pd(z + j, _mm512_maskz_div_pd(tem, _mm512_sub_pd(_mm512_loadu_pd(f + j), media), D));
  }
  return j;
}
#endif

}  // namespace

void ZsTrechoCom(VetoresSomas v, const double* somas, const double* desvios, const double* fech, int quantas,
                 double divisor, double* medias, double* z) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = ZsAvx512(somas, desvios, fech, quantas, divisor, medias, z);
  else if (v == VetoresSomas::Avx2) j = ZsAvx2(somas, desvios, fech, quantas, divisor, medias, z);
#endif
  for (; j < quantas; ++j) {
    medias[j] = somas[j] / divisor;
    z[j] = desvios[j] != 0 ? (fech[j] - medias[j]) / desvios[j] : 0;
  }
}

void ZsTrecho(const double* somas, const double* desvios, const double* fech, int quantas, double divisor,
              double* medias, double* z) {
  ZsTrechoCom(VetoresDasSomas(), somas, desvios, fech, quantas, divisor, medias, z);
}

void DesviosSeisCasasCom(VetoresSomas v, int n, const double* somas, const double* quadrados, int quantas,
                         double* desvios) {
  int j = 0;
#if defined(__x86_64__)
  if (n > 0) {
    if (v == VetoresSomas::Avx512) j = DesviosAvx512(n, somas, quadrados, quantas, desvios);
    else if (v == VetoresSomas::Avx2) j = DesviosAvx2(n, somas, quadrados, quantas, desvios);
  }
#endif
  for (; j < quantas; ++j) desvios[j] = SeisCasas(DesvioPadraoSomas(n, somas[j], quadrados[j]));
}

void DesviosSeisCasas(int n, const double* somas, const double* quadrados, int quantas, double* desvios) {
  DesviosSeisCasasCom(VetoresDasSomas(), n, somas, quadrados, quantas, desvios);
}

}  // namespace qv
