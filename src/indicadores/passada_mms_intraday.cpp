#include "indicadores/passada_mms_intraday.h"

#include "indicadores/gravacao_em_fluxo.h"
#include "indicadores/somas_em_ordem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

#if defined(__x86_64__)
// The longest second window the pass keeps the first stage's states for:
// those of the previous block sit just before the block's own.
constexpr int kJanelaLembrada = kBarrasPorBloco;

// Every lane. The shuffles and conversions are written in their zeroing
// forms under it: the plain ones start from an undefined vector, which
// GCC 12 reports as read uninitialized once they are inlined.
constexpr __mmask8 kTodas = 0xFF;

// A latch over 64 bars, one bit a bar: set on a bar of `liga`, cleared on
// a bar of `desliga` (never both), else as on the bar before; `antes` (0
// or 1) is the latch before the first bar. Bit j is liga_j | (neither_j &
// bit j-1): the carry out of bit j in (liga | neither) + liga + antes, as
// liga generates a carry and neither propagates one. So one addition
// settles all 64 bars.
inline uint64_t Trava(uint64_t liga, uint64_t desliga, uint64_t antes) {
  const uint64_t x = liga | ~(liga | desliga);
  const unsigned __int128 soma = static_cast<unsigned __int128>(x) + liga + antes;
  const uint64_t vai = static_cast<uint64_t>(soma) ^ x ^ liga;  // bit j: the carry into bit j
  return vai >> 1 | static_cast<uint64_t>(soma >> 64) << 63;
}

// Bars from the first one of `eventos` on (none if it has none).
inline uint64_t DesdeOPrimeiro(uint64_t eventos) { return -(eventos & -eventos); }

// A state of +1, -1 or 0 a bar: 0 outside `valido`, else +1 where `alta`
// holds and -1 where not.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d Estados(uint32_t valido, uint32_t alta) {
  return _mm512_maskz_mov_pd(static_cast<__mmask8>(valido),
                             _mm512_mask_blend_pd(static_cast<__mmask8>(alta), _mm512_set1_pd(-1), _mm512_set1_pd(1)));
}

// The running sum over the 8 lanes (log steps, lanes i-1, i-2..i-3,
// i-4..i-7). Whole numbers only: exact in any order.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d SomaCorrida(__m512d v) {
  const __m512i z = _mm512_setzero_si512();
  v = _mm512_add_pd(v, _mm512_castsi512_pd(_mm512_maskz_alignr_epi64(kTodas, _mm512_castpd_si512(v), z, 7)));
  v = _mm512_add_pd(v, _mm512_castsi512_pd(_mm512_maskz_alignr_epi64(kTodas, _mm512_castpd_si512(v), z, 6)));
  v = _mm512_add_pd(v, _mm512_castsi512_pd(_mm512_maskz_alignr_epi64(kTodas, _mm512_castpd_si512(v), z, 4)));
  return v;
}

// The last lane in every lane.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d Ultima(__m512d v) {
  return _mm512_maskz_permutexvar_pd(kTodas, _mm512_set1_epi64(7), v);
}

// 8 bars of an output from p on; only the lanes in k where the series ends
// in them. Streamed (p then on a 64-byte line), a whole vector goes
// straight to memory: the line is not read first to be owned, and it does
// not push out of the cache the prices the pass still reads.
[[gnu::target("avx512f"), gnu::always_inline]] inline void Grava(double* p, __mmask8 k, __m512d v, bool fluxo) {
  if (k != kTodas)
    _mm512_mask_storeu_pd(p, k, v);
  else if (fluxo)
    _mm512_stream_pd(p, v);
  else
    _mm512_storeu_pd(p, v);
}

// The 8 bits of vector v in a block's words of one bit a bar: its byte, as
// the words lie in memory (little-endian, bar 0 in bit 0 of byte 0).
inline uint32_t Oito(const uint64_t* palavras, int v) { return reinterpret_cast<const uint8_t*>(palavras)[v]; }
inline void PoeOito(uint64_t* palavras, int v, uint32_t bits) {
  reinterpret_cast<uint8_t*>(palavras)[v] = static_cast<uint8_t>(bits);
}

