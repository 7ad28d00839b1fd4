#pragma once
// Window sums counted afresh at every bar, in bar order, for the studies
// whose results depend on that order (a deviation's cancellation rounds by
// it, so a sliding or exactly rounded sum would move their values).
//
// One window's additions form a chain that waits on itself; the windows of
// neighbouring bars do not wait on each other. So several windows are
// summed side by side, one running sum each: every window still adds its
// values one by one from its first bar, which is the very sum a lone loop
// over it gives, while the processor works on all of them at once. The
// widest vectors the processor has carry them (somas_em_ordem.cpp).
#include <algorithm>
#include <cstdint>
#include <span>

namespace qv {

// Bars a study's pass takes at a time when its bar logic needs a window's
// sum beside values it keeps nowhere: the sums of one block wait in a small
// array of the pass.
inline constexpr int kBarrasPorBloco = 256;

// The vectors the side-by-side sums run on.
enum class VetoresSomas : int8_t { Sse2, Avx2, Avx512 };
bool VetoresDisponiveis(VetoresSomas v);
// The vectors SomasDeJanelas uses: the widest the processor has, unless a
// test holds it to a narrower one it has.
VetoresSomas& VetoresDasSomas();

// The sums of `quantas` windows of `periodo` values, window j being
// inicio[j] .. inicio[j + periodo - 1], each added in that order from
// inicio[j], into somas[j]; with `quadrados` (not null) the sums of the
// squares of the same values, in the same order, into quadrados[j].
void SomasDeJanelas(const double* inicio, int periodo, int quantas, double* somas, double* quadrados);
// The same on the given vectors (which the processor must have).
void SomasDeJanelasCom(VetoresSomas v, const double* inicio, int periodo, int quantas, double* somas,
                       double* quadrados);

// Where a pass of window sums puts the sums and the sums of squares.
struct SomasEQuadrados {
  double* somas;
  double* quadrados;
};

// For `quantas` windows, window j starting at inicio[j], the sums and the
// sums of squares of its first `curto` values into curtas and of its first
// `longo` values (0 < curto <= longo) into longas, each added in order from
// inicio[j]: the bits SomasDeJanelas gives for either period alone, from one
// chain of additions.
void SomasEncadeadas(const double* inicio, int curto, int longo, int quantas, SomasEQuadrados curtas,
                     SomasEQuadrados longas);
void SomasEncadeadasCom(VetoresSomas v, const double* inicio, int curto, int longo, int quantas,
                        SomasEQuadrados curtas, SomasEQuadrados longas);

// v[j] / divisor for every j below `quantas`, in place. A quotient is
// rounded once, correctly, on every width: the bits of the scalar division.
void DivideTrecho(double* v, int quantas, double divisor);
void DivideTrechoCom(VetoresSomas vetores, double* v, int quantas, double divisor);

// The windows' population deviations of n values rounded to 6 decimals,
// desvios[j] = SeisCasas(DesvioPadraoSomas(n, somas[j], quadrados[j])), the
// same bits on the widest vectors the processor has (desvios may be
// quadrados).
void DesviosSeisCasas(int n, const double* somas, const double* quadrados, int quantas, double* desvios);
void DesviosSeisCasasCom(VetoresSomas v, int n, const double* somas, const double* quadrados, int quantas,
                         double* desvios);

// The z-scores of `quantas` bars from their windows' sums and rounded
// deviations: medias[j] = somas[j] / divisor and z[j] = (fech[j] -
// medias[j]) / desvios[j], 0 where the deviation is 0. Each quotient is
// rounded once, correctly, on every width (no reciprocal, no fused
// operation): the bits of the scalar route.
void ZsTrecho(const double* somas, const double* desvios, const double* fech, int quantas, double divisor,
              double* medias, double* z);
void ZsTrechoCom(VetoresSomas v, const double* somas, const double* desvios, const double* fech, int quantas,
                 double divisor, double* medias, double* z);

// What a window's pass hands on beside its sum.
enum class ComASoma : int8_t { Nada, Quadrados, Desvio };

// For each bar b from `de` to `ate`, the sum of v over bars
// max(1, b - periodo + 1) .. b in bar order (and, with Quadrados, of the
// squares of the same values, in the same order; with Desvio, the deviation
// of `periodo` values those sums give, rounded to 6 decimals), handed to
// usa(b, soma, segundo) in bar order. `usa` must not write into v.
template <ComASoma Com, typename Usa>
void SomasJanelaEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  constexpr bool Quadrados = Com != ComASoma::Nada;
  if (periodo < 1) return;
  const double* x = v.data();
  int b = de;
  // Windows that would reach before bar 1 are shorter: each on its own.
  for (; b <= ate && b - periodo + 1 < 1; ++b) {
    double s = 0, q = 0;
    for (int k = 1; k <= b; ++k) {
      s += x[k];
      if constexpr (Quadrados) q += x[k] * x[k];
    }
    if constexpr (Com == ComASoma::Desvio) DesviosSeisCasas(periodo, &s, &q, 1, &q);
    usa(b, s, q);
  }
  double somas[kBarrasPorBloco], quadrados[kBarrasPorBloco];
  while (b <= ate) {
    const int quantas = std::min(kBarrasPorBloco, ate - b + 1);
    SomasDeJanelas(x + (b - periodo + 1), periodo, quantas, somas, Quadrados ? quadrados : nullptr);
    if constexpr (Com == ComASoma::Desvio) DesviosSeisCasas(periodo, somas, quadrados, quantas, quadrados);
    for (int j = 0; j < quantas; ++j) usa(b + j, somas[j], Quadrados ? quadrados[j] : 0.0);
    b += quantas;
  }
}

// The sums alone: usa(b, soma).
template <typename Usa>
void SomasEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  SomasJanelaEmOrdem<ComASoma::Nada>(v, periodo, de, ate, [&](int b, double s, double) { usa(b, s); });
}

// The sums and the sums of squares: usa(b, soma, quadrados).
template <typename Usa>
void SomasEQuadradosEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  SomasJanelaEmOrdem<ComASoma::Quadrados>(v, periodo, de, ate, usa);
}

// The sums and the rounded deviations of the windows: usa(b, soma, desvio).
template <typename Usa>
void SomasEDesviosEmOrdem(std::span<const double> v, int periodo, int de, int ate, Usa&& usa) {
  SomasJanelaEmOrdem<ComASoma::Desvio>(v, periodo, de, ate, usa);
}

}  // namespace qv
