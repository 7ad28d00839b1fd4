#include "indicadores/compostos_kernels.h"

#include "indicadores/divisoes_lado_a_lado.h"
#include "indicadores/estados_em_bloco.h"
#include "indicadores/gravacao_em_fluxo.h"
#include "indicadores/movimentos_agulhadas.h"
#include "indicadores/passada_mms_intraday.h"
#include "indicadores/somas_em_ordem.h"
#include "indicadores/varreduras_em_bloco.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

void SemValor(std::span<double> s, size_t n) { std::fill_n(s.begin(), std::min(n, s.size()), kSemValor); }

// Zeroes bars 0 .. primeira - 1 of an output (those the series has): the
// bars before the first one its pass writes, which writes every bar from
// there to the end, so the rest needs no zeroing first.
void ZeraAntesDe(std::span<double> s, size_t tam, int64_t primeira) {
  std::fill_n(s.begin(), std::min(tam, static_cast<size_t>(std::max<int64_t>(primeira, 0))), 0.0);
}

// Whole numbers to doubles, two at a time.
void InteirosEmDoubles(const int32_t* v, int quantas, double* r) {
  int j = 0;
#if defined(__SSE2__)
  for (; j + 2 <= quantas; j += 2)
    _mm_storeu_pd(r + j, _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + j))));
#endif
  for (; j < quantas; ++j) r[j] = v[j];
}

// `sim` where `se` holds, else `nao`, by a mask: the state loops choose by
// the direction of a random walk, which the processor would guess wrong
// about every other bar if it were a jump.
int64_t Escolhe(bool se, int64_t sim, int64_t nao) {
  const int64_t m = -static_cast<int64_t>(se);
  return (m & sim) | (~m & nao);
}

// Whether all (any) of the tests hold, every one of them taken: no jump
// waits on the first.
template <typename... Testes>
bool Todos(Testes... t) {
  return (... & static_cast<int>(t));
}
template <typename... Testes>
bool Algum(Testes... t) {
  return (... | static_cast<int>(t));
}

}  // namespace

int PeriodoComposto(double periodo) {
  if (!std::isfinite(periodo) || periodo < 0.5 || periodo > 1e9) return 0;
  return static_cast<int>(std::lround(periodo));
}

