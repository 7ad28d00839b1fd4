#include "indicadores/somas_em_ordem.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Built with -ffp-contract=off: a square fused into its running sum would
// round once where the lone loop rounds twice (AVX-512 brings FMA with it).

namespace qv {

namespace {

// The body of one width's side-by-side sums: W doubles a vector, R vectors
// of windows at a time (as many running sums as keep the adder busy without
// leaving the registers), each lane adding its own window's values in order.
// A macro and not a template: the vector type must be lowered inside the
// function that carries the target, which an inlined template is not.
// Gives the windows done, a whole number of groups.
#define QV_SOMAS_LADO_A_LADO(W, R)                                    \
  using Vetor = double __attribute__((vector_size(8 * (W))));        \
  constexpr int kJanelas = (W) * (R);                                 \
  int j = 0;                                                          \
  for (; j + kJanelas <= quantas; j += kJanelas) {                    \
    Vetor s[R] = {}, q[R] = {};                                       \
    const double* p = inicio + j;                                     \
    for (int k = 0; k < periodo; ++k) {                               \
      _Pragma("GCC unroll 8") for (int r = 0; r < (R); ++r) {         \
        Vetor valor;                                                  \
        std::memcpy(&valor, p + k + (W) * r, sizeof valor);           \
        s[r] += valor;                                                \
        if constexpr (Quadrados) q[r] += valor * valor;               \
      }                                                               \
    }                                                                 \
    for (int r = 0; r < (R); ++r) {                                   \
      std::memcpy(somas + j + (W) * r, &s[r], sizeof(Vetor));         \
      if constexpr (Quadrados) std::memcpy(quadrados + j + (W) * r, &q[r], sizeof(Vetor)); \
    }                                                                 \
  }                                                                   \
  return j;

// With the squares each window keeps two running sums: half the vectors.
template <bool Quadrados>
int LadoALadoSse2(const double* inicio, int periodo, int quantas, double* somas, double* quadrados) {
  QV_SOMAS_LADO_A_LADO(2, 4)
}

#if defined(__x86_64__)
template <bool Quadrados>
[[gnu::target("avx2")]] int LadoALadoAvx2(const double* inicio, int periodo, int quantas, double* somas,
                                          double* quadrados) {
  QV_SOMAS_LADO_A_LADO(4, Quadrados ? 4 : 8)
}

#endif

#undef QV_SOMAS_LADO_A_LADO

#if defined(__x86_64__)
// AVX-512 loads each run of 8 values of a group's input once: a window's
// value at step k is then lane (k mod 8) onwards of one loaded vector and
// the start of the next, put together in a register (valignq). A load for
// every step and window vector would mostly straddle two cache lines, and
// those loads, not the additions, set the pace. The additions are the
// same: each lane adds its window's values in order, one by one.
using Zmm = __m512d;

// Step k0 + D of R vectors of windows: a[r] holds the values from
// p + k0 + 8 r, and the window vector r needs lanes D.. of a[r] then lanes
// ..D - 1 of a[r + 1].
template <int D, bool Quadrados, int R>
[[gnu::target("avx512f"), gnu::always_inline]] inline void PassoAvx512(const Zmm* a, Zmm* s, Zmm* q) {
  _Pragma("GCC unroll 8") for (int r = 0; r < R; ++r) {
    Zmm valor = a[r];
    // valignq; GCC lowers the same shuffle written generically to the
    // two-source permute, which is slower here. The unmasked intrinsic
    // trips GCC 12's uninitialised warning: every lane is taken anyway.
    if constexpr (D > 0)
      valor = _mm512_castsi512_pd(_mm512_mask_alignr_epi64(_mm512_castpd_si512(a[r]), static_cast<__mmask8>(0xFF),
                                                           _mm512_castpd_si512(a[r + 1]),
                                                           _mm512_castpd_si512(a[r]), D));
    s[r] = _mm512_add_pd(s[r], valor);
    if constexpr (Quadrados) q[r] = _mm512_add_pd(q[r], _mm512_mul_pd(valor, valor));
  }
}

// Steps k0 .. k0 + N - 1 (0 < N <= 8). Of a[R] only lanes 0 .. N - 2 are
// read, and only those are loaded: the lanes past them may lie past the
// input's last value.
template <int N, bool Quadrados, int R>
[[gnu::target("avx512f"), gnu::always_inline]] inline void PassosAvx512(const double* p, int k0, Zmm* s, Zmm* q) {
  Zmm a[R + 1];
  for (int r = 0; r < R; ++r) a[r] = _mm512_loadu_pd(p + k0 + 8 * r);
  a[R] = _mm512_maskz_loadu_pd(static_cast<__mmask8>((1u << (N - 1)) - 1), p + k0 + 8 * R);
  PassoAvx512<0, Quadrados, R>(a, s, q);
  if constexpr (N > 1) PassoAvx512<1, Quadrados, R>(a, s, q);
  if constexpr (N > 2) PassoAvx512<2, Quadrados, R>(a, s, q);
  if constexpr (N > 3) PassoAvx512<3, Quadrados, R>(a, s, q);
  if constexpr (N > 4) PassoAvx512<4, Quadrados, R>(a, s, q);
  if constexpr (N > 5) PassoAvx512<5, Quadrados, R>(a, s, q);
  if constexpr (N > 6) PassoAvx512<6, Quadrados, R>(a, s, q);
  if constexpr (N > 7) PassoAvx512<7, Quadrados, R>(a, s, q);
}

// Steps de .. ate - 1 of R vectors of windows whose input starts at p: the
// runs of 8, then the last run's steps, each count in its own straight code.
template <bool Quadrados, int R>
[[gnu::target("avx512f"), gnu::always_inline]] inline void SomaAvx512(const double* p, int de, int ate, Zmm* s,
                                                                      Zmm* q) {
  int k = de;
  for (; k + 8 <= ate; k += 8) PassosAvx512<8, Quadrados, R>(p, k, s, q);
  switch (ate - k) {
    case 1: PassosAvx512<1, Quadrados, R>(p, k, s, q); break;
    case 2: PassosAvx512<2, Quadrados, R>(p, k, s, q); break;
    case 3: PassosAvx512<3, Quadrados, R>(p, k, s, q); break;
    case 4: PassosAvx512<4, Quadrados, R>(p, k, s, q); break;
    case 5: PassosAvx512<5, Quadrados, R>(p, k, s, q); break;
    case 6: PassosAvx512<6, Quadrados, R>(p, k, s, q); break;
    case 7: PassosAvx512<7, Quadrados, R>(p, k, s, q); break;
    default: break;
  }
}

template <int R>
[[gnu::target("avx512f"), gnu::always_inline]] inline void GuardaAvx512(const Zmm* v, double* destino) {
  for (int r = 0; r < R; ++r) _mm512_storeu_pd(destino + 8 * r, v[r]);
}

template <bool Quadrados>
[[gnu::target("avx512f")]] int LadoALadoAvx512(const double* inicio, int periodo, int quantas, double* somas,
                                               double* quadrados) {
  constexpr int R = 4;
  int j = 0;
  for (; j + 8 * R <= quantas; j += 8 * R) {
    Zmm s[R], q[R];
    for (int r = 0; r < R; ++r) s[r] = q[r] = _mm512_setzero_pd();
    SomaAvx512<Quadrados, R>(inicio + j, 0, periodo, s, q);
    GuardaAvx512<R>(s, somas + j);
    if constexpr (Quadrados) GuardaAvx512<R>(q, quadrados + j);
  }
  return j;
}

// Long windows of plain sums, lanes across stretches: lane l sums the
// windows l*L .. l*L + L - 1 of a slice of 8 L, so each lane walks its own
// run of the input. The slice's input is first copied into 8 interleaved
// columns (row t holds value t of every lane's run), after which every
// step of every lane is one aligned load and no shuffle, and one loaded row
// feeds 8 neighbouring windows at once. Each window still adds its values
// one by one, in order, from zero. The copy costs about a row per window
// and is repaid only when windows are long (SomasSoLongas).
constexpr int kLinhasPorLado = 32;  // L at most: a slice of 256 windows
constexpr int kPeriodoTransposto = 256;  // the longest window the columns hold
// The shortest window the copy into columns pays for.
constexpr int kPeriodoSoLongas = 16;

// Rows 0..7 of v become its columns (v[i] lane l <- v[l] lane i). Masked
// forms with every lane set, as above: GCC 12 warns on the unmasked ones.
[[gnu::target("avx512f"), gnu::always_inline]] inline Zmm Baixos(Zmm a, Zmm b) {
  return _mm512_mask_unpacklo_pd(a, static_cast<__mmask8>(0xFF), a, b);
}
[[gnu::target("avx512f"), gnu::always_inline]] inline Zmm Altos(Zmm a, Zmm b) {
  return _mm512_mask_unpackhi_pd(a, static_cast<__mmask8>(0xFF), a, b);
}
template <int Imm>
[[gnu::target("avx512f"), gnu::always_inline]] inline Zmm Quartos(Zmm a, Zmm b) {
  return _mm512_mask_shuffle_f64x2(a, static_cast<__mmask8>(0xFF), a, b, Imm);
}

[[gnu::target("avx512f"), gnu::always_inline]] inline void Transpoe8x8(Zmm* v) {
  Zmm t[8], u[8];
  _Pragma("GCC unroll 8") for (int i = 0; i < 8; i += 2) {
    t[i] = Baixos(v[i], v[i + 1]);
    t[i + 1] = Altos(v[i], v[i + 1]);
  }
  _Pragma("GCC unroll 8") for (int i = 0; i < 8; i += 4) {
    u[i] = Quartos<0x88>(t[i], t[i + 2]);
    u[i + 1] = Quartos<0x88>(t[i + 1], t[i + 3]);
    u[i + 2] = Quartos<0xDD>(t[i], t[i + 2]);
    u[i + 3] = Quartos<0xDD>(t[i + 1], t[i + 3]);
  }
  _Pragma("GCC unroll 8") for (int i = 0; i < 4; ++i) {
    v[i] = Quartos<0x88>(u[i], u[i + 4]);
    v[i + 4] = Quartos<0xDD>(u[i], u[i + 4]);
  }
}

// Rows 0 .. linhas - 1 of the columns: lane l of row t is inicio[l L + t].
// The last block of 8 rows loads only the rows that exist: lane 7's last
// row is the slice's last input value.
[[gnu::target("avx512f"), gnu::always_inline]] inline void Colunas(const double* inicio, int L, int linhas,
                                                                   Zmm* colunas) {
  int t = 0;
  for (; t + 8 <= linhas; t += 8) {
    Zmm v[8];
    _Pragma("GCC unroll 8") for (int l = 0; l < 8; ++l) v[l] = _mm512_loadu_pd(inicio + l * L + t);
    Transpoe8x8(v);
    _Pragma("GCC unroll 8") for (int i = 0; i < 8; ++i) colunas[t + i] = v[i];
  }
  if (t < linhas) {
    const auto mascara = static_cast<__mmask8>((1u << (linhas - t)) - 1);
    Zmm v[8];
    _Pragma("GCC unroll 8") for (int l = 0; l < 8; ++l) v[l] = _mm512_maskz_loadu_pd(mascara, inicio + l * L + t);
    Transpoe8x8(v);
    _Pragma("GCC unroll 8") for (int i = 0; i < 8; ++i) colunas[t + i] = v[i];
  }
}

// Windows i .. i + 7 of every lane: row m feeds window i + r when
// 0 <= m - i - r < periodo (periodo >= 8), so the first and last 7 rows
// feed some of them and the rows between feed all 8.
[[gnu::target("avx512f"), gnu::always_inline]] inline void OitoPorLado(const Zmm* colunas, int i, int periodo,
                                                                       Zmm* s) {
  _Pragma("GCC unroll 8") for (int r = 0; r < 8; ++r) s[r] = _mm512_setzero_pd();
  _Pragma("GCC unroll 8") for (int h = 0; h < 7; ++h) {
    const Zmm x = colunas[i + h];
    _Pragma("GCC unroll 8") for (int r = 0; r <= h; ++r) s[r] = _mm512_add_pd(s[r], x);
  }
  for (int m = i + 7; m < i + periodo; ++m) {
    const Zmm x = colunas[m];
    _Pragma("GCC unroll 8") for (int r = 0; r < 8; ++r) s[r] = _mm512_add_pd(s[r], x);
  }
  _Pragma("GCC unroll 8") for (int t = 1; t < 8; ++t) {
    const Zmm x = colunas[i + periodo - 1 + t];
    _Pragma("GCC unroll 8") for (int r = t; r < 8; ++r) s[r] = _mm512_add_pd(s[r], x);
  }
}

// Plain sums of 8 <= periodo <= kPeriodoTransposto in slices of 64, 128,
// 192 or 256 windows; gives the windows done.
[[gnu::target("avx512f")]] int SomasSoLongasAvx512(const double* inicio, int periodo, int quantas, double* somas) {
  alignas(64) Zmm colunas[kLinhasPorLado + kPeriodoTransposto + 7];
  int j = 0;
  while (quantas - j >= 64) {
    const int L = std::min(kLinhasPorLado, (quantas - j) / 64 * 8);
    Colunas(inicio + j, L, L + periodo - 1, colunas);
    for (int i = 0; i < L; i += 8) {
      Zmm s[8];
      OitoPorLado(colunas, i, periodo, s);
      // Lane l of s[r] is window l L + i + r: transposed, s[l] holds lane
      // l's 8 windows side by side.
      Transpoe8x8(s);
      _Pragma("GCC unroll 8") for (int l = 0; l < 8; ++l) _mm512_storeu_pd(somas + j + l * L + i, s[l]);
    }
    j += 8 * L;
  }
  return j;
}
#endif

// Two windows from the same first bar, `curto` and `longo` values: the
// longer one's running sums, after its first `curto` values, are the
// shorter one's sums, so one chain of additions gives both (the sums and
// squares of the shorter window are handed out on the way, then the chain
// goes on). Each lane adds its window's values in order, as above.
// (A macro too, not a lambda: a lambda carries no target of its own.)
#define QV_SOMA_DE_ATE(W, R, de, ate)                                                              \
  for (int k = (de); k < (ate); ++k) {                                                         \
    _Pragma("GCC unroll 8") for (int r = 0; r < (R); ++r) {                                    \
      Vetor valor;                                                                             \
      std::memcpy(&valor, p + k + (W) * r, sizeof valor);                                      \
      s[r] += valor;                                                                           \
      q[r] += valor * valor;                                                                   \
    }                                                                                          \
  }

#define QV_SOMAS_ENCADEADAS(W, R)                                                              \
  using Vetor = double __attribute__((vector_size(8 * (W))));                                  \
  constexpr int kJanelas = (W) * (R);                                                          \
  int j = 0;                                                                                   \
  for (; j + kJanelas <= quantas; j += kJanelas) {                                             \
    Vetor s[R] = {}, q[R] = {};                                                                \
    const double* p = inicio + j;                                                              \
    QV_SOMA_DE_ATE(W, R, 0, curto)                                                                \
    for (int r = 0; r < (R); ++r) {                                                            \
      std::memcpy(curtas.somas + j + (W) * r, &s[r], sizeof(Vetor));                           \
      std::memcpy(curtas.quadrados + j + (W) * r, &q[r], sizeof(Vetor));                       \
    }                                                                                          \
    QV_SOMA_DE_ATE(W, R, curto, longo)                                                            \
    for (int r = 0; r < (R); ++r) {                                                            \
      std::memcpy(longas.somas + j + (W) * r, &s[r], sizeof(Vetor));                           \
      std::memcpy(longas.quadrados + j + (W) * r, &q[r], sizeof(Vetor));                       \
    }                                                                                          \
  }                                                                                            \
  return j;

int EncadeadasSse2(const double* inicio, int curto, int longo, int quantas, SomasEQuadrados curtas,
                   SomasEQuadrados longas) {
  QV_SOMAS_ENCADEADAS(2, 4)
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] int EncadeadasAvx2(const double* inicio, int curto, int longo, int quantas,
                                           SomasEQuadrados curtas, SomasEQuadrados longas) {
  QV_SOMAS_ENCADEADAS(4, 4)
}

[[gnu::target("avx512f")]] int EncadeadasAvx512(const double* inicio, int curto, int longo, int quantas,
                                                SomasEQuadrados curtas, SomasEQuadrados longas) {
  constexpr int R = 4;
  int j = 0;
  for (; j + 8 * R <= quantas; j += 8 * R) {
    Zmm s[R], q[R];
    for (int r = 0; r < R; ++r) s[r] = q[r] = _mm512_setzero_pd();
    SomaAvx512<true, R>(inicio + j, 0, curto, s, q);
    GuardaAvx512<R>(s, curtas.somas + j);
    GuardaAvx512<R>(q, curtas.quadrados + j);
    SomaAvx512<true, R>(inicio + j, curto, longo, s, q);
    GuardaAvx512<R>(s, longas.somas + j);
    GuardaAvx512<R>(q, longas.quadrados + j);
  }
  return j;
}
#endif

#undef QV_SOMAS_ENCADEADAS
#undef QV_SOMA_DE_ATE

SomasEQuadrados Adiante(SomasEQuadrados v, int j) { return {v.somas + j, v.quadrados + j}; }

template <bool Quadrados>
void Somas(VetoresSomas v, const double* inicio, int periodo, int quantas, double* somas, double* quadrados) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) {
    if (!Quadrados && periodo >= kPeriodoSoLongas && periodo <= kPeriodoTransposto)
      j = SomasSoLongasAvx512(inicio, periodo, quantas, somas);
    j += LadoALadoAvx512<Quadrados>(inicio + j, periodo, quantas - j, somas + j, Quadrados ? quadrados + j : nullptr);
  }
  else if (v == VetoresSomas::Avx2) j = LadoALadoAvx2<Quadrados>(inicio, periodo, quantas, somas, quadrados);
#endif
  // What is left of the wide groups goes by pairs, then one by one.
  j += LadoALadoSse2<Quadrados>(inicio + j, periodo, quantas - j, somas + j, Quadrados ? quadrados + j : nullptr);
  for (; j < quantas; ++j) {
    double s = 0, q = 0;
    for (int k = 0; k < periodo; ++k) {
      s += inicio[j + k];
      if constexpr (Quadrados) q += inicio[j + k] * inicio[j + k];
    }
    somas[j] = s;
    if constexpr (Quadrados) quadrados[j] = q;
  }
}

