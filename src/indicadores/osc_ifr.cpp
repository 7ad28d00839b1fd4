#include "indicadores/osc_ifr.h"

#include "indicadores/soma_janela.h"
#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

int InicioIFR(int periodo) { return periodo >= 1 ? periodo : 0; }

namespace {

// The gains and losses of the window of one bar, as the walk keeps them.
// The window of bar t holds the changes into bars max(2, t - p + 1)..t.
// A change d adds d + |d| (twice the gain) to one sum and |d| - d (twice
// the loss) to the other: exact doublings, so the index is the same, and
// no branch on the sign of each change that a noisy series would make the
// processor mispredict.
struct JanelaIFR {
  const double* f;
  int periodo;
  double ganhos = 0, perdas = 0;
  int nGanhos = 0, nPerdas = 0;

  void Conta(int t) {
    ganhos = perdas = 0;
    nGanhos = nPerdas = 0;
    for (int b = std::max(2, t - periodo + 1); b <= t; ++b) {
      const double d = f[b] - f[b - 1], m = std::fabs(d);
      ganhos += d + m;
      perdas += m - d;
      nGanhos += d > 0;
      nPerdas += d < 0;
    }
  }
  // A window without losses reads 100, also when it has no change at all.
  double Valor() const {
    const double v = 100.0 * ganhos / (ganhos + perdas);
    return nPerdas == 0 ? 100.0 : nGanhos == 0 ? 0.0 : v;
  }
  void Desliza(double entra, double sai) {
    const double me = std::fabs(entra), ms = std::fabs(sai);
    ganhos += (entra + me) - (sai + ms);
    perdas += (me - entra) - (ms - sai);
    nGanhos += (entra > 0) - (sai > 0);
    nPerdas += (entra < 0) - (sai < 0);
  }
};

}  // namespace

bool CalculaIFR(std::span<const double> fech, int periodo, std::span<double> ifr) {
  if (periodo < 1 || ifr.size() < fech.size()) {
    std::fill(ifr.begin(), ifr.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(fech.size()) - 1;
  const double* f = fech.data();
  double* out = ifr.data();
  // The bars before the first full window hold 0, as the whole series does
  // when the history is shorter than the period.
  if (n >= 0) out[0] = kSemValor;
  for (int t = 1; t <= std::min(periodo - 1, n); ++t) out[t] = 0.0;
  if (periodo > n) return true;
  JanelaIFR janela{f, periodo};
  janela.Conta(periodo);
  out[periodo] = janela.Valor();
  int t = periodo + 1;
  if (t <= n) {  // the window of bar p had no change into bar 1 to drop
    janela.Desliza(f[t] - f[t - 1], 0.0);
    out[t++] = janela.Valor();
  }
  // The window is counted afresh now and then, so that the error each slide
  // leaves stays bounded however long the series; the newest bar's always.
  const int recontagem = std::max(kBarrasEntreRecontagens, periodo);
  while (t <= n) {
    // Slide up to the next fresh count, then count the window afresh.
    const int ate = std::min(n, t + recontagem - 1);
    for (; t < ate; ++t) {
      janela.Desliza(f[t] - f[t - 1], f[t - periodo] - f[t - periodo - 1]);
      out[t] = janela.Valor();
    }
    if (t <= n) {
      janela.Conta(t);
      out[t++] = janela.Valor();
    }
  }
  return true;
}

bool RenovaIFR(std::span<const double> fech, int periodo, int desde, std::span<double> ifr) {
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || ifr.size() < fech.size() || desde != n || n < periodo + 2)
    return CalculaIFR(fech, periodo, ifr);
  JanelaIFR janela{fech.data(), periodo};
  janela.Conta(n);
  ifr[static_cast<size_t>(n)] = janela.Valor();
  return true;
}

}  // namespace qv