// A block's bars, 8 a vector: the lanes of the series (the last vector may
// stop short of 8).
struct Bloco {
  int b0, quantas;
  int Vetores() const { return (quantas + 7) / 8; }
  int Palavras() const { return (quantas + 63) / 64; }
  __mmask8 Lanes(int v) const { return static_cast<__mmask8>((1u << std::min(8, quantas - 8 * v)) - 1); }
};

// Every pass over a block runs its vectors (or its words) side by side and
// hands on no more than a carry: the divisions, conversions and stores of
// one vector need not wait on the chains of the one before.
[[gnu::target("avx512f")]] void PassadaAvx512(const double* abert, const double* fech, int n, int N1, int N2,
                                              double p1, double p2, double* m1, double* estadoBarra,
                                              double* mediaEstado, double* estado) {
  constexpr int kPalavras = kBarrasPorBloco / 64;
  alignas(64) double somas[kBarrasPorBloco];
  // The previous block's first-stage states, then the block's own: the
  // state leaving the second window is read here, N2 places back. Bars
  // before N1 hold 0.
  alignas(64) double estados[2 * kBarrasPorBloco] = {};
  double* const atuais = estados + kBarrasPorBloco;
  // One bit a bar: the first stage's rises and falls, its latch (1 for +1)
  // and the bars past its first fall; the bars from N2 on; the second
  // window's sums above and below 0; the second stage's latch and the bars
  // from its first move on.
  uint64_t sobe[kPalavras], desce[kPalavras], altas[kPalavras], validos[kPalavras], desdeN2[kPalavras];
  uint64_t positivas[kPalavras], negativas[kPalavras], ants[kPalavras], antValidos[kPalavras];
  // A large series is streamed out, where its four outputs lie alike on
  // 64-byte lines (as one allocator's series do; else ordinary stores).
  // The first block then ends where they reach a line, so every later
  // vector fills one line whole.
  double* const series[4] = {m1, estadoBarra, mediaEstado, estado};
  bool fluxo = GravaEmFluxo(static_cast<size_t>(n) + 1);
  for (double* s : series)
    fluxo = fluxo && (reinterpret_cast<uintptr_t>(s) - reinterpret_cast<uintptr_t>(m1)) % 64 == 0;
  const __m512d d1 = _mm512_set1_pd(p1), d2 = _mm512_set1_pd(p2), zero = _mm512_setzero_pd();
  __m512d soma = zero;  // the second window's sum before the vector, in every lane
  uint64_t alta = 0, comecou = 0, ant = 0, antComecou = 0;
  // (By address: with no bars the series may have no array at all.)
  const uintptr_t inicio = reinterpret_cast<uintptr_t>(m1) + sizeof(double) * static_cast<uintptr_t>(N1);
  const auto linha = static_cast<int>(inicio % 64 / sizeof(double));
  int primeiro = fluxo && linha != 0 ? 8 - linha : kBarrasPorBloco;
  for (Bloco b{N1, 0}; b.b0 <= n; b.b0 += b.quantas, primeiro = kBarrasPorBloco) {
    b.quantas = std::min(primeiro, n - b.b0 + 1);
    SomasDeJanelas(fech + (b.b0 - N1 + 1), N1, b.quantas, somas, nullptr);
    // The next block's closes and opens are asked for while this one is
    // worked (measured faster both from memory and from the second-level
    // cache).
    for (int t = b.b0 + b.quantas; t < b.b0 + b.quantas + kBarrasPorBloco && t <= n; t += 8) {
      __builtin_prefetch(fech + t);
      __builtin_prefetch(abert + t);
    }
    for (uint64_t* p : {sobe, desce, positivas, negativas}) std::fill_n(p, kPalavras, 0);
    // The averages; a close above both its average and its open sets the
    // first stage, below both clears it (a NaN on either side does neither).
    for (int v = 0; v < b.Vetores(); ++v) {
      const int j = 8 * v, i = b.b0 + j;
      const __mmask8 k = b.Lanes(v);
      const __m512d m = _mm512_div_pd(_mm512_maskz_load_pd(k, somas + j), d1);
      const __m512d F = _mm512_maskz_loadu_pd(k, fech + i), O = _mm512_maskz_loadu_pd(k, abert + i);
      Grava(m1 + i, k, m, fluxo);
      PoeOito(sobe, v, _mm512_mask_cmp_pd_mask(_mm512_cmp_pd_mask(F, m, _CMP_GT_OQ), F, O, _CMP_GT_OQ));
      PoeOito(desce, v, _mm512_mask_cmp_pd_mask(_mm512_cmp_pd_mask(F, m, _CMP_LT_OQ), F, O, _CMP_LT_OQ));
    }
    // The first stage stays 0 up to its first fall.
    for (int w = 0; w < b.Palavras(); ++w) {
      altas[w] = Trava(sobe[w], desce[w], alta);
      validos[w] = comecou | DesdeOPrimeiro(desce[w]);
      alta = altas[w] >> 63, comecou = validos[w] >> 63 ? ~uint64_t{0} : 0;
      const int64_t antesDeN2 = int64_t{N2} - (b.b0 + 64 * w);
      desdeN2[w] = antesDeN2 <= 0 ? ~uint64_t{0} : antesDeN2 >= 64 ? 0 : ~uint64_t{0} << antesDeN2;
    }
    // The second window's sum slides by what enters less what leaves
    // (whole numbers: exact in any order); its mean from bar N2. Lanes
    // past the block add nothing and hold no state: a block may end inside
    // a vector and hand its carries on to the next.
    for (int v = 0; v < b.Vetores(); ++v) {
      const int j = 8 * v;
      const __mmask8 k = b.Lanes(v);
      const __m512d eB = Estados(Oito(validos, v) & k, Oito(altas, v));
      _mm512_store_pd(atuais + j, eB);
      Grava(estadoBarra + b.b0 + j, k, eB, fluxo);
      const __m512d corrida = SomaCorrida(_mm512_maskz_sub_pd(k, eB, _mm512_loadu_pd(atuais + j - N2)));
      const __m512d s = _mm512_add_pd(corrida, soma);
      soma = _mm512_add_pd(soma, Ultima(corrida));
      Grava(mediaEstado + b.b0 + j, k, _mm512_maskz_div_pd(static_cast<__mmask8>(Oito(desdeN2, v)), s, d2), fluxo);
      PoeOito(positivas, v, _mm512_mask_cmp_pd_mask(k, s, zero, _CMP_GT_OQ));
      PoeOito(negativas, v, _mm512_mask_cmp_pd_mask(k, s, zero, _CMP_LT_OQ));
    }
    // From bar N2 the second stage takes the first where both have the
    // same sign, else keeps its own; it stays 0 up to its first move.
    for (int w = 0; w < b.Palavras(); ++w) {
      const uint64_t liga = validos[w] & altas[w] & positivas[w] & desdeN2[w];
      const uint64_t desliga = validos[w] & ~altas[w] & negativas[w] & desdeN2[w];
      ants[w] = Trava(liga, desliga, ant);
      antValidos[w] = antComecou | DesdeOPrimeiro(liga | desliga);
      ant = ants[w] >> 63, antComecou = antValidos[w] >> 63 ? ~uint64_t{0} : 0;
    }
    for (int v = 0; v < b.Vetores(); ++v)
      Grava(estado + b.b0 + 8 * v, b.Lanes(v), Estados(Oito(antValidos, v), Oito(ants, v)), fluxo);
    // The states of the last kBarrasPorBloco bars before the next block.
    std::memmove(estados, estados + b.quantas, sizeof(double) * kBarrasPorBloco);
  }
  // Streamed stores are ordered with the others only by a fence.
  if (fluxo) _mm_sfence();
}
#endif

}  // namespace

bool MMSIntradayNumaPassada(const double* abert, const double* fech, int n, int N1, int N2, double p1, double p2,
                            double* m1, double* estadoBarra, double* mediaEstado, double* estado) {
#if defined(__x86_64__)
  if (VetoresDasSomas() != VetoresSomas::Avx512 || N2 > kJanelaLembrada) return false;
  // Before bar N1 there is no average, no code and so no state: +0 in all.
  const int zeros = std::min(N1, n + 1);
  for (double* s : {m1, estadoBarra, mediaEstado, estado}) std::fill_n(s, zeros, 0.0);
  PassadaAvx512(abert, fech, n, N1, N2, p1, p2, m1, estadoBarra, mediaEstado, estado);
  return true;
#else
  (void)abert, (void)fech, (void)n, (void)N1, (void)N2, (void)p1, (void)p2;
  (void)m1, (void)estadoBarra, (void)mediaEstado, (void)estado;
  return false;
#endif
}

}  // namespace qv