namespace {

#if defined(__x86_64__)
// The Super Contagem on AVX-512, 8 bars a vector: each per-bar chain is a
// scan over whole numbers, exact in any order (varreduras_em_bloco.h).
// With R and D the running counts of rises and of falls, the run of rises
// is R less R at the last fall (a running max of R taken at the falls), and
// the same for the falls; the window sums run over (value - value leaving);
// the state, after the first buy, is the last of a buy (+1) or a negative
// sum (-1). A block goes through three passes, so that a value leaving a
// window is read back from its output only after the pass that wrote it
// (read at once, the load would wait on a store it only partly overlaps).
struct SeriesContagem {
  const double* abert;
  const double* fech;
  double* contagem;
  double* mediaContagem;
  double* estado;
  double* mediaEstado;
  int tam, N;
};

// Each chain's value after the last bar done, in every lane. Kept in a
// local of each pass: __m512i may alias anything, so in memory they would
// be stored and loaded again around every store to the series.
struct CadeiasContagem {
  __m512i corridas, ultimaQueda, ultimaAlta, somaContagem, estadoCodigo, somaEstado;
  bool comprou;
};

// A block's counts, states and rises, for the passes after the first.
struct BlocoContagem {
  alignas(64) int64_t contagens[kBarrasPorBloco];
  alignas(64) int64_t estados[kBarrasPorBloco];
  __mmask8 sobes[kBarrasPorBloco / 8];
};

// The lanes of the 8 bars from bar i that are bars of the series / from
// bar `de` on.
inline __mmask8 LanesAte(int i, int tam) { return tam - i >= 8 ? 0xFF : __mmask8((1u << (tam - i)) - 1); }
inline __mmask8 LanesDesde(int i, int de) { return i >= de ? 0xFF : i + 8 <= de ? 0 : __mmask8(0xFFu << (de - i)); }

// Loads, stores and quotients of the lanes k; the passes call them with
// k = 0xFF on every whole vector, where they are the plain instructions.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d Carrega(__mmask8 k, const double* p) {
  return k == 0xFF ? _mm512_loadu_pd(p) : _mm512_maskz_loadu_pd(k, p);
}
[[gnu::target("avx512f"), gnu::always_inline]] inline void Grava(__mmask8 k, double* p, __m512d v) {
  if (k == 0xFF) _mm512_storeu_pd(p, v);
  else _mm512_mask_storeu_pd(p, k, v);
}
[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline __m512d Media(__mmask8 k, __m512i soma,
                                                                           __m512d periodo) {
  const __m512d s = _mm512_cvtepi64_pd(soma);
  return k == 0xFF ? _mm512_div_pd(s, periodo) : _mm512_maskz_div_pd(k, s, periodo);
}

// What bars i .. i + 7 (the lanes k from bar N) of a whole-number output
// held N bars before (0 before bar N).
[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline __m512i Saindo(const double* serie, int i, int N,
                                                                             __mmask8 k) {
  if (i >= N) return _mm512_cvttpd_epi64(Carrega(k, serie + (i - N)));
  alignas(64) int64_t v[8] = {};
  for (int l = N - i; l < 8; ++l)
    if (k >> l & 1) v[l] = static_cast<int64_t>(serie[i + l - N]);
  return _mm512_load_si512(v);
}

// One vector of each pass: bars i .. i + 7, entry j of the block, k the
// lanes that are bars of the series, desde those from bar 2 (the first
// pass: bars 0 and 1 have no move) or from bar N (the others).
[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline void Contagem8(const SeriesContagem& s,
                                                                             CadeiasContagem& c, BlocoContagem& b,
                                                                             int i, int j, __mmask8 k,
                                                                             __mmask8 desde) {
  const __m512i um = _mm512_set1_epi64(1), umAlto = _mm512_set1_epi64(int64_t{1} << 32);
  const __m512d F = Carrega(k, s.fech + i), ant = Carrega(desde, s.fech + i - 1);
  const __mmask8 sobe = _mm512_mask_cmp_pd_mask(desde, F, ant, _CMP_GT_OQ);
  const __mmask8 desce = _mm512_mask_cmp_pd_mask(desde, F, ant, _CMP_LT_OQ);
  // Both running counts in one scan: rises in the low half, falls in the
  // high one (neither reaches 2^32).
  const __m512i RD = SomasCorridas8(_mm512_mask_mov_epi64(_mm512_maskz_mov_epi64(sobe, um), desce, umAlto), c.corridas);
  const __m512i R = _mm512_and_si512(RD, _mm512_set1_epi64(0xFFFFFFFF));
  const __m512i D = _mm512_maskz_srli_epi64(0xFF, RD, 32);
  const __m512i altas = _mm512_sub_epi64(R, MaximosCorridos8(_mm512_maskz_mov_epi64(desce, R), c.ultimaQueda));
  const __m512i baixas = _mm512_sub_epi64(D, MaximosCorridos8(_mm512_maskz_mov_epi64(sobe, D), c.ultimaAlta));
  const __m512i contagem = _mm512_sub_epi64(altas, baixas);
  _mm512_store_si512(b.contagens + j, contagem);
  Grava(k, s.contagem + i, _mm512_cvtepi64_pd(contagem));
  b.sobes[j / 8] = sobe;
}

[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline void Estado8(const SeriesContagem& s,
                                                                           CadeiasContagem& c, BlocoContagem& b,
                                                                           __m512d periodo, int i, int j,
                                                                           __mmask8 k, __mmask8 desde) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i contagem = _mm512_load_si512(b.contagens + j);
  const __m512i S = SomasCorridas8(_mm512_sub_epi64(contagem, Saindo(s.contagem, i, s.N, desde)), c.somaContagem);
  Grava(k, s.mediaContagem + i, Media(desde, S, periodo));
  // The averaged count has the sign of its sum (the divisor is at least
  // 0.5): the tests read the sum.
  const __m512d F = Carrega(k, s.fech + i), A = Carrega(k, s.abert + i);
  const __mmask8 compra = _mm512_mask_cmpgt_epi64_mask(desde & b.sobes[j / 8], contagem, _mm512_set1_epi64(2)) &
                          _mm512_cmpgt_epi64_mask(S, zero) & _mm512_cmp_pd_mask(F, A, _CMP_GT_OQ);
  const __mmask8 negativa = _mm512_mask_cmplt_epi64_mask(desde, S, zero);
  const __m512i codigo = _mm512_mask_mov_epi64(_mm512_maskz_mov_epi64(negativa, _mm512_set1_epi64(-1)), compra,
                                               _mm512_set1_epi64(1));
  const __m512i ultimo = UltimosNaoNulos8(codigo, c.estadoCodigo);
  // Before the first buy the state is 0, whatever the sums.
  const unsigned compras = compra;
  const __mmask8 desdeACompra = c.comprou ? 0xFF : __mmask8(~((compras & (0u - compras)) - 1u));
  c.comprou |= compras != 0;
  const __m512i estado = _mm512_maskz_mov_epi64(desdeACompra, ultimo);
  _mm512_store_si512(b.estados + j, estado);
  Grava(k, s.estado + i, _mm512_cvtepi64_pd(estado));
}

[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline void MediaEstado8(const SeriesContagem& s,
                                                                                CadeiasContagem& c,
                                                                                const BlocoContagem& b,
                                                                                __m512d periodo, int i, int j,
                                                                                __mmask8 k, __mmask8 desde) {
  const __m512i estado = _mm512_load_si512(b.estados + j);
  const __m512i T = SomasCorridas8(_mm512_sub_epi64(estado, Saindo(s.estado, i, s.N, desde)), c.somaEstado);
  Grava(k, s.mediaEstado + i, Media(desde, T, periodo));
}

// Asks for the line of each series `kAdiante` bars past bar i. The
// processor's own prefetcher falls behind on the six streams of the passes
// (each block waits on its lines from memory when the series is larger
// than the caches: about 3.5 ns a bar against 2.5 with this at 10^6 bars,
// no change in cache). Marked for AVX-512 like its caller: GCC 12 dropped
// the prefetches of a plain inline function inlined there.
constexpr int kAdiante = 2 * kBarrasPorBloco;
[[gnu::target("avx512f,avx512dq"), gnu::always_inline]] inline void PedeAdiante(const SeriesContagem& s, int i) {
  if (i + kAdiante >= s.tam) return;
  const int d = i + kAdiante;
  __builtin_prefetch(s.fech + d);
  __builtin_prefetch(s.abert + d);
  __builtin_prefetch(s.contagem + d);
  __builtin_prefetch(s.mediaContagem + d);
  __builtin_prefetch(s.estado + d);
  __builtin_prefetch(s.mediaEstado + d);
}

[[gnu::target("avx512f,avx512dq")]] void ContagemAvx512(const SeriesContagem& s, double divisor) {
  const __m512d periodo = _mm512_set1_pd(divisor);
  const __m512i zero = _mm512_setzero_si512();
  CadeiasContagem c{zero, zero, zero, zero, zero, zero, false};
  BlocoContagem b;
  for (int b0 = 0; b0 < s.tam; b0 += kBarrasPorBloco) {
    const int q = std::min(kBarrasPorBloco, s.tam - b0);
    // Each pass on the whole vectors past its first bars with every lane
    // taken; the rest with masks.
    const auto inteira = [&](int i, int de) { return i >= de && i + 8 <= s.tam; };
    for (int j = 0; j < q; j += 8) {
      const int i = b0 + j;
      const __mmask8 k = LanesAte(i, s.tam);
      PedeAdiante(s, i);
      if (inteira(i, 2)) Contagem8(s, c, b, i, j, 0xFF, 0xFF);
      else Contagem8(s, c, b, i, j, k, k & LanesDesde(i, 2));
    }
    for (int j = 0; j < q; j += 8) {
      const int i = b0 + j;
      const __mmask8 k = LanesAte(i, s.tam);
      if (inteira(i, s.N)) Estado8(s, c, b, periodo, i, j, 0xFF, 0xFF);
      else Estado8(s, c, b, periodo, i, j, k, k & LanesDesde(i, s.N));
    }
    for (int j = 0; j < q; j += 8) {
      const int i = b0 + j;
      const __mmask8 k = LanesAte(i, s.tam);
      if (inteira(i, s.N)) MediaEstado8(s, c, b, periodo, i, j, 0xFF, 0xFF);
      else MediaEstado8(s, c, b, periodo, i, j, k, k & LanesDesde(i, s.N));
    }
  }
}

bool ContagemEmAvx512() {
  static const bool tem = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
  return tem && VetoresDasSomas() == VetoresSomas::Avx512;
}

// Whether two series of `tam` bars share memory. The vector route reads the
// closes and opens again after it has written counts and states, which the
// bar-by-bar loop never does: a caller that hands an input back as an output
// keeps the bar-by-bar loop's answer.
bool Partilham(const double* a, const double* b, size_t tam) {
  const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
  const uintptr_t bytes = tam * sizeof(double);
  return x < y + bytes && y < x + bytes;
}
#endif

}  // namespace

bool CalculaSuperContagem(std::span<const double> abert, std::span<const double> fech, double periodo,
                          std::span<double> contagem, std::span<double> mediaContagem, std::span<double> estado,
                          std::span<double> mediaEstado) {
  const size_t tam = fech.size();
  const int N = PeriodoComposto(periodo);
  if (abert.size() < tam || contagem.size() < tam || mediaContagem.size() < tam || estado.size() < tam ||
      mediaEstado.size() < tam)
    return false;
  if (N == 0) {
    for (auto s : {contagem, mediaContagem, estado, mediaEstado}) SemValor(s, tam);
    return false;
  }
  if (tam == 0) return true;
#if defined(__x86_64__)
  bool separadas = true;
  for (const std::span<double> s : {contagem, mediaContagem, estado, mediaEstado})
    separadas = separadas && !Partilham(s.data(), fech.data(), tam) && !Partilham(s.data(), abert.data(), tam);
  if (separadas && ContagemEmAvx512()) {
    ContagemAvx512({abert.data(), fech.data(), contagem.data(), mediaContagem.data(), estado.data(),
                    mediaEstado.data(), static_cast<int>(tam), N},
                   periodo);
    return true;
  }
#endif
  const int n = static_cast<int>(tam) - 1;
  // Counts and states are whole numbers: their window sums are exact, so
  // running them gives what a fresh sum of each window gives; kept as whole
  // numbers, each step of the running sums costs the processor a cycle.
  int64_t somaContagem = 0, somaEstado = 0;
  // The count, the state and what they hold ride in registers (read back
  // from the arrays, each bar would wait on the store of the one before),
  // as whole numbers, and each bar's choices are masks and not jumps the
  // processor would have to guess on a random walk. The count is the run of
  // rises since the last fall, or minus the run of falls since the last
  // rise, flat bars keeping it: two runs, each waiting on the bar before for
  // an addition and an and. The state is 0 up to the first buy, then +1
  // (comprado) or -1: a buy sets it, a negative average clears it, so it
  // waits on the bar before for an and and an or.
  int64_t altas = 0, baixas = 0;
  uint64_t comprado = 0, comprou = 0;
  // One bar, of close F after Fant; `todas` (a std::true_type) from bar
  // max(N + 1, 2) on, where every bar has a previous close and a bar leaving
  // each window, so the loop there holds no test but the bar's own, and
  // carries each close to the next bar in a register (read again after the
  // stores, it would be loaded again: the outputs could be the closes).
  const auto barra = [&](int i, double F, double Fant, auto todas) {
    constexpr bool kTodas = decltype(todas)::value;
    const int64_t sobe = F > Fant, desce = F < Fant;
    altas = (altas + sobe) & (desce - 1);
    baixas = (baixas + desce) & (sobe - 1);
    const int64_t c = altas - baixas;
    contagem[i] = static_cast<double>(c);
    if (kTodas || i >= 1) somaContagem += c;
    if (kTodas || i - N >= 1) somaContagem -= static_cast<int64_t>(contagem[i - N]);
    if (!kTodas && (i < N || i < 1)) {
      mediaContagem[i] = estado[i] = mediaEstado[i] = 0;
      return;
    }
    // The averaged count has the sign of its sum (the divisor is at least
    // 0.5 and the sum a whole number): its tests need not wait on the
    // quotient, which the block takes afterwards.
    mediaContagem[i] = static_cast<double>(somaContagem);
    // Bar 1 has no previous close (sobe is false there, and F is bar 0's
    // close): no buy.
    const uint64_t compra = Todos(c > 2, somaContagem > 0, sobe, F > abert[i]);
    comprado = compra | (comprado & static_cast<uint64_t>(somaContagem >= 0));
    comprou |= compra;
    const int64_t e = static_cast<int64_t>(2 * comprado) - static_cast<int64_t>(comprou);
    estado[i] = static_cast<double>(e);
    somaEstado += e;
    if (kTodas || i - N >= 1) somaEstado -= static_cast<int64_t>(estado[i - N]);
    mediaEstado[i] = static_cast<double>(somaEstado);
  };
  const int todas = std::max(N + 1, 2);
  for (int b0 = 0; b0 <= n; b0 += kBarrasPorBloco) {
    const int b1 = std::min(n, b0 + kBarrasPorBloco - 1);
    int i = b0;
    // Bars 0 and 1 have no previous close: no move, and a count of 0.
    for (; i <= b1 && i < todas; ++i) {
      const int k = i >= 2 ? i : 0;
      barra(i, fech[k], fech[k > 0 ? k - 1 : 0], std::false_type{});
    }
    for (double Fant = i <= b1 ? fech[i - 1] : 0; i <= b1; ++i) {
      const double F = fech[i];
      barra(i, F, Fant, std::true_type{});
      Fant = F;
    }
    const int d0 = std::max({b0, N, 1});
    if (d0 > b1) continue;
    DivideTrecho(mediaContagem.data() + d0, b1 - d0 + 1, periodo);
    DivideTrecho(mediaEstado.data() + d0, b1 - d0 + 1, periodo);
  }
  return true;
}

double DesvioPadraoSomas(int n, double soma, double somaQuadrados) {
  if (n == 0) return 0;
  const double nn = static_cast<double>(n);
  const double r = (nn * somaQuadrados - soma * soma) / (nn * nn);
  if (!(r >= 0)) return 0;
  return std::sqrt(r);
}

double SeisCasas(double v) { return std::isfinite(v) ? std::nearbyint(v * 1e6) / 1e6 : v; }

namespace {

// Sum and sum of squares of the closes of bars b - periodo + 1 .. b, in bar
// order.
void SomasFech(std::span<const double> fech, int b, int periodo, double& s, double& q) {
  s = 0;
  q = 0;
  for (int k = b - periodo + 1; k <= b; ++k) {
    s += fech[k];
    q += fech[k] * fech[k];
  }
}

// The z-score of every bar from N up to bar `ate` (its window's rounded
// deviation, 0 giving 0); its window's mean in mediaZ(b, m). A block's
// sums and deviations first, then their quotients a vector at a time (every
// window from bar N on lies past bar 0, as SomasEDesviosEmOrdem takes it).
template <typename Media>
void ZsAte(std::span<const double> fech, int de, int ate, int N, double divisor, std::span<double> z, Media&& mediaZ) {
  double somas[kBarrasPorBloco], desvios[kBarrasPorBloco], medias[kBarrasPorBloco];
  for (int b0 = std::max(de, N); b0 <= ate; b0 += kBarrasPorBloco) {
    const int quantas = std::min(kBarrasPorBloco, ate - b0 + 1);
    SomasDeJanelas(fech.data() + (b0 - N + 1), N, quantas, somas, desvios);
    DesviosSeisCasas(N, somas, desvios, quantas, desvios);
    ZsTrecho(somas, desvios, fech.data() + b0, quantas, divisor, medias, z.data() + b0);
    for (int j = 0; j < quantas; ++j) mediaZ(b0 + j, medias[j]);
  }
}

// The mean of the last N values of v, for every bar from `de` to `ate`: a
// block's sums first, then their quotients a vector at a time.
void MediasAte(std::span<const double> v, int de, int ate, int N, double divisor, std::span<double> saida) {
  for (int b0 = de; b0 <= ate; b0 += kBarrasPorBloco) {
    const int b1 = std::min(ate, b0 + kBarrasPorBloco - 1);
    SomasEmOrdem(v, N, b0, b1, [&](int b, double s) { saida[b] = s; });
    DivideTrecho(saida.data() + b0, b1 - b0 + 1, divisor);
  }
}

// The sums and sums of squares of the windows of P and of Q values that
// start at bars a0 .. a1 (those that end by the last bar), each window
// added in bar order from its first bar, in one chain of additions for
// both: deP(b, quantas, somas, quadrados) gets the P windows that end at
// bars b .. b + quantas - 1, deQ likewise the Q windows (either may write
// into the squares it gets).
template <typename DeP, typename DeQ>
void SomasDuplas(std::span<const double> v, int a0, int a1, int P, int Q, DeP&& deP, DeQ&& deQ) {
  const int n = static_cast<int>(v.size()) - 1;
  const int curto = std::min(P, Q), longo = std::max(P, Q);
  const int quantas = a1 - a0 + 1;
  const int longas = std::clamp(n - longo + 1 - a0 + 1, 0, quantas);
  double sc[kBarrasPorBloco], qc[kBarrasPorBloco], sl[kBarrasPorBloco], ql[kBarrasPorBloco];
  SomasEncadeadas(v.data() + a0, curto, longo, longas, {sc, qc}, {sl, ql});
  SomasDeJanelas(v.data() + a0 + longas, curto, quantas - longas, sc + longas, qc + longas);
  const bool pCurto = P == curto;
  deP(a0 + P - 1, pCurto ? quantas : longas, pCurto ? sc : sl, pCurto ? qc : ql);
  deQ(a0 + Q - 1, pCurto ? longas : quantas, pCurto ? sl : sc, pCurto ? ql : qc);
}

// The chain's accumulation (the mean of the last N z-scores) and plain
// regime over the whole series, from its z (a bar's accumulation reads z of
// that bar and earlier ones only).
void AcumulacaoERegime(std::span<const double> fech, std::span<const double> min, size_t tam, int N, double divisor,
                       std::span<const double> z, std::span<double> a, std::span<double> r) {
  // a and r from bar 2 N.
  ZeraAntesDe(a, tam, 2 * int64_t{N});
  ZeraAntesDe(r, tam, 2 * int64_t{N});
  const int n = static_cast<int>(tam) - 1;
  MediasAte(z, 2 * N, n, N, divisor, a);
  // The regime before bar 2 N is 0; from there it rides in a register, and
  // changes only on a bar that sets it: the bars' tests a vector at a time,
  // then one choice per bar waits on the bar before.
  int64_t ant = 0;
  for (int b0 = 2 * N; b0 <= n; b0 += kBarrasPorBloco) {
    const int quantas = std::min(kBarrasPorBloco, n - b0 + 1);
    int64_t codigos[kBarrasPorBloco];
    CodigosDeAlta(a.data() + b0, fech.data() + b0, min.data() + b0, quantas, codigos);
    for (int j = 0; j < quantas; ++j) {
      ant = Escolhe(codigos[j] != 0, codigos[j], ant);
      r[b0 + j] = static_cast<double>(ant);
    }
  }
}

// The chain's z, accumulation and plain regime over the whole series, each
// one pass.
void Cadeia(std::span<const double> fech, std::span<const double> min, size_t tam, int N, double divisor,
            std::span<double> z, std::span<double> a, std::span<double> r) {
  // z from bar N.
  ZeraAntesDe(z, tam, N);
  ZsAte(fech, 1, static_cast<int>(tam) - 1, N, divisor, z, [](int, double) {});
  AcumulacaoERegime(fech, min, tam, N, divisor, z, a, r);
}

// Two chains' z-scores, over N and M bars, from one chain of window sums:
// z from bar N and z2 from bar M.
void ZsDuplos(std::span<const double> fech, size_t tam, int N, double n, int M, double m, std::span<double> z,
              std::span<double> z2) {
  ZeraAntesDe(z, tam, N);
  ZeraAntesDe(z2, tam, M);
  const int ultima = static_cast<int>(tam) - 1, curto = std::min(N, M);
  double medias[kBarrasPorBloco];  // the windows' means, which no one reads here
  for (int a0 = 1; a0 + curto - 1 <= ultima; a0 += kBarrasPorBloco) {
    const int a1 = std::min(a0 + kBarrasPorBloco - 1, ultima - curto + 1);
    SomasDuplas(fech, a0, a1, N, M, [&](int b, int quantas, const double* s, double* q) {
      DesviosSeisCasas(N, s, q, quantas, q);
      ZsTrecho(s, q, fech.data() + b, quantas, n, medias, z.data() + b);
    }, [&](int b, int quantas, const double* s, double* q) {
      DesviosSeisCasas(M, s, q, quantas, q);
      ZsTrecho(s, q, fech.data() + b, quantas, m, medias, z2.data() + b);
    });
  }
}

bool Cabem(size_t tam, std::initializer_list<std::span<const double>> entradas,
           std::initializer_list<std::span<double>> saidas) {
  for (auto e : entradas)
    if (e.size() < tam) return false;
  for (auto s : saidas)
    if (s.size() < tam) return false;
  return true;
}

}  // namespace

int InicioSuperAE(double n1, double n2, double n3) {
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2), N3 = PeriodoComposto(n3);
  if (N1 == 0 || N2 == 0 || N3 == 0) return 0;
  return std::max(2 * N1, N2 + N3 + 1);
}

bool CalculaSuperAE(std::span<const double> fech, std::span<const double> min, double n1, double n2, double n3,
                    std::span<double> z, std::span<double> acumulacao, std::span<double> volatilidade,
                    std::span<double> mediaVol, std::span<double> regime, std::span<double> estado) {
  const size_t tam = fech.size();
  for (auto s : {z, acumulacao, volatilidade, mediaVol, regime, estado})
    if (s.size() < tam) return false;
  if (min.size() < tam) return false;
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2), N3 = PeriodoComposto(n3);
  if (N1 == 0 || N2 == 0 || N3 == 0) {
    for (auto s : {z, acumulacao, volatilidade, mediaVol, regime, estado}) SemValor(s, tam);
    return false;
  }
  const int n = static_cast<int>(tam) - 1;
  const int inicio = InicioSuperAE(n1, n2, n3);
  // Each series is written from its first bar on, block by block.
  ZeraAntesDe(z, tam, N1);
  ZeraAntesDe(volatilidade, tam, N2);
  ZeraAntesDe(mediaVol, tam, int64_t{N2} + N3);
  ZeraAntesDe(acumulacao, tam, 2 * int64_t{N1});
  ZeraAntesDe(estado, tam, inicio);
  // A block of windows' first bars at a time: the z-score's and the
  // volatility's windows from those bars in one chain of sums (SomasDuplas),
  // then every bar whose values are all in, its averages and its
  // decisions (a bar's values read that bar and earlier ones only). The
  // z-score's window means wait for their bars in `regime`, which each
  // decided bar then overwrites.
  int feito = 0;                      // the last bar decided
  int64_t regimeAnt = 0, estadoAnt = 0;  // bar inicio - 1's, then each bar's for the next
  for (int a0 = 1; a0 + std::min(N1, N2) - 1 <= n; a0 += kBarrasPorBloco) {
    const int a1 = std::min(a0 + kBarrasPorBloco - 1, n - std::min(N1, N2) + 1);
    const int ate = std::min(n, a1 + std::min(N1, N2) - 1);
    // The lows are read by no other pass: asked for now, they arrive while
    // the sums run instead of stalling the bars' tests; likewise the lines
    // of the block's outputs, which would each be read in at a store.
    for (int b = std::max(feito + 1, inicio); b <= ate; b += 8) __builtin_prefetch(min.data() + b);
    for (int b = feito + 1; b <= ate; b += 8)
      for (auto s : {z, acumulacao, volatilidade, mediaVol, regime, estado}) __builtin_prefetch(s.data() + b, 1);
    SomasDuplas(fech, a0, a1, N1, N2, [&](int b, int quantas, const double* s, double* q) {
      DesviosSeisCasas(N1, s, q, quantas, q);
      ZsTrecho(s, q, fech.data() + b, quantas, n1, regime.data() + b, z.data() + b);
    }, [&](int b, int quantas, const double* s, const double* q) {
      DesviosSeisCasas(N2, s, q, quantas, volatilidade.data() + b);
    });
    MediasAte(volatilidade, std::max(feito + 1, N2 + N3), ate, N3, n3, mediaVol);
    MediasAte(z, std::max(feito + 1, 2 * N1), ate, N1, n1, acumulacao);
    // The bars' tests a vector at a time (estados_em_bloco.h), then the two
    // states, each changing only on a bar that sets it: one choice per bar
    // waits on the bar before.
    for (int c0 = std::max(feito + 1, inicio); c0 <= ate; c0 += kBarrasPorBloco) {
      const int quantas = std::min(kBarrasPorBloco, ate - c0 + 1);
      int64_t codigoRegime[kBarrasPorBloco], codigoAlta[kBarrasPorBloco];
      CodigosDeVolatilidade(volatilidade.data() + c0, mediaVol.data() + c0, fech.data() + c0, regime.data() + c0,
                            quantas, codigoRegime);
      CodigosDeAlta(acumulacao.data() + c0, fech.data() + c0, min.data() + c0, quantas, codigoAlta);
      for (int j = 0; j < quantas; ++j) {
        const int64_t V = Escolhe(codigoRegime[j] != 0, codigoRegime[j], regimeAnt);
        regime[c0 + j] = static_cast<double>(V);
        regimeAnt = V;
        // 0 while the regime is 0; a rise confirmed in a calm regime buys, a
        // fall confirmed in an agitated one sells; else the state stays.
        const int64_t S = Escolhe(Algum(V == 0, codigoAlta[j] == V), V, estadoAnt);
        estado[c0 + j] = static_cast<double>(S);
        estadoAnt = S;
      }
    }
    feito = std::max(feito, ate);
  }
  ZeraAntesDe(regime, tam, inicio);
  return true;
}

bool CalculaAcumulacaoEstatistica(std::span<const double> fech, std::span<const double> min, double periodo,
                                  std::span<double> z, std::span<double> acumulacao, std::span<double> regime) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {min}, {z, acumulacao, regime})) return false;
  const int N = PeriodoComposto(periodo);
  if (N == 0) {
    for (auto s : {z, acumulacao, regime}) SemValor(s, tam);
    return false;
  }
  Cadeia(fech, min, tam, N, periodo, z, acumulacao, regime);
  return true;
}

