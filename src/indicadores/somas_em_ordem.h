#pragma once
// Window sums counted afresh at every bar, in bar order, for the studies
// whose results depend on that order (a deviation's cancellation rounds by
// it, so a sliding or exactly rounded sum would move their values).
//
// One window's additions form a chain that waits on itself; the windows of
// neighbouring bars do not wait on each other. So several windows are
// summed side by side, one running sum each: every window still adds its
// values one by one from its first bar, which is the very sum a lone loop
// over it gives, while the processor works on all of them at once.
#include <algorithm>
#include <cstring>
#include <span>

namespace qv {

// How many neighbouring windows are summed side by side: with their squares,
// as many running sums as the registers hold.
inline constexpr int kJanelasLadoALado = 8;

// Bars a study's pass takes at a time when its bar logic needs a window's
// sum beside values it keeps nowhere: the sums of one block wait in a small
// array of the pass.
inline constexpr int kBarrasPorBloco = 256;

// For each bar b from `de` to `ate`, the sum of v over bars
// max(1, b - periodo + 1) .. b in bar order (and, with `Quadrados`, of the
// squares of the same values, in the same order), handed to usa(b, soma,
// quadrados) in bar order. `usa` must not write into v.
template <bool Quadrados, typename Usa>
void SomasJanelaEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  if (periodo < 1) return;
  const double* x = v.data();
  auto sozinha = [&](int b) {
    double s = 0, q = 0;
    for (int k = std::max(1, b - periodo + 1); k <= b; ++k) {
      s += x[k];
      if constexpr (Quadrados) q += x[k] * x[k];
    }
    usa(b, s, q);
  };
  int b = de;
  // Windows that would reach before bar 1 are shorter: each on its own.
  for (; b <= ate && b - periodo + 1 < 1; ++b) sozinha(b);
  // Two neighbouring windows per register: each lane adds its own window's
  // values in order, as a lone loop would, with the same roundings.
  using Par = double __attribute__((vector_size(16)));
  constexpr int kJanelas = kJanelasLadoALado, kPares = kJanelas / 2;
  for (; b + kJanelas - 1 <= ate; b += kJanelas) {
    Par s[kPares] = {}, q[kPares] = {};
    const double* p = x + (b - periodo + 1);
    for (int k = 0; k < periodo; ++k)
      // Unrolled, the running sums stay in registers.
#pragma GCC unroll 8
      for (int j = 0; j < kPares; ++j) {
        Par valor;
        std::memcpy(&valor, p + k + 2 * j, sizeof valor);
        s[j] += valor;
        if constexpr (Quadrados) q[j] += valor * valor;
      }
    for (int j = 0; j < kPares; ++j) {
      usa(b + 2 * j, s[j][0], q[j][0]);
      usa(b + 2 * j + 1, s[j][1], q[j][1]);
    }
  }
  for (; b <= ate; ++b) sozinha(b);
}

// The sums alone: usa(b, soma).
template <typename Usa>
void SomasEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  SomasJanelaEmOrdem<false>(v, periodo, de, ate, [&](int b, double s, double) { usa(b, s); });
}

// The sums and the sums of squares: usa(b, soma, quadrados).
template <typename Usa>
void SomasEQuadradosEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  SomasJanelaEmOrdem<true>(v, periodo, de, ate, usa);
}

}  // namespace qv
