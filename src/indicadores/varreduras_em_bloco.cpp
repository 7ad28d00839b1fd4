/*
 * Runs three chained scans over blocks of int64 values (running sum, running maximum, last
 * non-zero value), each with an AVX-512 path and a plain loop that give the same results. The
 * short-named entry points ask VetoresDasSomas for the width and pass it to their "Com" twin,
 * which branches on it. The AVX-512 paths share one template that differs only in the 8-lane step
 * and the neutral value. No state is kept between calls: the chain lives in `antes` and the
 * returned value.
 */
#include "indicadores/varreduras_em_bloco.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

#if defined(__x86_64__)
// A block on AVX-512, a vector at a time; the last vector reads and writes
// only the lanes it has, the others loaded as the scan's neutral value
// (which keeps the last lane's value the block's).
template <auto Varre8>
[[gnu::target("avx512f"), gnu::always_inline]] inline int64_t VarreAvx512(const int64_t* v, int quantas, int64_t antes,
                                                                         int64_t* saida, int64_t neutro) {
  const __m512i n = _mm512_set1_epi64(neutro);
  __m512i a = _mm512_set1_epi64(antes);
  for (int j = 0; j < quantas; j += 8) {
    // With quantas = 11 the second pass has j = 8 and 3 values left, so k = (1 << 3) - 1 = 7:
    // lanes 0 to 2 are read and written, and memory past the block is not touched.
    const __mmask8 k = quantas - j >= 8 ? __mmask8(0xFF) : __mmask8((1u << (quantas - j)) - 1);
    // The load comes before the store, so saida may be v itself. Varre8 also moves `a` on to the
    // chain's value after lane 7.
    _mm512_mask_storeu_epi64(saida + j, k, Varre8(_mm512_mask_loadu_epi64(n, k, v + j), a));
  }
  int64_t r;
  // Every lane of `a` holds the same value, so lane 0 is enough; with quantas 0 that is still
  // `antes`.
  _mm512_mask_storeu_epi64(&r, 1, a);
  return r;
}

[[gnu::target("avx512f")]] int64_t SomasAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  return VarreAvx512<SomasCorridas8>(v, quantas, antes, saida, 0);
}

[[gnu::target("avx512f")]] int64_t MaximosAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  // The neutral must be the smallest int64: padding with 0 would turn a running maximum of -5 into
  // 0 in a partial last vector.
  return VarreAvx512<MaximosCorridos8>(v, quantas, antes, saida, std::numeric_limits<int64_t>::min());
}

[[gnu::target("avx512f")]] int64_t NaoNulosAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  return VarreAvx512<UltimosNaoNulos8>(v, quantas, antes, saida, 0);
}
#endif

}  // namespace

int64_t SomasCorridasCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
#if defined(__x86_64__)
  // Avx512 may be passed only where the processor has it; any other width takes the loop below.
  if (vetores == VetoresSomas::Avx512) return SomasAvx512(v, quantas, antes, saida);
#endif
  // Unsigned, to wrap as the vectors do.
  auto s = static_cast<uint64_t>(antes);
  for (int j = 0; j < quantas; ++j) saida[j] = static_cast<int64_t>(s += static_cast<uint64_t>(v[j]));
  return static_cast<int64_t>(s);
}

int64_t MaximosCorridosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
#if defined(__x86_64__)
  if (vetores == VetoresSomas::Avx512) return MaximosAvx512(v, quantas, antes, saida);
#endif
  for (int j = 0; j < quantas; ++j) saida[j] = antes = std::max(antes, v[j]);
  return antes;
}

int64_t UltimosNaoNulosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
#if defined(__x86_64__)
  if (vetores == VetoresSomas::Avx512) return NaoNulosAvx512(v, quantas, antes, saida);
#endif
  // From antes = 2, the values 0, 5, 0, 3 give 2, 5, 5, 3.
  for (int j = 0; j < quantas; ++j) saida[j] = antes = v[j] != 0 ? v[j] : antes;
  return antes;
}

int64_t SomasCorridas(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  return SomasCorridasCom(VetoresDasSomas(), v, quantas, antes, saida);
}

int64_t MaximosCorridos(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  return MaximosCorridosCom(VetoresDasSomas(), v, quantas, antes, saida);
}

int64_t UltimosNaoNulos(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  return UltimosNaoNulosCom(VetoresDasSomas(), v, quantas, antes, saida);
}

}  // namespace qv