bool CalculaSuperSwingTrade(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                            std::span<const double> fech, double periodo, bool vendido, std::span<double> z,
                            std::span<double> acumulacao, std::span<double> regime, std::span<double> posicao) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {abert, max, min}, {z, acumulacao, regime, posicao})) return false;
  const int N = PeriodoComposto(periodo);
  if (N == 0) {
    for (auto s : {z, acumulacao, regime, posicao}) SemValor(s, tam);
    return false;
  }
  Cadeia(fech, min, tam, N, periodo, z, acumulacao, regime);
  // The position from bar 2 N (and bar 2). Each bar's table of the position
  // it gives for each one the bar before may hold (TabelasSwing, a vector
  // of bars at a time); the bar before's, kept as 4 times its size, picks
  // its field: one shift and one mask per bar wait on the bar before.
  const int ultima = static_cast<int>(tam) - 1, inicio = std::max(2 * N, 2);
  ZeraAntesDe(posicao, tam, inicio);
  const double lado = vendido ? -1 : 1;
  const double posicoes[9] = {0, 0, 0, 0, lado, 0, 0, 0, 2 * lado};  // by 4 times the size
  const auto barras = [&](int b) {
    return BarrasSwing{acumulacao.data() + b, z.data() + b,     regime.data() + b,
                       fech.data() + b,       abert.data() + b, (vendido ? min : max).data() + b};
  };
  uint64_t quatroVezes = 0;
  // A swing test with fewer than five bars before it from bar 1 is false.
  constexpr int kPrimeiraComCinco = 6;
  int b = inicio;
  for (; b <= std::min(ultima, kPrimeiraComCinco - 1); ++b) {
    quatroVezes = (static_cast<uint64_t>(TabelaSwing(barras(b), 0, lado, false)) >> quatroVezes) & 0xC;
    posicao[b] = posicoes[quatroVezes];
  }
  for (; b <= ultima; b += kBarrasPorBloco) {
    const int quantas = std::min(kBarrasPorBloco, ultima - b + 1);
    int64_t tabelas[kBarrasPorBloco];
    TabelasSwing(barras(b), quantas, lado, tabelas);
    for (int j = 0; j < quantas; ++j) {
      quatroVezes = (static_cast<uint64_t>(tabelas[j]) >> quatroVezes) & 0xC;
      posicao[b + j] = posicoes[quatroVezes];
    }
  }
  return true;
}

