#pragma once
// Running scans of whole numbers over a block of bars, for the state chains
// of the composite studies: a run's length, a window sum of whole numbers,
// "the last bar that set it". Each bar of such a chain waits on the bar
// before, one at a time; a scan over whole numbers is exact in any order,
// so a vector works 8 bars at once in log steps (each lane adds the lane 1,
// 2 and 4 places before it) and hands its last lane on to the next vector.
// The result is the plain loop's, bit for bit, on every width.
//
// Each scan takes `quantas` values v[0 .. quantas - 1] and the value the
// chain held before them (`antes`), writes the chain's value after each one
// into saida[0 .. quantas - 1] (saida may be v) and gives the last (antes
// when quantas is 0), to be handed to the next block as its `antes`.
//
// AVX-512 where the processor has it (VetoresDasSomas); the narrower widths
// run the plain loop, which is as fast there (no 64-bit max before AVX-512).
#include "indicadores/somas_em_ordem.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

// saida[j] = antes + v[0] + ... + v[j]; the additions wrap modulo 2^64, as
// the vectors' do (a sum beyond int64 is no count of bars anyway).
int64_t SomasCorridas(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t SomasCorridasCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

// saida[j] = max(antes, v[0], ..., v[j]): with v[j] = j where bar j sets
// something and INT64_MIN elsewhere, the last bar that set it.
int64_t MaximosCorridos(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t MaximosCorridosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

// saida[j] = the last non-zero value of v[0 .. j], or antes when all are 0:
// a state that a non-zero code sets and a 0 keeps.
int64_t UltimosNaoNulos(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t UltimosNaoNulosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

#if defined(__x86_64__)
// The same scans on one vector of 8 values, for a pass that keeps its chain
// in registers (call them from a function built for AVX-512): the chain's
// value after each lane of x, from `antes`, the value before lane 0 in every
// lane, which becomes the value after lane 7. Only the join with `antes`
// waits on the vector before. (The masked forms with every lane set are the
// plain instructions; GCC 12 warns of the unmasked ones' undefined lanes.)
#define QV_VARREDURA8(NEUTRO, JUNTA)                                                   \
  const __m512i neutro = (NEUTRO);                                                     \
  x = JUNTA(_mm512_maskz_alignr_epi64(0xFF, x, neutro, 7), x);                         \
  x = JUNTA(_mm512_maskz_alignr_epi64(0xFF, x, neutro, 6), x);                         \
  x = JUNTA(_mm512_maskz_alignr_epi64(0xFF, x, neutro, 4), x);                         \
  const __m512i fim = _mm512_maskz_permutexvar_epi64(0xFF, _mm512_set1_epi64(7), x);   \
  x = JUNTA(antes, x);                                                                 \
  antes = JUNTA(antes, fim);                                                           \
  return x;
// JUNTA(a, b): the chain's value after b from its value a before it.
#define QV_JUNTA_SOMA(a, b) _mm512_add_epi64(a, b)
#define QV_JUNTA_MAXIMO(a, b) _mm512_maskz_max_epi64(0xFF, a, b)
#define QV_JUNTA_NAO_NULO(a, b) _mm512_mask_blend_epi64(_mm512_test_epi64_mask(b, b), a, b)

[[gnu::target("avx512f"), gnu::always_inline]] inline __m512i SomasCorridas8(__m512i x, __m512i& antes) {
  QV_VARREDURA8(_mm512_setzero_si512(), QV_JUNTA_SOMA)
}
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512i MaximosCorridos8(__m512i x, __m512i& antes) {
  QV_VARREDURA8(_mm512_set1_epi64(INT64_MIN), QV_JUNTA_MAXIMO)
}
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512i UltimosNaoNulos8(__m512i x, __m512i& antes) {
  QV_VARREDURA8(_mm512_setzero_si512(), QV_JUNTA_NAO_NULO)
}

#undef QV_VARREDURA8
#undef QV_JUNTA_SOMA
#undef QV_JUNTA_MAXIMO
#undef QV_JUNTA_NAO_NULO
#endif

}  // namespace qv
