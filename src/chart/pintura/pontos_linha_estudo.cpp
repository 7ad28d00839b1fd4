/*
 * Turns a study's values into canvas heights and then into the end points of its polyline.
 * YsDaLinha comes first, since PontosDosSegmentosInteiros reads the heights it leaves in yv,
 * including the two entries before de. Each works in stages, four bars a step with AVX, two with
 * SSE2 and then one by one, and a stage picks up at the bar where the one before it stopped. The
 * ranges include both ends, de and ate.
 */
#include "chart/pintura/pontos_linha_estudo.h"

#include "chart/pintura/linha_area_preco.h"
#include "indicadores/valores_estudo.h"

#include <cmath>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// The vector loops carry their own form of this test (value not NaN, y from 10 to kLongeDaArea,
// both included), so a change here has to be made there too.
bool DentroDaArea(double valor, double y) { return TemValor(valor) && YNaAreaDePreco(y); }

// Bar k's segment as the whole-segment cut gives it, with the end of bar
// k - 1's before it.
struct SegmentoDaBarra {
  double x1, y1, x2, y2;
  double xFimAnterior, yFimAnterior;
};

// Bar k's start is worked out afresh from k and yv, not taken from bx and by, so that comparing
// the two shows whether the polyline goes on. With k = 10, desvio = 0 and W = 4 the segment before
// runs from x 32 to 36 and bar k's from 36 to 40. It reads yv[k - 2], so k must be at least 2.
SegmentoDaBarra Segmento(const double* yv, int k, int desvio, double W) {
  double ax = (k - 2 - desvio) * W, ay = yv[k - 2], bx = (k - 1 - desvio) * W, by = yv[k - 1];
  SegmentoInteiroDoRecorte(ax, ay, bx, by);
  double x1 = (k - 1 - desvio) * W, y1 = yv[k - 1], x2 = (k - desvio) * W, y2 = yv[k];
  SegmentoInteiroDoRecorte(x1, y1, x2, y2);
  return {x1, y1, x2, y2, bx, by};
}

#if defined(__x86_64__)
bool ProcessadorTemAvx() {
  // A static local, so the processor is asked once and later calls reuse the answer.
  static const bool tem = __builtin_cpu_supports("avx");
  return tem;
}

// The quick loops below four bars a step where the processor can (the same
// operations, nothing fused, so the same bits); they give the bars done.
[[gnu::target("avx")]] int YsAvx(const double* valor, double fator, const EscalaPreco& escala, int de, int ate,
                                 double* yv) {
  const __m256d f = _mm256_set1_pd(fator), dez = _mm256_set1_pd(10), F = _mm256_set1_pd(escala.Fator);
  const __m256d minimo = _mm256_set1_pd(escala.Minimo);
  // All bits but the sign: the AND with it gives the absolute value of y.
  const __m256d semSinal = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  const __m256d maior = _mm256_set1_pd(std::numeric_limits<double>::max());
  int b = de;
  for (; b + 3 <= ate; b += 4) {
    const __m256d preco = _mm256_mul_pd(f, _mm256_loadu_pd(valor + b));
    // A separate product and sum round twice, as the scalar steps do; a fused multiply-add rounds
    // once and could change the last bit.
    const __m256d y = _mm256_add_pd(dez, _mm256_mul_pd(F, _mm256_sub_pd(preco, minimo)));
    // The comparison is false for an infinity and for a NaN alike, and the blend then keeps the
    // price in that lane.
    const __m256d finito = _mm256_cmp_pd(_mm256_and_pd(y, semSinal), maior, _CMP_LE_OQ);
    _mm256_storeu_pd(yv + b, _mm256_blendv_pd(preco, y, finito));
  }
  return b - de;
}