namespace {

// The next position: 1 while the first regime is above 0, else a bought
// position (1) turns -1 when the second regime is -1; else it stays. The
// tests are off the chain, which is two cmovs after a compare on x86-64.
int64_t PosicaoViraMao(int64_t ant, bool compra, bool virada) {
#if defined(__x86_64__)
  const int64_t seComprado = virada ? -1 : 1, um = 1, testeCompra = compra;
  asm("cmp $1, %0\n\tcmove %1, %0\n\ttest %2, %2\n\tcmovnz %3, %0"
      : "+r"(ant)
      : "r"(seComprado), "r"(testeCompra), "r"(um)
      : "cc");
  return ant;
#else
  return Escolhe(compra, 1, Escolhe(Todos(ant == 1, virada), -1, ant));
#endif
}

}  // namespace

bool CalculaSuperViraMao(std::span<const double> fech, std::span<const double> min, double n, double m,
                         std::span<double> z, std::span<double> acumulacao, std::span<double> regime,
                         std::span<double> z2, std::span<double> acumulacao2, std::span<double> regime2,
                         std::span<double> posicao, std::span<double> diferenca) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {min}, {z, acumulacao, regime, z2, acumulacao2, regime2, posicao, diferenca})) return false;
  const int N = PeriodoComposto(n), M = PeriodoComposto(m);
  if (N == 0 || M == 0) {
    for (auto s : {z, acumulacao, regime, z2, acumulacao2, regime2, posicao, diferenca}) SemValor(s, tam);
    return false;
  }
  ZsDuplos(fech, tam, N, n, M, m, z, z2);
  AcumulacaoERegime(fech, min, tam, N, n, z, acumulacao, regime);
  AcumulacaoERegime(fech, min, tam, M, m, z2, acumulacao2, regime2);
  int64_t ant = 0;  // the previous bar's position, carried in a register
  for (int b = 0; b < static_cast<int>(tam); ++b) {
    diferenca[b] = z[b] - z2[b];
    if (b < 2 * M || b < 1) ant = 0;
    else ant = PosicaoViraMao(ant, regime[b] > 0, regime2[b] == -1);
    posicao[b] = static_cast<double>(ant);
  }
  return true;
}

namespace {

// Sum of v over bars b - periodo + 1 .. b, bars before 1 left out.
double SomaAte(std::span<const double> v, int b, int periodo) {
  double s = 0;
  for (int k = std::max(1, b - periodo + 1); k <= b; ++k) s += v[k];
  return s;
}

void Zera(std::initializer_list<std::span<double>> saidas, size_t tam) {
  for (auto s : saidas) std::fill_n(s.begin(), tam, 0.0);
}

}  // namespace

bool CalculaSuperMMSSemanal(std::span<const double> abert, std::span<const double> fech, double p1, double p2,
                            std::span<double> m1, std::span<double> m2, std::span<double> estado) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {abert}, {m1, m2, estado})) return false;
  const int N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2);
  if (N1 == 0 || N2 == 0) {
    for (auto s : {m1, m2, estado}) SemValor(s, tam);
    return false;
  }
  // Each series is written from its first bar on.
  const int inicio = std::max(N1, N2);
  ZeraAntesDe(m1, tam, N1);
  ZeraAntesDe(m2, tam, N2);
  ZeraAntesDe(estado, tam, inicio);
  const int n = static_cast<int>(tam) - 1;
  // The shorter period's means before the state's first bar.
  MediasAte(fech, N1, std::min(n, inicio - 1), N1, p1, m1);
  MediasAte(fech, N2, std::min(n, inicio - 1), N2, p2, m2);
  // From there a block's means, then its states. The sums go to arrays of
  // the pass, on whole cache lines: the series' bars start anywhere in a
  // line, and wide stores across two lines would cost about as much as the
  // sums themselves. Every window lies past bar 0.
  alignas(64) double s1[kBarrasPorBloco], s2[kBarrasPorBloco];
  // The state is 0 up to the first short bar, and -1 or +1 from there: a
  // long bar takes -1 to +1, a short one +1 to -1 (a bar both long and
  // short flips it). As a bit, alta = (alta & (longo == curto)) ^ longo:
  // each bar waits on the one before for an and and an exclusive or, the
  // tests themselves waiting on nothing.
  bool comecou = false;
  uint64_t alta = 0;
  for (int b0 = inicio; b0 <= n; b0 += kBarrasPorBloco) {
    const int quantas = std::min(kBarrasPorBloco, n - b0 + 1);
    SomasDeJanelas(fech.data() + (b0 - N1 + 1), N1, quantas, s1, nullptr);
    SomasDeJanelas(fech.data() + (b0 - N2 + 1), N2, quantas, s2, nullptr);
    DivideTrecho(s1, quantas, p1);
    DivideTrecho(s2, quantas, p2);
    const double *F = fech.data() + b0, *A = abert.data() + b0;
    double *M1 = m1.data() + b0, *M2 = m2.data() + b0, *E = estado.data() + b0;
    int j = 0;
    for (; !comecou && j < quantas; ++j) {
      M1[j] = s1[j];
      M2[j] = s2[j];
      comecou = Todos(F[j] < s2[j], F[j] < A[j]);
      E[j] = comecou ? -1.0 : 0.0;
    }
    for (; j < quantas; ++j) {
      const uint64_t longo = Todos(F[j] > s1[j], F[j] > s2[j]), curto = Todos(F[j] < s2[j], F[j] < A[j]);
      alta = (alta & static_cast<uint64_t>(longo == curto)) ^ longo;
      M1[j] = s1[j];
      M2[j] = s2[j];
      E[j] = static_cast<double>(2 * static_cast<int64_t>(alta) - 1);
    }
  }
  return true;
}

namespace {

// Days from 1970-01-01 to a yyyymmdd date by the civil calendar.
long long DiasCivis(int32_t amd) {
  int a = amd / 10000;
  const int m = amd / 100 % 100, d = amd % 100;
  a -= m <= 2;
  const int era = (a >= 0 ? a : a - 399) / 400;
  const int ano = a - era * 400;
  const int diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int diaEra = ano * 365 + ano / 4 - ano / 100 + diaAno;
  return static_cast<long long>(era) * 146097 + diaEra - 719468;
}

}  // namespace

int DiaDaSemanaMMS(int32_t amd) {
  // 1970-01-01 was a Thursday, 5 in this numbering (Saturday 0).
  return static_cast<int>(((DiasCivis(amd) + 5) % 7 + 7) % 7);
}

namespace {

// The weekly study with its states +-L.
bool MMSDiarioComL(std::span<const int32_t> dias, std::span<const double> abert, std::span<const double> fech,
                   double p1, double p2, double L, std::span<double> fechSemana, std::span<double> m1,
                   std::span<double> m2, std::span<double> estado) {
  const size_t tam = fech.size();
  if (dias.size() < tam || !Cabem(tam, {abert}, {fechSemana, m1, m2, estado})) return false;
  const int N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2);
  if (N1 == 0 || N2 == 0) {
    for (auto s : {m1, m2, estado}) SemValor(s, tam);
    return false;
  }
  Zera({fechSemana, m1, m2, estado}, tam);
  int semanas = 0, primeira = 1;
  bool aberta = false;  // a week has bars and is not closed yet
  // Closes the running week with the close of bar `ultima`; the state is
  // judged on bar i.
  auto fecha = [&](int i, int ultima) {
    const int w = ++semanas;
    fechSemana[w] = fech[ultima];
    if (w >= N1 && w >= N2) {
      m1[i] = SomaAte(fechSemana, w, N1) / p1;
      m2[i] = SomaAte(fechSemana, w, N2) / p2;
      const double FS = fechSemana[w], AS = abert[primeira];
      estado[i] = RegraTendenciaMMS(estado[i], L, FS > m1[i] && FS > m2[i], FS < m2[i] && FS < AS);
    }
    aberta = false;
  };
  for (int i = 1; i < static_cast<int>(tam); ++i) {
    const int dia = DiaDaSemanaMMS(dias[i]);
    if (i > 1) {
      m1[i] = m1[i - 1];
      m2[i] = m2[i - 1];
      estado[i] = estado[i - 1];
    }
    // After a closed week the next bar always begins another one.
    const bool novaSemana = i == 1 || !aberta || dia < DiaDaSemanaMMS(dias[i - 1]);
    if (novaSemana) {
      if (aberta) fecha(i, i - 1);
      primeira = i;
      aberta = true;
    }
    if (dia == 6) fecha(i, i);
  }
  return true;
}

}  // namespace

