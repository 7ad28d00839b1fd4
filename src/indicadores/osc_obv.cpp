#include "indicadores/osc_obv.h"

#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

int InicioOBV(int n) { return n >= 1 ? 1 : 0; }

bool CalculaOBV(std::span<const double> fech, std::span<const double> vol, std::span<double> obv) {
  if (vol.size() < fech.size() || obv.size() < fech.size()) {
    std::fill(obv.begin(), obv.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(fech.size()) - 1;
  if (n < 0) return true;
  obv[0] = kSemValor;
  if (n < 1) return true;
  const double* f = fech.data();
  const double* v = vol.data();
  double* out = obv.data();
  [[maybe_unused]] double total = 0;
  out[1] = 0;
  // The sign of the change picks add, subtract or keep through masks, not
  // through a branch that a noisy series would make the processor mispredict.
#if defined(__SSE2__)
  __m128d acumulado = _mm_setzero_pd();
  for (int i = 2; i <= n; ++i) {
    const __m128d atual = _mm_load_sd(f + i), anterior = _mm_load_sd(f + i - 1);
    __m128d volume = _mm_load_sd(v + i);
    volume = _mm_and_pd(volume, _mm_cmpord_sd(volume, volume));  // not a number: nothing
    const __m128d sobe = _mm_and_pd(_mm_cmpgt_sd(atual, anterior), volume);
    const __m128d desce = _mm_and_pd(_mm_cmplt_sd(atual, anterior), volume);
    acumulado = _mm_add_sd(acumulado, _mm_sub_sd(sobe, desce));
    _mm_store_sd(out + i, acumulado);
  }
#else
  for (int i = 2; i <= n; ++i) {
    const double volume = std::isnan(v[i]) ? 0.0 : v[i];
    total += f[i] > f[i - 1] ? volume : f[i] < f[i - 1] ? -volume : 0.0;
    out[i] = total;
  }
#endif
  return true;
}

}  // namespace qv