[[gnu::target("avx")]] int SegmentosAvx(const double* valor, const double* yv, int de, int ate, int desvio, double W,
                                        double* px, double* py) {
  const __m256d zero = _mm256_setzero_pd(), um = _mm256_set1_pd(1), dois = _mm256_set1_pd(2);
  const __m256d largura = _mm256_set1_pd(W), dez = _mm256_set1_pd(10), longe = _mm256_set1_pd(kLongeDaArea);
  const __m256d passo = _mm256_setr_pd(0, 1, 2, 3);
  int k = de;
  for (; k + 3 <= ate; k += 4) {
    // Whole bar numbers of this size are exact in a double, so adding 0 to 3 gives the same as
    // converting each bar by itself.
    const __m256d barra = _mm256_add_pd(_mm256_set1_pd(static_cast<double>(k - desvio)), passo);
    const __m256d xa = _mm256_mul_pd(_mm256_sub_pd(barra, dois), largura);
    const __m256d xb = _mm256_mul_pd(_mm256_sub_pd(barra, um), largura);
    const __m256d xc = _mm256_mul_pd(barra, largura);
    // Three overlapping windows one bar apart: for k = 10 they hold bars 8 to 11, 9 to 12 and 10
    // to 13.
    const __m256d ya = _mm256_loadu_pd(yv + k - 2), yb = _mm256_loadu_pd(yv + k - 1), yc = _mm256_loadu_pd(yv + k);
    const __m256d dx = _mm256_sub_pd(xc, xb), dy = _mm256_sub_pd(yc, yb);
    // The product by 1 and the sum are not to be simplified to xb: in floating point xa + (xb -
    // xa) can differ from xb in the last bit, and the test for a joined segment compares bits of
    // this kind.
    const __m256d xFimAntes = _mm256_add_pd(xa, _mm256_mul_pd(um, _mm256_sub_pd(xb, xa)));
    const __m256d yFimAntes = _mm256_add_pd(ya, _mm256_mul_pd(um, _mm256_sub_pd(yb, ya)));
    const __m256d xInicio = _mm256_add_pd(xb, _mm256_mul_pd(zero, dx));
    // Zero times an infinite or NaN dy is NaN, which fails the equality below and stops the run at
    // that bar.
    const __m256d yInicio = _mm256_add_pd(yb, _mm256_mul_pd(zero, dy));
    const __m256d v = _mm256_loadu_pd(valor + k);
    const __m256d naArea = _mm256_and_pd(_mm256_cmp_pd(v, v, _CMP_ORD_Q),
                                         _mm256_and_pd(_mm256_cmp_pd(yc, dez, _CMP_GE_OQ), _mm256_cmp_pd(yc, longe, _CMP_LE_OQ)));
    const __m256d emSeguida = _mm256_and_pd(_mm256_cmp_pd(xFimAntes, xInicio, _CMP_EQ_OQ),
                                            _mm256_cmp_pd(yFimAntes, yInicio, _CMP_EQ_OQ));
    // Stores all four lanes before the stop is known, so entries past the returned count may be
    // overwritten; only the counted ones are valid.
    _mm256_storeu_pd(px + (k - de), _mm256_add_pd(xb, _mm256_mul_pd(um, dx)));
    _mm256_storeu_pd(py + (k - de), _mm256_add_pd(yb, _mm256_mul_pd(um, dy)));
    // The XOR turns passing lanes into failing ones, and the lowest set bit is the first bar to
    // stop at. If only the third lane fails, the mask is 1011 in binary, the XOR leaves 0100 and
    // two more bars count as done. The count of trailing zeros is undefined for 0, hence the test
    // before it.
    const int para = _mm256_movemask_pd(_mm256_and_pd(naArea, emSeguida)) ^ 0xF;
    if (para != 0) return k - de + __builtin_ctz(static_cast<unsigned>(para));
  }
  return k - de;
}
#endif

}  // namespace

void YsDaLinha(const double* valor, double fator, const EscalaPreco& escala, int de, int ate, double* yv) {
  int b = de;
#if defined(__x86_64__)
  // For de = 1 and ate = 11 this loop does bars 1 to 8, the SSE2 loop 9 and 10, and the last loop
  // bar 11.
  if (!escala.log && ProcessadorTemAvx()) b += YsAvx(valor, fator, escala, de, ate, yv);
#endif
#if defined(__SSE2__)
  if (!escala.log) {
    // 10 + Fator x (preco - Minimo), or the price itself where that is not
    // finite, as PrecoParaYSemPiso: the same steps, two bars at a time.
    const __m128d f = _mm_set1_pd(fator), dez = _mm_set1_pd(10), F = _mm_set1_pd(escala.Fator);
    const __m128d minimo = _mm_set1_pd(escala.Minimo);
    const __m128d semSinal = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d maior = _mm_set1_pd(std::numeric_limits<double>::max());
    for (; b + 1 <= ate; b += 2) {
      const __m128d preco = _mm_mul_pd(f, _mm_loadu_pd(valor + b));
      const __m128d y = _mm_add_pd(dez, _mm_mul_pd(F, _mm_sub_pd(preco, minimo)));
      const __m128d finito = _mm_cmple_pd(_mm_and_pd(y, semSinal), maior);
      // SSE2 has no blend instruction, so the two masked halves are joined with OR.
      _mm_storeu_pd(yv + b, _mm_or_pd(_mm_and_pd(finito, y), _mm_andnot_pd(finito, preco)));
    }
  }
#endif
  // On the log scale b is still de here, so this loop does the whole range.
  for (; b <= ate; ++b) yv[b] = PrecoParaYSemPiso(fator * valor[b], escala);
}