bool CalculaSuperMMSDiario(std::span<const int32_t> dias, std::span<const double> abert,
                           std::span<const double> fech, double p1, double p2, std::span<double> fechSemana,
                           std::span<double> m1, std::span<double> m2, std::span<double> estado) {
  return MMSDiarioComL(dias, abert, fech, p1, p2, 1, fechSemana, m1, m2, estado);
}

namespace {

// The means over windows of N bars, for every bar from `de` to `ate`, of a
// series that is +0 on every bar but its samples (bars primeira, primeira +
// passo, ...). A window's sum adds only its samples, in bar order: the very
// sum of all its bars, since adding +0 to a sum that starts at +0 changes
// none of its bits. And it is counted again only on the bars where a sample
// enters or leaves the window; the bars between them take the mean in one
// fill.
void MediasDeAmostras(std::span<const double> amostra, int primeira, int passo, int N, int de, int ate,
                      double divisor, std::span<double> saida) {
  if (de > ate) return;
  // The oldest and the newest sample in the window of bar `de` (samples
  // from bar 1 on: primeira >= 1), then of each bar where one changes.
  const int inicio = std::max(1, de - N + 1);
  int64_t antiga = inicio <= primeira ? primeira : primeira + int64_t{inicio - primeira + passo - 1} / passo * passo;
  int64_t nova = de < primeira ? int64_t{primeira} - passo : primeira + int64_t{de - primeira} / passo * passo;
  for (int64_t b = de;;) {
    double soma = 0;
    for (int64_t k = antiga; k <= nova; k += passo) soma += amostra[static_cast<size_t>(k)];
    const double media = soma / divisor;
    // The next sample joins on its own bar; the oldest leaves N bars after
    // its own (the window moves one bar at a time, so at most one of each).
    const int64_t entra = nova + passo, sai = antiga + N;
    const int64_t proxima = std::min({entra, sai, int64_t{ate} + 1});
    std::fill(saida.begin() + b, saida.begin() + proxima, media);
    if (proxima > ate) return;
    b = proxima;
    if (b == entra) nova = b;
    if (b == sai) antiga += passo;
  }
}

}  // namespace

bool CalculaSuperMMSEstendida(std::span<const double> fech, double p1, double p2, double p3,
                              std::span<double> amostra, std::span<double> m1, std::span<double> m2,
                              std::span<double> estado) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {}, {amostra, m1, m2, estado})) return false;
  const int P1 = PeriodoComposto(p1), P2 = PeriodoComposto(p2), N3 = PeriodoComposto(p3);
  const int N1 = PeriodoComposto(p1 * p3), N2 = PeriodoComposto(p2 * p3);
  if (P1 == 0 || P2 == 0 || N3 == 0 || N1 == 0 || N2 == 0) {
    for (auto s : {amostra, m1, m2, estado}) SemValor(s, tam);
    return false;
  }
  // The samples stand on a series of +0, written bar by bar with them; the
  // rest is written from its first bar on.
  ZeraAntesDe(amostra, tam, N3);
  ZeraAntesDe(m1, tam, N1);
  ZeraAntesDe(m2, tam, N1);
  ZeraAntesDe(estado, tam, N1);
  const double d1 = p1 * p3, d2 = p2 * p3;
  const int n = static_cast<int>(tam) - 1;
  int conta = 0;  // the bar's place in its block; 0 a sampling bar
  for (int i = N3; i <= n; ++i) {
    conta = conta < N3 - 1 ? conta + 1 : 0;
    amostra[i] = conta == 0 ? fech[i] : 0.0;
  }
  MediasDeAmostras(amostra, 2 * N3 - 1, N3, N1, N1, n, d1, m1);
  MediasDeAmostras(amostra, 2 * N3 - 1, N3, N2, N1, n, d2, m2);
  // Every state is 0 before bar N1; from there each carries on. Both its
  // tests want a sample above 0, and every other bar holds +0: the state
  // moves only on the sampling bars, and the bars between take it in one
  // fill.
  double ant = 0;
  int64_t i = std::max(N1, 1);
  const int64_t primeira = 2 * int64_t{N3} - 1;
  for (int64_t s = i <= primeira ? primeira : primeira + (i - primeira + N3 - 1) / N3 * N3; s <= n; s += N3) {
    std::fill(estado.begin() + i, estado.begin() + s, ant);
    const double A = amostra[static_cast<size_t>(s)];
    const bool amostrada = A > 0;
    // The close fVar3 bars back exists only from bar fVar3 + 1.
    const bool caiu = s - N3 >= 1 && fech[static_cast<size_t>(s)] < fech[static_cast<size_t>(s - N3)];
    ant = RegraTendenciaMMS(ant, 100, amostrada && A > p3 * m1[static_cast<size_t>(s)] && A > p3 * m2[static_cast<size_t>(s)],
                            amostrada && A < p3 * m2[static_cast<size_t>(s)] && caiu);
    estado[static_cast<size_t>(s)] = ant;
    i = s + 1;
  }
  if (i <= n) std::fill(estado.begin() + i, estado.begin() + n + 1, ant);
  return true;
}

bool CalculaSuperMMSIntraday(std::span<const double> abert, std::span<const double> fech, double p1, double p2,
                             std::span<double> m1, std::span<double> estadoBarra, std::span<double> mediaEstado,
                             std::span<double> estado) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {abert}, {m1, estadoBarra, mediaEstado, estado})) return false;
  const int N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2);
  if (N1 == 0 || N2 == 0) {
    for (auto s : {m1, estadoBarra, mediaEstado, estado}) SemValor(s, tam);
    return false;
  }
  if (MMSIntradayNumaPassada(abert.data(), fech.data(), static_cast<int>(tam) - 1, N1, N2, p1, p2, m1.data(),
                             estadoBarra.data(), mediaEstado.data(), estado.data()))
    return true;
  // Each series is written from its first bar on (the first-stage states
  // before bar N1 stay 0: the window sum takes them away again).
  ZeraAntesDe(m1, tam, N1);
  ZeraAntesDe(estadoBarra, tam, N1);
  ZeraAntesDe(mediaEstado, tam, N2);
  ZeraAntesDe(estado, tam, N2);
  const int n = static_cast<int>(tam) - 1;
  // The states are whole numbers: the window sum of the first stage runs
  // exact as a whole number, and the states ride in registers from bar to
  // bar, each chain one choice per bar; the bars' tests are taken a vector
  // at a time before, the conversions to doubles a vector at a time after.
  int64_t soma = 0, E = 0, ant = 0;
  for (int b0 = 1; b0 <= n; b0 += kBarrasPorBloco) {
    const int quantas = std::min(kBarrasPorBloco, n - b0 + 1);
    // The block's averages while its closes are at hand.
    if (b0 + quantas - 1 >= N1) MediasAte(fech, std::max(b0, N1), b0 + quantas - 1, N1, p1, m1);
    // A close above both its average and its open gives +1, below both -1:
    // the volatility codes' tests with the average in the volatility's place
    // and the close in its average's. Bars before N1 keep the state.
    int64_t codigos[kBarrasPorBloco];
    const int c0 = std::clamp(N1 - b0, 0, quantas);
    std::fill_n(codigos, c0, int64_t{0});
    if (c0 < quantas)
      CodigosDeVolatilidade(m1.data() + b0 + c0, fech.data() + b0 + c0, fech.data() + b0 + c0,
                            abert.data() + b0 + c0, quantas - c0, codigos + c0);
    // The first stage stays 0 up to its first fall (a rise from 0 keeps
    // it); from there each code sets it.
    int32_t eB[kBarrasPorBloco], sB[kBarrasPorBloco], aB[kBarrasPorBloco];
    int j = 0;
    for (; E == 0 && j < quantas; ++j) {
      if (codigos[j] < 0) E = -1;
      eB[j] = static_cast<int32_t>(E);
    }
    for (; j < quantas; ++j) {
      E = codigos[j] != 0 ? codigos[j] : E;
      eB[j] = static_cast<int32_t>(E);
    }
    InteirosEmDoubles(eB, quantas, estadoBarra.data() + b0);
    // The window sum before N2 only gathers; from N2 the second stage takes
    // +1 where the first is +1 and its sum above 0, -1 where both are below.
    const int d0 = std::clamp(N2 - b0, 0, quantas);
    for (j = 0; j < d0; ++j) soma += eB[j];
    const auto segunda = [&](int k, int64_t sai) {
      soma += eB[k] - sai;
      sB[k] = static_cast<int32_t>(soma);
      ant = eB[k] * soma > 0 ? eB[k] : ant;
      aB[k] = static_cast<int32_t>(ant);
    };
    if (d0 < quantas) {
      // Bar N2's window takes nothing away; from bar N2 + 1 on the state
      // of bar i - N2 leaves it.
      if (b0 + j == N2) segunda(j++, 0);
      const double* saem = estadoBarra.data() + (b0 + j - N2);
      for (int k = 0; j < quantas; ++j, ++k) segunda(j, static_cast<int64_t>(saem[k]));
      InteirosEmDoubles(sB + d0, quantas - d0, mediaEstado.data() + b0 + d0);
      DivideTrecho(mediaEstado.data() + b0 + d0, quantas - d0, p2);
      InteirosEmDoubles(aB + d0, quantas - d0, estado.data() + b0 + d0);
    }
  }
  return true;
}

int BebeAbandonado(const BarrasCandle& b, int i, bool forte) {
  const auto &O = b.abert, &H = b.max, &L = b.min, &C = b.fech;
  if (C[i - 1] < C[i - 2] && O[i - 1] < C[i - 2] && C[i - 1] < O[i - 2] && O[i - 1] < O[i - 2] && C[i] > C[i - 1] &&
      C[i] > O[i - 1] && O[i] > C[i - 1] && O[i] > O[i - 1] && (!forte || L[i - 2] < L[i - 3]))
    return 1;
  if (C[i - 1] > C[i - 2] && O[i - 1] > C[i - 2] && C[i - 1] > O[i - 2] && O[i - 1] > O[i - 2] && C[i] < C[i - 1] &&
      C[i] < O[i - 1] && O[i] < C[i - 1] && O[i] < O[i - 1] && (!forte || H[i - 2] > H[i - 3]))
    return -1;
  return 0;
}