// The quotients of a stretch by one divisor, a vector at a time; each
// gives the values it did.
#if defined(__x86_64__)
[[gnu::target("avx2")]] int DivideAvx2(double* v, int quantas, double divisor) {
  const __m256d d = _mm256_set1_pd(divisor);
  int j = 0;
  for (; j + 4 <= quantas; j += 4) _mm256_storeu_pd(v + j, _mm256_div_pd(_mm256_loadu_pd(v + j), d));
  return j;
}

[[gnu::target("avx512f")]] int DivideAvx512(double* v, int quantas, double divisor) {
  const __m512d d = _mm512_set1_pd(divisor);
  int j = 0;
  for (; j + 8 <= quantas; j += 8) _mm512_storeu_pd(v + j, _mm512_div_pd(_mm512_loadu_pd(v + j), d));
  return j;
}
#endif

VetoresSomas MaisLargos() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx512f")) return VetoresSomas::Avx512;
  if (__builtin_cpu_supports("avx2")) return VetoresSomas::Avx2;
#endif
  return VetoresSomas::Sse2;
}

}  // namespace

bool VetoresDisponiveis(VetoresSomas v) {
  static const VetoresSomas maisLargos = MaisLargos();
  return static_cast<int>(v) <= static_cast<int>(maisLargos);
}