int PontosDosSegmentosInteiros(const double* valor, const double* yv, int de, int ate, int desvio, double W,
                               double* px, double* py) {
  int k = de;
#if defined(__x86_64__)
  if (ProcessadorTemAvx()) {
    // The two-bar loop takes the last bars, or finds the stop again at once.
    k += SegmentosAvx(valor, yv, de, ate, desvio, W, px, py);
  }
#endif
#if defined(__SSE2__)
  // x1 + 0 x dx and x1 + 1 x dx, for the start and the end, as the cut's
  // sums give them.
  const __m128d zero = _mm_setzero_pd(), um = _mm_set1_pd(1), largura = _mm_set1_pd(W);
  const __m128d dez = _mm_set1_pd(10), longe = _mm_set1_pd(kLongeDaArea);
  for (; k + 1 <= ate; k += 2) {
    // _mm_set_pd takes the high lane first, which puts bar k in the low lane and so in bit 0 of
    // quebra.
    const __m128d barra = _mm_set_pd(static_cast<double>(k + 1 - desvio), static_cast<double>(k - desvio));
    const __m128d xa = _mm_mul_pd(_mm_sub_pd(barra, _mm_set1_pd(2)), largura);
    const __m128d xb = _mm_mul_pd(_mm_sub_pd(barra, um), largura);
    const __m128d xc = _mm_mul_pd(barra, largura);
    const __m128d ya = _mm_loadu_pd(yv + k - 2), yb = _mm_loadu_pd(yv + k - 1), yc = _mm_loadu_pd(yv + k);
    const __m128d dxAntes = _mm_sub_pd(xb, xa), dyAntes = _mm_sub_pd(yb, ya);
    const __m128d dx = _mm_sub_pd(xc, xb), dy = _mm_sub_pd(yc, yb);
    const __m128d xFimAntes = _mm_add_pd(xa, _mm_mul_pd(um, dxAntes));
    const __m128d yFimAntes = _mm_add_pd(ya, _mm_mul_pd(um, dyAntes));
    const __m128d xInicio = _mm_add_pd(xb, _mm_mul_pd(zero, dx));
    const __m128d yInicio = _mm_add_pd(yb, _mm_mul_pd(zero, dy));
    const __m128d v = _mm_loadu_pd(valor + k);
    const __m128d naArea = _mm_and_pd(_mm_cmpord_pd(v, v), _mm_and_pd(_mm_cmpge_pd(yc, dez), _mm_cmple_pd(yc, longe)));
    const __m128d emSeguida = _mm_and_pd(_mm_cmpeq_pd(xFimAntes, xInicio), _mm_cmpeq_pd(yFimAntes, yInicio));
    const int quebra = _mm_movemask_pd(_mm_and_pd(naArea, emSeguida)) ^ 3;
    _mm_storeu_pd(px + (k - de), _mm_add_pd(xb, _mm_mul_pd(um, dx)));
    _mm_storeu_pd(py + (k - de), _mm_add_pd(yb, _mm_mul_pd(um, dy)));
    // Bit 0 set means that bar k itself fails, whatever bar k + 1 does; otherwise bar k still
    // counts and the run ends before k + 1.
    if (quebra != 0) return k - de + ((quebra & 1) ? 0 : 1);
  }
#endif
  for (; k <= ate; ++k) {
    if (!DentroDaArea(valor[k], yv[k])) break;
    const SegmentoDaBarra s = Segmento(yv, k, desvio, W);
    // An exact comparison on purpose: a gap of one last bit already breaks the polyline, and a NaN
    // compares as different and stops here too.
    if (s.xFimAnterior != s.x1 || s.yFimAnterior != s.y1) break;
    px[k - de] = s.x2;
    py[k - de] = s.y2;
  }
  // Gives 0 when the first bar stops the run or when de is past ate.
  return k - de;
}

}  // namespace qv
