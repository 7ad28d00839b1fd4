#include "indicadores/varreduras_em_bloco.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

#if defined(__x86_64__)
// GCC 12's AVX-512 intrinsics start their unused lanes from a
// self-initialised "undefined" vector, which its inliner then reports.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// One scan on AVX-512: each vector's own scan in three log steps (lane j
// joined with the lane 1, 2 and 4 before it, a neutral value shifted in
// below lane 0), then joined with what came before. The chain from vector
// to vector is that one join: the next vector's `antes` is the join of this
// one's with its own last lane, broadcast before the join. The last vector
// reads and writes only the lanes it has, the others loaded as the neutral
// value, so its last lane holds the scan of the block all the same.
// A macro and not a template: JUNTA is an expression of two vectors.
#define QV_VARREDURA_AVX512(NEUTRO, JUNTA)                                   \
  const __m512i neutro = (NEUTRO);                                          \
  const __m512i ultima = _mm512_set1_epi64(7);                              \
  __m512i carrega = _mm512_set1_epi64(antes);                               \
  for (int j = 0; j < quantas; j += 8) {                                    \
    const __mmask8 k = quantas - j >= 8 ? __mmask8(0xFF) : __mmask8((1u << (quantas - j)) - 1); \
    __m512i x = _mm512_mask_loadu_epi64(neutro, k, v + j);                  \
    x = JUNTA(_mm512_alignr_epi64(x, neutro, 7), x);                        \
    x = JUNTA(_mm512_alignr_epi64(x, neutro, 6), x);                        \
    x = JUNTA(_mm512_alignr_epi64(x, neutro, 4), x);                        \
    const __m512i fim = _mm512_permutexvar_epi64(ultima, x);                \
    _mm512_mask_storeu_epi64(saida + j, k, JUNTA(carrega, x));              \
    carrega = JUNTA(carrega, fim);                                          \
  }                                                                         \
  return _mm_cvtsi128_si64(_mm512_castsi512_si128(carrega));

// JUNTA(antes, depois): the chain's value after `depois` from its value
// before it.
#define QV_SOMA(a, b) _mm512_add_epi64(a, b)
#define QV_MAXIMO(a, b) _mm512_max_epi64(a, b)
#define QV_NAO_NULO(a, b) _mm512_mask_blend_epi64(_mm512_test_epi64_mask(b, b), a, b)

[[gnu::target("avx512f")]] int64_t SomasAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  QV_VARREDURA_AVX512(_mm512_setzero_si512(), QV_SOMA)
}

[[gnu::target("avx512f")]] int64_t MaximosAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  QV_VARREDURA_AVX512(_mm512_set1_epi64(std::numeric_limits<int64_t>::min()), QV_MAXIMO)
}

[[gnu::target("avx512f")]] int64_t NaoNulosAvx512(const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
  QV_VARREDURA_AVX512(_mm512_setzero_si512(), QV_NAO_NULO)
}

#undef QV_SOMA
#undef QV_MAXIMO
#undef QV_NAO_NULO
#undef QV_VARREDURA_AVX512
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

}  // namespace

int64_t SomasCorridasCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida) {
#if defined(__x86_64__)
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