int Envolvente(const BarrasCandle& b, int i, bool forte) {
  const auto &O = b.abert, &H = b.max, &L = b.min, &C = b.fech;
  if (C[i - 1] < O[i - 1] && C[i] > O[i] && O[i] < C[i - 1] && C[i] > O[i - 1] &&
      (!forte || (C[i - 1] < C[i - 2] && L[i - 1] < L[i - 2])))
    return 1;
  if (C[i - 1] > O[i - 1] && C[i] < O[i] && O[i] > C[i - 1] && C[i] < O[i - 1] &&
      (!forte || (C[i - 1] > C[i - 2] && H[i - 1] > H[i - 2])))
    return -1;
  return 0;
}

int PiercingNuvemNegra(const BarrasCandle& b, int i, double k) {
  if (!(k > 0)) return 0;
  const auto &O = b.abert, &H = b.max, &L = b.min, &C = b.fech;
  if (C[i - 1] < O[i - 1] && C[i] > O[i]) {
    const double B = O[i - 1] - C[i - 1];
    if (O[i] < C[i - 1] - B / k && C[i] > C[i - 1] + B / k && C[i] < O[i - 1] && C[i] > C[i - 1] &&
        O[i] < C[i - 1] && L[i - 1] < L[i - 2])
      return 1;
  }
  if (C[i - 1] > O[i - 1] && C[i] < O[i]) {
    const double B = C[i - 1] - O[i - 1];
    if (O[i] > C[i - 1] + B / k && C[i] < C[i - 1] - B / k && C[i] > O[i - 1] && C[i] < C[i - 1] &&
        O[i] > C[i - 1] && H[i - 1] > H[i - 2])
      return -1;
  }
  return 0;
}

namespace {

// A pattern bar's entry, or the carried value after the previous entry.
double EntradaPadrao(int padrao, double anterior, double carregado) {
  if (padrao != 0) return padrao;
  return anterior > 0 ? carregado : anterior < 0 ? -carregado : 0;
}

}  // namespace

bool CalculaPadroesCandle(const BarrasCandle& b, PadroesCandle quais, bool forte, double k, std::span<double> bebe,
                          std::span<double> envolvente, std::span<double> piercing, std::span<double> estado3em1) {
  const size_t tam = b.fech.size();
  if (!Cabem(tam, {b.abert, b.max, b.min}, {bebe, envolvente, piercing, estado3em1})) return false;
  if (quais.piercing && !(k > 0)) {
    for (auto s : {bebe, envolvente, piercing, estado3em1}) SemValor(s, tam);
    return false;
  }
  Zera({bebe, envolvente, piercing, estado3em1}, tam);
  const bool todos = quais.bebe && quais.envolvente && quais.piercing;
  for (int i = 4; i < static_cast<int>(tam); ++i) {
    int algum = 0;
    if (quais.bebe) {
      const int p = BebeAbandonado(b, i, forte);
      bebe[i] = EntradaPadrao(p, bebe[i - 1], 0.5);
      algum = algum ? algum : p;
    }
    if (quais.envolvente) {
      const int p = Envolvente(b, i, forte);
      envolvente[i] = EntradaPadrao(p, envolvente[i - 1], 0.35);
      algum = algum ? algum : p;
    }
    if (quais.piercing) {
      const int p = PiercingNuvemNegra(b, i, k);
      piercing[i] = EntradaPadrao(p, piercing[i - 1], 0.65);
      algum = algum ? algum : p;
    }
    if (todos) {
      // A buy of any pattern first, then a sell (the forms exclude each other).
      const bool compra = bebe[i] == 1 || envolvente[i] == 1 || piercing[i] == 1;
      const bool venda = bebe[i] == -1 || envolvente[i] == -1 || piercing[i] == -1;
      estado3em1[i] = compra ? 3 : venda ? -3 : EntradaPadrao(0, estado3em1[i - 1], 1.5);
    }
  }
  return true;
}

bool CalculaIlhaReversao(const BarrasCandle& b, std::span<double> gap, std::span<double> estado) {
  const size_t tam = b.fech.size();
  if (!Cabem(tam, {b.max, b.min}, {gap, estado})) return false;
  Zera({gap, estado}, tam);
  const auto &H = b.max, &L = b.min;
  for (int i = 4; i < static_cast<int>(tam); ++i) {
    const double g = gap[i - 1];
    double novo;
    if (L[i] > H[i - 1]) novo = H[i - 1];
    else if (H[i] < L[i - 1]) novo = -L[i - 1];
    else if (g > 0) novo = L[i] < g ? 0 : g;
    else if (g < 0) novo = H[i] > -g ? 0 : g;
    else novo = 0;
    gap[i] = novo;
    if (g < 0 && novo > 0) estado[i] = 100000;
    else if (g > 0 && novo < 0) estado[i] = -100000;
    else estado[i] = EntradaPadrao(0, estado[i - 1], 50000);
  }
  return true;
}

bool CalculaAcumulacaoCandles(const BarrasCandle& b, double periodo, bool tresCandles, std::span<double> z,
                              std::span<double> acumulacao, std::span<double> regime, std::span<double> sinal) {
  const size_t tam = b.fech.size();
  if (!Cabem(tam, {b.abert, b.max, b.min}, {z, acumulacao, regime, sinal})) return false;
  const int N = PeriodoComposto(periodo);
  if (N == 0) {
    for (auto s : {z, acumulacao, regime, sinal}) SemValor(s, tam);
    return false;
  }
  Zera({z, acumulacao, regime, sinal}, tam);
  const auto &F = b.fech, &L = b.min;
  const int n = static_cast<int>(tam) - 1;
  ZsAte(F, 1, n, N, periodo, z, [](int, double) {});
  MediasAte(z, 2 * N, n, N, periodo, acumulacao);
  for (int i = 2 * N; i <= n; ++i) {
    const double A = acumulacao[i];
    const double ant = regime[i - 1];
    double R;
    if (A > 0 && ant < 0.1 && F[i] >= F[i - 1] && L[i] >= L[i - 1]) R = 1;
    else if (A < 0 && ant > -0.1 && F[i] <= F[i - 1] && L[i] <= L[i - 1]) R = -1;
    else R = ant > 0 ? 0.5 : ant < 0 ? -0.5 : 0;
    regime[i] = R;
    // The patterns read three bars back: none before bar 4.
    const bool baixa = i >= 4 && (BebeAbandonado(b, i, true) == -1 ||
                                  (tresCandles && (Envolvente(b, i, true) == -1 || PiercingNuvemNegra(b, i, 3) == -1)));
    sinal[i] = baixa || R == -1 ? -1 : R == 1 ? 1 : sinal[i - 1];
  }
  return true;
}

namespace {

// `atual` becomes `sim` when `teste` is not 0: one cmov on the state's chain.
// GCC makes Escolhe's masks two dependent steps there, and a ternary a jump
// on codes that follow no pattern.
int64_t TrocaSeNaoZero(int64_t teste, int64_t sim, int64_t atual) {
#if defined(__x86_64__)
  asm("test %1, %1\n\tcmovnz %2, %0" : "+r"(atual) : "r"(teste), "r"(sim) : "cc");
  return atual;
#else
  return Escolhe(teste != 0, sim, atual);
#endif
}

}  // namespace

bool CalculaSuperSinal(std::span<const double> fech, double n1, double n2, double n3, ModoSuperSinal modo,
                       std::span<double> media, std::span<double> desvio, std::span<double> mediaDesvio,
                       std::span<double> estado) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {}, {media, desvio, mediaDesvio, estado})) return false;
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2), N3 = PeriodoComposto(n3);
  if (N1 == 0 || N2 == 0 || N3 == 0) {
    for (auto s : {media, desvio, mediaDesvio, estado}) SemValor(s, tam);
    return false;
  }
  // Each series is written from its first bar on.
  ZeraAntesDe(media, tam, N1);
  ZeraAntesDe(desvio, tam, N2);
  ZeraAntesDe(mediaDesvio, tam, int64_t{N2} + N3);
  ZeraAntesDe(estado, tam, int64_t{N2} + N3);
  const int n = static_cast<int>(tam) - 1;
  const int curto = std::min(N1, N2);
  // The state and the triggers ride in registers, chosen by masks; each
  // changes only on a bar that sets it, to a value read off that bar, so
  // one choice per bar waits on the bar before.
  int64_t e = 0, gatilho1 = 0, gatilho2 = 0;
  const bool dayTrade = modo == ModoSuperSinal::DayTrade;
  int feito = 0;  // the last bar decided
  // A block of windows' first bars at a time: the average's and the
  // deviation's windows from those bars in one chain of sums, then every
  // bar whose values are all in.
  for (int a0 = 1; a0 + curto - 1 <= n; a0 += kBarrasPorBloco) {
    const int a1 = std::min(a0 + kBarrasPorBloco - 1, n - curto + 1);
    const int ate = std::min(n, a1 + curto - 1);
    // The lines of the block's outputs, asked for before the sums run: each
    // would otherwise be read in at its first store.
    for (int b = feito + 1; b <= ate; b += 8)
      for (auto s : {media, desvio, mediaDesvio, estado}) __builtin_prefetch(s.data() + b, 1);
    SomasDuplas(fech, a0, a1, N1, N2, [&](int b, int quantas, const double* s, double*) {
      std::copy_n(s, quantas, media.data() + b);
      DivideTrecho(media.data() + b, quantas, n1);
    }, [&](int b, int quantas, const double* s, const double* q) {
      DesviosSeisCasas(N2, s, q, quantas, desvio.data() + b);
    });
    // Divided by the rounded period, not the parameter as given: the study's
    // own average of the deviation.
    MediasAte(desvio, std::max(feito + 1, N2 + N3), ate, N3, N3, mediaDesvio);
    for (int c0 = std::max(feito + 1, N2 + N3); c0 <= ate; c0 += kBarrasPorBloco) {
      const int quantas = std::min(kBarrasPorBloco, ate - c0 + 1);
      // The bars' tests a vector at a time: the first trigger's code is +1
      // on a calm bar above the average, -1 on an agitated one below it;
      // the second's (the average and the close swapped) +1 on a calm bar
      // below, -1 on an agitated one above. Before its period the price
      // average has no value, neither above nor below: no test holds.
      int64_t codigo1[kBarrasPorBloco], codigo2[kBarrasPorBloco];
      CodigosDeVolatilidade(desvio.data() + c0, mediaDesvio.data() + c0, fech.data() + c0, media.data() + c0,
                            quantas, codigo1);
      if (modo != ModoSuperSinal::Sinal)
        CodigosDeVolatilidade(desvio.data() + c0, mediaDesvio.data() + c0, media.data() + c0, fech.data() + c0,
                              quantas, codigo2);
      for (int j = 0; j < std::min(quantas, N1 - c0); ++j) codigo1[j] = codigo2[j] = 0;
      if (modo == ModoSuperSinal::Sinal) {
        for (int j = 0; j < quantas; ++j) {
          e = TrocaSeNaoZero(codigo1[j], 1000 * codigo1[j], e);
          estado[c0 + j] = static_cast<double>(e);
        }
        continue;
      }
      for (int j = 0; j < quantas; ++j) {
        gatilho1 = Escolhe(codigo1[j] != 0, 1000 * codigo1[j], gatilho1);
        gatilho2 = Escolhe(codigo2[j] != 0, 1000 * codigo2[j], gatilho2);
        const bool compra = Todos(gatilho1 == 1000, gatilho2 == -1000);
        const bool vende = Algum(gatilho1 == -1000, Todos(dayTrade, gatilho2 == 1000));
        e = Escolhe(Algum(compra, vende), Escolhe(compra, 1000, -1000), e);
        estado[c0 + j] = static_cast<double>(e);
      }
    }
    feito = std::max(feito, ate);
  }
  return true;
}

