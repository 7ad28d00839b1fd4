#include "indicadores/bollinger.h"

#include "indicadores/divisao_exata.h"
#include "indicadores/soma_janela.h"
#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

#include <immintrin.h>

namespace qv {

namespace {

// Bars before bar 1 count as closes of 0.
struct FechOuZero {
  std::span<const double> fech;
  double operator()(int k) const { return k >= 1 ? fech[k] : 0.0; }
};

template <typename Divisao>
BandaBollinger BandaDaJanela(const SomaJanela& janela, double inverso) {
  const double m = Divisao::Divide(janela.Total(), janela.periodo, inverso);
  const double d = std::sqrt(janela.Variancia());
  return {m + 2 * d, m, m - 2 * d};
}

template <typename Divisao>
void LacoBollinger(std::span<const double> fech, int periodo, int i, int ultima, std::span<double> sup,
                   std::span<double> media, std::span<double> inf) {
  const FechOuZero valor{fech};
  const double inverso = 1.0 / periodo;
  SomaJanela janela(periodo);
  const auto grava = [&](int k) {
    const BandaBollinger b = BandaDaJanela<Divisao>(janela, inverso);
    sup[k] = b.sup;
    media[k] = b.media;
    inf[k] = b.inf;
  };
  const int recontagem = BarrasEntreRecontagens(periodo);
  while (i <= ultima) {
    janela.Recomeca(i, valor, true);
    grava(i);
    const int bloco = std::min(ultima, i + recontagem);
    ++i;
    for (; i <= bloco && i - periodo < 1; ++i) {
      janela.DeslizaComQuadrados(fech[i], 0.0);
      grava(i);
    }
    for (; i <= bloco; ++i) {
      janela.DeslizaComQuadrados(fech[i], fech[i - periodo]);
      grava(i);
    }
  }
}

// The bands of four bars from their window sums: SomaJanela's mean and
// variance, written out operation by operation so that no product is fused
// into a sum and the bits are those of the copy built without FMA.
struct BandasQuatro {
  __m256d sup, media, inf;
};
[[gnu::target("fma")]] inline BandasQuatro BandasFma4(__m256d soma, __m256d somaQuad, __m256d basePeriodo,
                                                      __m256d p, __m256d inverso, __m256d inversoQuad) {
  const __m256d total = _mm256_add_pd(basePeriodo, soma);
  const __m256d q = _mm256_mul_pd(total, inverso);
  const __m256d m = _mm256_fmadd_pd(_mm256_fnmadd_pd(q, p, total), inverso, q);  // DivisaoFma
  __m256d v = _mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(p, somaQuad), _mm256_mul_pd(soma, soma)), inversoQuad);
  // Not above 0 or not finite (NaN compares false both ways): no spread.
  const __m256d zero = _mm256_setzero_pd(), infinito = _mm256_set1_pd(HUGE_VAL);
  v = _mm256_and_pd(v, _mm256_and_pd(_mm256_cmp_pd(v, zero, _CMP_GT_OQ), _mm256_cmp_pd(v, infinito, _CMP_LT_OQ)));
  const __m256d d = _mm256_sqrt_pd(v);
  const __m256d dois = _mm256_add_pd(d, d);  // 2 x d, exact
  return {_mm256_add_pd(m, dois), m, _mm256_sub_pd(m, dois)};
}

