/*
 * Computes the bands for one bar or a range, both through SomaJanela and BandaDaJanela. The range
 * version slides the window from bar to bar and sums it afresh at the start of each block, which
 * limits the rounding error a running sum gathers. The division policy is a template parameter,
 * picked once per call according to the processor.
 */
#include "chart/paint/bollinger.h"

#include "chart/paint/divisao_exata.h"
#include "chart/paint/soma_janela.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Bars before bar 1 count as closes of 0.
struct FechOuZero {
  std::span<const double> fech;
  double operator()(int k) const { return k >= 1 ? fech[k] : 0.0; }
};

template <typename Divisao>
BandaBollinger BandaDaJanela(const SomaJanela& janela, double inverso) {
  // A total of 200 over 20 bars with variance 4 gives M = 10 and D = 2, so the bands are 14, 10
  // and 6.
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
    // While the window still reaches before bar 1, the value leaving it is 0: with a period of 20,
    // bar 20 drops a 0 and bar 21 drops fech[1].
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

// Flatten inlines the loop here so that it is built with FMA instructions; call it only after
// ProcessadorTemFma has said yes.
[[gnu::target("fma"), gnu::flatten]] void LacoBollingerFma(std::span<const double> fech, int periodo, int i,
                                                          int ultima, std::span<double> sup,
                                                          std::span<double> media, std::span<double> inf) {
  LacoBollinger<DivisaoFma>(fech, periodo, i, ultima, sup, media, inf);
}

}  // namespace

int InicioBollinger(int periodo) { return periodo >= 1 ? 1 : 0; }

bool BandaBollingerDe(std::span<const double> fech, int periodo, int i, BandaBollinger& banda) {
  banda = {};
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || i < 1 || i > n) return false;
  SomaJanela janela(periodo);
  janela.Recomeca(i, FechOuZero{fech}, true);
  banda = BandaDaJanela<DivisaoComum>(janela, 1.0 / periodo);
  return true;
}

int CalculaBollinger(std::span<const double> fech, int periodo, int de, int ate, std::span<double> sup,
                     std::span<double> media, std::span<double> inf) {
  if (periodo < 1) return 0;
  const int n = static_cast<int>(fech.size()) - 1;
  // Entry 0 is unused, so a span of 101 holds bars up to 100; an empty one gives -1 and nothing is
  // computed.
  const int lugares = static_cast<int>(std::min({sup.size(), media.size(), inf.size()})) - 1;
  const int ultima = std::min({ate, n, lugares});
  int i = std::max(de, 1);
  if (i > ultima) return 0;

  if (ProcessadorTemFma())
    LacoBollingerFma(fech, periodo, i, ultima, sup, media, inf);
  else
    LacoBollinger<DivisaoComum>(fech, periodo, i, ultima, sup, media, inf);
  return ultima;
}

}  // namespace qv