bool CalculaSuperDayTradeOpcoes(std::span<const double> abert, std::span<const double> fech,
                                std::span<const double> neg, double n1, double n2, std::span<double> desvio1,
                                std::span<double> desvio2, std::span<double> posicao) {
  const size_t tam = fech.size();
  if (!Cabem(tam, {abert, neg}, {desvio1, desvio2, posicao})) return false;
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2);
  if (N1 == 0 || N2 == 0) {
    for (auto s : {desvio1, desvio2, posicao}) SemValor(s, tam);
    return false;
  }
  Zera({desvio1, desvio2, posicao}, tam);
  double compra1 = 0, venda1 = 0, compra2 = 0, venda2 = 0;
  // One period's triggers at bar i.
  auto gatilhos = [&](int i, int N, double divisor, std::span<double> desvio, double& compra, double& venda) {
    double corpos = 0, negocios = 0;
    for (int k = i - N + 1; k <= i; ++k) corpos += std::abs(fech[k] - abert[k]), negocios += neg[k];
    const double limite = 1.2 * corpos / divisor, negMedio = negocios / divisor;
    if (!(std::abs(fech[i] - abert[i]) > limite)) return;
    const bool expande = desvio[i] > 1.5 * desvio[i - N1] && neg[i] > negMedio;
    compra = expande && fech[i] > fech[i - 1] ? 1 : -1;
    venda = expande && fech[i] < fech[i - 1] ? -1 : 1;
  };
  for (int i = 1; i < static_cast<int>(tam); ++i) {
    for (auto [N, d] : {std::pair{N1, desvio1}, std::pair{N2, desvio2}})
      if (i >= N) {
        double s, q;
        SomasFech(fech, i, N, s, q);
        d[i] = SeisCasas(DesvioPadraoSomas(N, s, q));
      }
    if (i > 1) posicao[i] = posicao[i - 1];
    // The deviation N1 bars back has a value from bar 2 N1 on; the short
    // window needs its own period too. Before both, nothing is judged.
    if (i < 2 * N1 || i < N2 + N1 || i < 2) continue;
    const double c1 = compra1, v1 = venda1, c2 = compra2, v2 = venda2;
    gatilhos(i, N1, n1, desvio1, compra1, venda1);
    gatilhos(i, N2, n2, desvio2, compra2, venda2);
    const double ant = posicao[i - 1];
    if (compra1 == 1 && c1 != 1) posicao[i] = 1;
    else if (venda1 == -1 && v1 != -1) posicao[i] = -1;
    else if ((ant == 1 && compra1 == -1) || (compra2 == -1 && c2 == 1)) posicao[i] = 0;
    else if ((ant == -1 && venda1 == 1) || (venda2 == 1 && v2 == -1)) posicao[i] = 0;
  }
  return true;
}

namespace {

// The averages of the block of bars b0 .. b1 of the windows of N values
// of v ending at each, summed in bar order and divided by `divisor`, into
// medias[0 ..]; bars before N (no whole window yet) get 0. With
// `desvios`, the windows' deviations too (those bars' left as they are).
// Gives the first bar with an average.
int MediasDoBloco(const double* v, int N, double divisor, int b0, int b1, double* medias, double* desvios) {
  const int c0 = std::max(b0, N);
  std::fill(medias, medias + std::max(0, std::min(c0, b1 + 1) - b0), 0.0);
  if (c0 > b1) return c0;
  const int quantas = b1 - c0 + 1;
  double* const m = medias + (c0 - b0);
  double* const d = desvios ? desvios + (c0 - b0) : nullptr;
  SomasDeJanelas(v + (c0 - N + 1), N, quantas, m, d);
  if (d) DesviosSeisCasas(N, m, d, quantas, d);
  DivideTrecho(m, quantas, divisor);
  return c0;
}

}  // namespace

bool CalculaSuperAgulhadas(const BarrasCandle& b, std::span<const double> vol, double p1, double p2, double p3,
                           std::span<double> curta, std::span<double> media, std::span<double> longa,
                           std::span<double> estado) {
  const size_t tam = b.fech.size();
  if (!Cabem(tam, {b.abert, b.max, b.min, vol}, {curta, media, longa, estado})) return false;
  const int N1 = PeriodoComposto(p1), N2 = PeriodoComposto(p2), N3 = PeriodoComposto(p3);
  if (N1 == 0 || N2 == 0 || N3 == 0) {
    for (auto s : {curta, media, longa, estado}) SemValor(s, tam);
    return false;
  }
  // Each series is written from its first bar on (the needle test reads
  // the bar before each average's first, which stays 0).
  ZeraAntesDe(curta, tam, N1);
  ZeraAntesDe(media, tam, N2);
  ZeraAntesDe(longa, tam, N3);
  ZeraAntesDe(estado, tam, N3);
  const auto &O = b.abert, &H = b.max, &L = b.min, &C = b.fech;
  const int todas = std::max({N1, N2, N3});
  const int n = static_cast<int>(tam) - 1;
  // One pass over the bars, a block at a time: the block's three averages,
  // long deviations and mean volumes, the quotients of the deviations by
  // the long average that the exits test (every division a vector at a
  // time), the moves and the states all wait in these small arrays, and
  // each output gets the block once. The averages keep the bar before the
  // block at entry 0, the needle bar of the block's first.
  double curtas[kBarrasPorBloco + 1] = {}, medias[kBarrasPorBloco + 1] = {}, longas[kBarrasPorBloco + 1] = {};
  double desvios[kBarrasPorBloco], volumes[kBarrasPorBloco], estados[kBarrasPorBloco];
  double porLonga[kBarrasPorBloco], porLongaBaixa[kBarrasPorBloco];
  // The state rides from bar to bar as its place in the bar's word of
  // moves (movimentos_agulhadas.h), kAgulhadasFora before bar N3.
  static constexpr double kValores[] = {0, 1000, -1000};
  uint64_t movimentos[kBarrasPorBloco];
  uint64_t ant = kAgulhadasFora;
  const GravacaoEmFluxo gravacao(tam);
  for (int b0 = std::min({N1, N2, N3}); b0 <= n; b0 += kBarrasPorBloco) {
    const int b1 = std::min(n, b0 + kBarrasPorBloco - 1), quantas = b1 - b0 + 1;
    // The next block's five inputs are asked for while this one is worked:
    // the moves wait on the first reads of the opens, highs and lows, and
    // the processor's own prefetch follows that many streams late.
    for (int k = b1 + 1; k <= std::min(n, b1 + kBarrasPorBloco); k += 8)
      for (const double* s : {O.data(), H.data(), L.data(), C.data(), vol.data()}) __builtin_prefetch(s + k);
    const int c1 = MediasDoBloco(C.data(), N1, p1, b0, b1, curtas + 1, nullptr);
    const int c2 = MediasDoBloco(C.data(), N2, p2, b0, b1, medias + 1, nullptr);
    const int c3 = MediasDoBloco(C.data(), N3, p3, b0, b1, longas + 1, desvios);
    // An output's bars of the block from its first bar c on.
    const auto grava = [&](const double* doBloco, int c, std::span<double> saida) {
      if (c <= b1) gravacao.Grava(doBloco + (c - b0), b1 - c + 1, saida.data() + c);
    };
    grava(curtas + 1, c1, curta);
    grava(medias + 1, c2, media);
    if (c3 <= b1) {
      // The states from bar N3 on.
      const int o = c3 - b0, q = b1 - c3 + 1;
      MediasDoBloco(vol.data(), N3, p3, c3, b1, volumes + o, nullptr);
      // A long average of 0 breaks nothing; its quotients are then taken
      // by 1 and left unused.
      DividePorNaoNulo(desvios + o, longas + 1 + o, 0.65, q, porLonga + o, porLongaBaixa + o);
      MovimentosAgulhadas({O.data() + c3, H.data() + c3, L.data() + c3, C.data() + c3, vol.data() + c3,
                           curtas + 1 + o, medias + 1 + o, longas + 1 + o, volumes + o, porLonga + o,
                           porLongaBaixa + o, std::clamp(todas + 1 - c3, 0, q)},
                          q, movimentos + o);
      for (int j = o; j < quantas; ++j) {
        ant = movimentos[j] >> ant & 15;
        estados[j] = kValores[ant / 4];
      }
      grava(longas + 1, c3, longa);
      grava(estados, c3, estado);
    }
    curtas[0] = curtas[quantas];
    medias[0] = medias[quantas];
    longas[0] = longas[quantas];
  }
  return true;
}

