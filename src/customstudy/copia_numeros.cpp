#include "customstudy/copia_numeros.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

// The extremes over c[de..ate - 1] bar by bar, from `maior` and `menor`.
void ExtremosEmOrdem(const double* c, int de, int ate, double& maior, double& menor) {
  double mx = maior, mn = menor;
  for (int b = de; b < ate; ++b) {
    const double v = c[b];
    mx = v > mx ? v : mx;
    mn = v < mn ? v : mn;
  }
  maior = mx;
  menor = mn;
}

}  // namespace

int CopiaNumeros(const double* c, double* l, int b, int ate, int s, bool primeiraLinha, double& maior,
                 double& menor) {
  // The bars before the extremes start: a copy.
  for (const int antes = std::min(ate, s - 1); b <= antes; ++b) {
    const double v = c[b];
    if (std::isnan(v)) return b;
    l[b] = v;
  }
  if (b > ate) return b;
  double mx = maior, mn = menor;
  if (primeiraLinha && b == s) {
    const double v = c[b];
    if (std::isnan(v)) return b;
    l[b] = v;
    mx = mn = v;
    ++b;
  }
  // Several chains side by side instead of one whose every step waits for
  // the last: each keeps the extremes of its own bars.
  const int inicio = b;
  const double mx0 = mx, mn0 = mn;
#if defined(__SSE2__)
  __m128d maxA = _mm_set1_pd(mx), maxB = maxA, minA = _mm_set1_pd(mn), minB = minA;
  for (; b + 3 <= ate; b += 4) {
    const __m128d va = _mm_loadu_pd(c + b), vb = _mm_loadu_pd(c + b + 2);
    if (_mm_movemask_pd(_mm_or_pd(_mm_cmpunord_pd(va, va), _mm_cmpunord_pd(vb, vb))) != 0) break;
    _mm_storeu_pd(l + b, va);
    _mm_storeu_pd(l + b + 2, vb);
    // v > m ? v : m, lane by lane.
    maxA = _mm_max_pd(va, maxA);
    maxB = _mm_max_pd(vb, maxB);
    minA = _mm_min_pd(va, minA);
    minB = _mm_min_pd(vb, minB);
  }
  double cadeiasMax[4], cadeiasMin[4];
  _mm_storeu_pd(cadeiasMax, maxA);
  _mm_storeu_pd(cadeiasMax + 2, maxB);
  _mm_storeu_pd(cadeiasMin, minA);
  _mm_storeu_pd(cadeiasMin + 2, minB);
#else
  double cadeiasMax[4] = {mx, mx, mx, mx}, cadeiasMin[4] = {mn, mn, mn, mn};
  for (; b + 3 <= ate; b += 4) {
    const double v0 = c[b], v1 = c[b + 1], v2 = c[b + 2], v3 = c[b + 3];
    if (std::isnan(v0) || std::isnan(v1) || std::isnan(v2) || std::isnan(v3)) break;
    l[b] = v0, l[b + 1] = v1, l[b + 2] = v2, l[b + 3] = v3;
    const double v[4] = {v0, v1, v2, v3};
    for (int k = 0; k < 4; ++k) {
      cadeiasMax[k] = v[k] > cadeiasMax[k] ? v[k] : cadeiasMax[k];
      cadeiasMin[k] = v[k] < cadeiasMin[k] ? v[k] : cadeiasMin[k];
    }
  }
#endif
  for (; b <= ate; ++b) {
    const double v = c[b];
    if (std::isnan(v)) break;
    l[b] = v;
    cadeiasMax[0] = v > cadeiasMax[0] ? v : cadeiasMax[0];
    cadeiasMin[0] = v < cadeiasMin[0] ? v : cadeiasMin[0];
  }
  // No NaN reached a chain: the extremes' values are those of the one
  // chain, and two equal values other than zeros are the same number. Of
  // +0 and -0 the one chain keeps the first met, the starting extreme
  // before any bar: only a zero reached from elsewhere needs the order the
  // chains do not keep.
  mx = *std::max_element(cadeiasMax, cadeiasMax + 4);
  mn = *std::min_element(cadeiasMin, cadeiasMin + 4);
  if ((mx == 0 && mx0 != 0) || (mn == 0 && mn0 != 0)) {
    mx = mx0, mn = mn0;
    ExtremosEmOrdem(c, inicio, b, mx, mn);
  } else {
    if (mx == 0) mx = mx0;
    if (mn == 0) mn = mn0;
  }
  maior = mx;
  menor = mn;
  return b;
}

}  // namespace qv