// The bands of bars i..fim from the window sums that LacoBollingerFma left
// in media (sums of the differences from the base) and inf (sums of their
// squares), four bars at a time; the last few through a scratch block.
[[gnu::target("fma")]] void BandasDasSomasFma(int periodo, double basePeriodo, int i, int fim, double* sup,
                                               double* media, double* inf) {
  const double p = periodo;
  const __m256d vp = _mm256_set1_pd(p), vInv = _mm256_set1_pd(1.0 / periodo);
  const __m256d vInvQuad = _mm256_set1_pd(1.0 / (p * p)), vBase = _mm256_set1_pd(basePeriodo);
  for (; i + 3 <= fim; i += 4) {
    const BandasQuatro b =
        BandasFma4(_mm256_loadu_pd(media + i), _mm256_loadu_pd(inf + i), vBase, vp, vInv, vInvQuad);
    _mm256_storeu_pd(sup + i, b.sup);
    _mm256_storeu_pd(media + i, b.media);
    _mm256_storeu_pd(inf + i, b.inf);
  }
  const int resto = fim - i + 1;
  if (resto <= 0) return;
  alignas(32) double soma[4] = {}, quad[4] = {}, s[4], m[4], f[4];
  std::copy_n(media + i, resto, soma);
  std::copy_n(inf + i, resto, quad);
  const BandasQuatro b = BandasFma4(_mm256_load_pd(soma), _mm256_load_pd(quad), vBase, vp, vInv, vInvQuad);
  _mm256_store_pd(s, b.sup);
  _mm256_store_pd(m, b.media);
  _mm256_store_pd(f, b.inf);
  std::copy_n(s, resto, sup + i);
  std::copy_n(m, resto, media + i);
  std::copy_n(f, resto, inf + i);
}

[[gnu::target("fma"), gnu::flatten]] void LacoBollingerFma(std::span<const double> fech, int periodo, int i,
                                                          int ultima, std::span<double> sup,
                                                          std::span<double> media, std::span<double> inf) {
  const auto separadas = [](const double* a, const double* b) { return a != b; };
  if (periodo == 1 || !separadas(sup.data(), media.data()) || !separadas(sup.data(), inf.data()) ||
      !separadas(media.data(), inf.data())) {
    LacoBollinger<DivisaoFma>(fech, periodo, i, ultima, sup, media, inf);
    return;
  }
  // Two passes per stretch between fresh counts: the sliding sums, one bar
  // waiting on the one before, into media and inf; then the bands from them,
  // where no bar waits on another, four at a time.
  const FechOuZero valor{fech};
  SomaJanela janela(periodo);
  const int recontagem = BarrasEntreRecontagens(periodo);
  double* const somas = media.data();
  double* const quadrados = inf.data();
  while (i <= ultima) {
    const int inicio = i;
    janela.Recomeca(i, valor, true);
    somas[i] = janela.soma;
    quadrados[i] = janela.somaQuad;
    const int bloco = std::min(ultima, i + recontagem);
    ++i;
    for (; i <= bloco && i - periodo < 1; ++i) {
      janela.DeslizaComQuadrados(fech[i], 0.0);
      somas[i] = janela.soma;
      quadrados[i] = janela.somaQuad;
    }
    for (; i <= bloco; ++i) {
      janela.DeslizaComQuadrados(fech[i], fech[i - periodo]);
      somas[i] = janela.soma;
      quadrados[i] = janela.somaQuad;
    }
    BandasDasSomasFma(periodo, janela.basePeriodo, inicio, bloco, sup.data(), somas, quadrados);
  }
}

}  // namespace

int InicioBollinger(int periodo) { return periodo >= 1 ? 1 : 0; }

bool BandaBollingerDe(std::span<const double> fech, int periodo, int i, BandaBollinger& banda) {
  banda = {kSemValor, kSemValor, kSemValor};
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || i < 1 || i > n) return false;
  SomaJanela janela(periodo);
  janela.Recomeca(i, FechOuZero{fech}, true);
  banda = BandaDaJanela<DivisaoComum>(janela, 1.0 / periodo);
  return true;
}

int UltimaBarraBollinger(size_t barras, int ate, size_t lugares) {
  return std::min({ate, static_cast<int>(barras) - 1, static_cast<int>(lugares) - 1});
}

bool CalculaBollinger(std::span<const double> fech, int periodo, int de, int ate, std::span<double> sup,
                      std::span<double> media, std::span<double> inf) {
  if (periodo < 1) return false;
  const int ultima = UltimaBarraBollinger(fech.size(), ate, std::min({sup.size(), media.size(), inf.size()}));
  int i = std::max(de, 1);
  if (i > ultima) return false;

  if (ProcessadorTemFma())
    LacoBollingerFma(fech, periodo, i, ultima, sup, media, inf);
  else
    LacoBollinger<DivisaoComum>(fech, periodo, i, ultima, sup, media, inf);
  return true;
}

}  // namespace qv