bool CalculaCandlesMMS(std::span<const int32_t> dias, const BarrasCandle& b, double p1, double p2,
                       std::span<double> fechSemana, std::span<double> m1, std::span<double> m2,
                       std::span<double> estadoMMS, std::span<double> padroes) {
  const size_t tam = b.fech.size();
  if (!Cabem(tam, {b.max, b.min}, {padroes})) return false;
  if (!MMSDiarioComL(dias, b.abert, b.fech, p1, p2, 100, fechSemana, m1, m2, estadoMMS)) {
    SemValor(padroes, tam);
    return false;
  }
  Zera({padroes}, tam);
  for (int i = 1; i < static_cast<int>(tam); ++i) {
    // Bars 1 to 3 have no three bars before them: they count as bullish.
    if (i < 4) {
      padroes[i] = 50;
      continue;
    }
    const int bebe = BebeAbandonado(b, i, true), env = Envolvente(b, i, true), pier = PiercingNuvemNegra(b, i, 3);
    if (bebe == 1 || env == 1 || pier == 1) padroes[i] = 50;
    else if (bebe == -1 || env == -1 || pier == -1) padroes[i] = -50;
    else padroes[i] = padroes[i - 1] > 0 ? 30 : padroes[i - 1] < 0 ? -30 : 0;
  }
  return true;
}

double TickCompraDirez(double p) {
  const double d = std::fmod(p, 10);
  if (d >= 1 && d <= 4) return p - d;
  if (d >= 6 && d <= 9) return p - d + 5;
  return p;
}

double TickVendaDirez(double p) {
  const double d = std::fmod(p, 10);
  if (d >= 1 && d <= 4) return p - d + 5;
  if (d >= 6 && d <= 9) return p - d + 10;
  return p;
}

double TickSaidaDirez(double p) { return p - std::fmod(p, 10); }

namespace {

double Inteiro0(double v) { return std::nearbyint(v); }
double Duas(double v) { return std::nearbyint(v * 100) / 100; }

// Minutes from 1970 to the bar's date and time.
long long MinutosDirez(int32_t amd, int32_t hm) {
  return DiasCivis(amd) * 1440 + (hm < 0 ? 0 : hm / 100 * 60 + hm % 100);
}

bool ChanceAlta(double Q) { return Q == 2 || Q == 3 || Q <= -5 || Q >= 7; }

}  // namespace

bool CalculaDirezAvara(const BarrasCandle& b, const TemposDirez& t, const ParametrosDirez& p, const SaidaDirez& s) {
  const size_t tam = b.fech.size();
  if (t.dias.size() < tam || t.horaMinuto.size() < tam ||
      !Cabem(tam, {b.abert, b.max, b.min},
             {s.media, s.bandaVenda, s.bandaCompra, s.curta, s.estado, s.preco, s.sinal, s.precoSinal, s.filtrada,
              s.rotulo, s.rotuloBarra}))
    return false;
  auto todas = {s.media, s.bandaVenda, s.bandaCompra, s.curta, s.estado, s.preco, s.sinal, s.precoSinal, s.filtrada,
                s.rotulo, s.rotuloBarra};
  const int N = PeriodoComposto(p.media);
  // The short mean needs at least one close: a period of 3 or more.
  if (N < 3 || !(p.stopBarras >= 0) || !std::isfinite(p.bandaCompra) || !std::isfinite(p.bandaVenda)) {
    for (auto x : todas) SemValor(x, tam);
    return false;
  }
  for (auto x : todas) std::fill_n(x.begin(), tam, 0.0);
  const auto &O = b.abert, &H = b.max, &Lw = b.min, &C = b.fech;
  const auto &M = s.media, &BS = s.bandaVenda, &BC = s.bandaCompra, &Cm = s.curta, &E = s.estado, &P = s.preco;
  const double T = p.indice ? 10 : 0, L = p.stopBarras;
  int H0 = p.indice ? 0 : 0, Hh = p.indice ? 0 : 1, H1 = p.indice ? 0 : 2, Mi = 0;
  if (p.indice && H0 == 0) H0 = 99;
  double K = 0, PE = 0;
  const int n = static_cast<int>(tam) - 1;
  // The windows' mean, deviation and short mean of a block of bars wait in
  // these for the bars' pass.
  double medias[kBarrasPorBloco], desvios[kBarrasPorBloco], curtas[kBarrasPorBloco];
  for (int b0 = N; b0 <= n; b0 += kBarrasPorBloco) {
    const int b1 = std::min(n, b0 + kBarrasPorBloco - 1);
    SomasEDesviosEmOrdem(C, N, b0, b1, [&](int i, double sm, double d) {
      desvios[i - b0] = d;
      medias[i - b0] = sm / p.media;
    });
    SomasEmOrdem(C, N - 2, b0, b1, [&](int i, double sm) { curtas[i - b0] = sm / (p.media - 2); });
    for (int i = b0; i <= b1; ++i) {
      const double d = desvios[i - b0], m = medias[i - b0];
      if (p.indice && t.horaMinuto[i] >= 0) {
        const int hora = t.horaMinuto[i] / 100;
        if (i > 1 && t.dias[i - 1] != t.dias[i]) {
          H0 = hora;
          Hh = H0;
          H1 = H0 == 9 ? 17 : 18;
        } else {
          Hh = hora;
          Mi = t.horaMinuto[i] % 100;
        }
        if (H0 == 0) H0 = 99;
      }
      const double curta = curtas[i - b0];
      if (p.indice) {
        BS[i] = Inteiro0(m + p.bandaVenda / 10 * d - 10);
        BC[i] = Inteiro0(m - p.bandaCompra / 10 * d + 10);
        M[i] = Inteiro0(m);
        Cm[i] = Inteiro0(curta);
      } else {
        BS[i] = Duas(m + p.bandaVenda / 10 * d);
        BC[i] = Duas(m - p.bandaCompra / 10 * d);
        M[i] = Duas(m);
        Cm[i] = Duas(curta);
      }
      if (i <= N + 1) continue;
      K += 1;
      const double Ea = E[i - 1];
      const bool largura = M[i - 1] != 0 && BS[i - 1] / M[i - 1] >= 1.003, hora = H0 < Hh && Hh < H1;
      const bool fimDia = Hh == H1 && Mi > 19;
      if (H[i] >= BS[i - 1] && Ea != 1 && Ea != -1 && Ea != -2 && O[i] <= H[i - 1] + 2 * T) {
        if (largura && hora && M[i - 1] < O[i] && O[i] < BS[i - 1] - T / 2) {
          P[i] = BS[i - 1], E[i] = -1, K = 1, PE = BS[i - 1];
        } else {
          E[i] = -2;
        }
      } else if (Lw[i] <= BC[i - 1] && Ea != 1 && Ea != -1 && Ea != 2 && O[i] >= Lw[i - 1] - 2 * T) {
        if (largura && hora && BC[i - 1] + T / 2 < O[i] && O[i] < M[i - 1]) {
          P[i] = BC[i - 1], E[i] = 1, K = 1, PE = BC[i - 1];
        } else {
          E[i] = 2;
        }
      } else if (Ea == -1 && ((K == 3 && Cm[i - 1] >= Lw[i - 1]) || fimDia || K > L)) {
        P[i] = O[i], E[i] = -2;
      } else if (Ea == -1 && Lw[i] <= Cm[i - 1] + T) {
        P[i] = Cm[i - 1] + T, E[i] = 0;
      } else if (Ea == -2 && Lw[i] <= M[i - 1]) {
        P[i] = M[i - 1], E[i] = 0;
      } else if (Ea == -1 && H[i] > PE + 1000) {
        P[i] = O[i] > PE + 1000 ? O[i] : PE + 1000, E[i] = -2;
      } else if (Ea == 1 && ((K == 3 && Cm[i - 1] <= H[i - 1]) || fimDia || K > L)) {
        P[i] = O[i], E[i] = 2;
      } else if (Ea == 1 && H[i] >= Cm[i - 1] - T) {
        P[i] = Cm[i - 1] - T, E[i] = 0;
      } else if (Ea == 2 && H[i] >= M[i - 1]) {
        P[i] = M[i - 1], E[i] = 0;
      } else if (Ea == 1 && Lw[i] < PE - 1000) {
        P[i] = O[i] < PE - 1000 ? O[i] : PE - 1000, E[i] = 2;
      } else {
        E[i] = Ea;
      }
    }
  }

  // The signal pass, with the QD2 filter's streak of short trades.
  double ultCompra = 0, ultVenda = 0, PF = 0, Q = 0;
  int F = 0;
  long long ST = -1;  // no short event yet
  for (int i = 1; i <= n; ++i) {
    double preco = P[i];
    const long long agora = MinutosDirez(t.dias[i], t.horaMinuto[i]);
    if (E[i] == 1) {
      if (p.indice) preco = TickCompraDirez(preco);
      if (preco > 0) ultCompra = preco;
      else preco = ultCompra;
      s.sinal[i] = 1;
      s.precoSinal[i] = preco;
      PF = 0;
    } else if (E[i] == -1) {
      if (p.indice) preco = TickVendaDirez(preco);
      if (preco > 0) ultVenda = preco;
      else preco = ultVenda;
      const bool conta = ST < 0 || agora - ST <= 36 || !p.filtraQD2 || ChanceAlta(Q);
      s.precoSinal[i] = preco;
      if (conta) {
        s.sinal[i] = -1;
        F = 0;
        ST = agora;
      } else if (PF == 0) {
        s.filtrada[i] = 1;
        F = i;
      }
      if (PF == 0) PF = preco;
    } else {
      if (p.indice && preco > 0) preco = TickSaidaDirez(preco);
      if (i > 1 && E[i - 1] == -1) ST = agora;
      s.precoSinal[i] = preco;
      if (PF > 0 && p.filtraQD2) {
        const double ganho = PF - preco;
        if (ganho > 0) Q = Q >= 0 ? Q + 1 : 1;
        else if (ganho == 0) Q = 1;
        else Q = Q > 0 ? -1 : Q - 1;
        s.rotulo[i] = ChanceAlta(Q) ? 1 : -1;
        s.rotuloBarra[i] = F > 0 ? F : i;
        F = 0;
      }
      PF = 0;
    }
  }
  return true;
}

}  // namespace qv