VetoresSomas& VetoresDasSomas() {
  static VetoresSomas escolhidos = MaisLargos();
  return escolhidos;
}

void SomasDeJanelasCom(VetoresSomas v, const double* inicio, int periodo, int quantas, double* somas,
                       double* quadrados) {
  if (quadrados) Somas<true>(v, inicio, periodo, quantas, somas, quadrados);
  else Somas<false>(v, inicio, periodo, quantas, somas, nullptr);
}

void SomasEncadeadasCom(VetoresSomas v, const double* inicio, int curto, int longo, int quantas,
                        SomasEQuadrados curtas, SomasEQuadrados longas) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = EncadeadasAvx512(inicio, curto, longo, quantas, curtas, longas);
  else if (v == VetoresSomas::Avx2) j = EncadeadasAvx2(inicio, curto, longo, quantas, curtas, longas);
#endif
  j += EncadeadasSse2(inicio + j, curto, longo, quantas - j, Adiante(curtas, j), Adiante(longas, j));
  for (; j < quantas; ++j) {
    double s = 0, q = 0;
    for (int k = 0; k < longo; ++k) {
      if (k == curto) {
        curtas.somas[j] = s;
        curtas.quadrados[j] = q;
      }
      s += inicio[j + k];
      q += inicio[j + k] * inicio[j + k];
    }
    if (curto == longo) {
      curtas.somas[j] = s;
      curtas.quadrados[j] = q;
    }
    longas.somas[j] = s;
    longas.quadrados[j] = q;
  }
}

void SomasEncadeadas(const double* inicio, int curto, int longo, int quantas, SomasEQuadrados curtas,
                     SomasEQuadrados longas) {
  SomasEncadeadasCom(VetoresDasSomas(), inicio, curto, longo, quantas, curtas, longas);
}

void DivideTrechoCom(VetoresSomas vetores, double* v, int quantas, double divisor) {
  int j = 0;
#if defined(__x86_64__)
  if (vetores == VetoresSomas::Avx512) j = DivideAvx512(v, quantas, divisor);
  else if (vetores == VetoresSomas::Avx2) j = DivideAvx2(v, quantas, divisor);
#endif
  for (; j < quantas; ++j) v[j] /= divisor;
}

void DivideTrecho(double* v, int quantas, double divisor) { DivideTrechoCom(VetoresDasSomas(), v, quantas, divisor); }

void SomasDeJanelas(const double* inicio, int periodo, int quantas, double* somas, double* quadrados) {
  SomasDeJanelasCom(VetoresDasSomas(), inicio, periodo, quantas, somas, quadrados);
}

}  // namespace qv
