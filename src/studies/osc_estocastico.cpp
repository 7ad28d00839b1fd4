/*
 * Computes the fast line and both slow lines of the stochastic in one forward pass over the bars.
 * Each bar first settles the positions of the window's highest high and lowest low, then forms a
 * numerator and a range from them. The slow lines are ratios of sums of those two quantities, not
 * averages of percentages, so a few scalars carried from bar to bar replace any look back into the
 * outputs. Bar 0 is the empty bar and never gets a value.
 */
#include "studies/osc_estocastico.h"

#include "chart/paint/valores_estudo.h"

#include <algorithm>

namespace qv {

int InicioEstocasticoRapido(int periodo) { return periodo >= 1 ? 1 : 0; }
int InicioEstocasticoLento(int periodo) { return periodo >= 1 ? 3 : 0; }

namespace {

// A zero range, as in a window whose highs and lows are all equal, gives no value instead of a
// division by zero.
double Razao(double numerador, double divisor) {
  return divisor != 0 ? 100.0 * numerador / divisor : kSemValor;
}

}  // namespace

bool CalculaEstocastico(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                        int periodo, const SaidaEstocastico& saida) {
  const size_t tam = fech.size();
  if (periodo < 1 || max.size() < tam || min.size() < tam || saida.rapidoK.size() < tam ||
      saida.lentoK.size() < tam || saida.lentoD.size() < tam) {
    for (auto s : {saida.rapidoK, saida.lentoK, saida.lentoD}) std::fill(s.begin(), s.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(tam) - 1;
  if (n < 0) return true;
  const double* hi = max.data();
  const double* lo = min.data();
  const double* f = fech.data();
  double* rapido = saida.rapidoK.data();
  double* lentoK = saida.lentoK.data();
  double* lentoD = saida.lentoD.data();
  rapido[0] = lentoK[0] = lentoD[0] = kSemValor;
  int barraAlta = 1, barraBaixa = 1;
  // Numerators and ranges of the last three bars, and S and R of the last two.
  double num1 = 0, num2 = 0, amp1 = 0, amp2 = 0;
  double s1 = 0, s2 = 0, r1 = 0, r2 = 0;
  for (int i = 1; i <= n; ++i) {
    // The window is cut at bar 1 while history is short: with period 5, bar 3 looks at bars 1..3
    // and bar 7 at bars 3..7.
    const int primeira = std::max(1, i - periodo + 1);
    // The extremes: the newest bar wins ties, so a kept extreme lasts as long
    // as it can before the window must be searched again.
    if (barraAlta < primeira) {
      barraAlta = primeira;
      for (int j = primeira + 1; j <= i; ++j)
        if (hi[j] >= hi[barraAlta]) barraAlta = j;
    } else if (hi[i] >= hi[barraAlta]) {
      barraAlta = i;
    }
    if (barraBaixa < primeira) {
      barraBaixa = primeira;
      for (int j = primeira + 1; j <= i; ++j)
        if (lo[j] <= lo[barraBaixa]) barraBaixa = j;
    } else if (lo[i] <= lo[barraBaixa]) {
      barraBaixa = i;
    }
    const double hh = hi[barraAlta], ll = lo[barraBaixa];
    const double num = f[i] - ll, amp = hh - ll;
    rapido[i] = Razao(num, amp);
    // Both sums stay 0 before bar 3, so the slow %D starts on partial sums: at bar 3 it equals the
    // slow %K, at bar 4 it joins two sums, and from bar 5 on all three.
    double s = 0, r = 0;
    if (i >= 3) {
      s = num + num1 + num2;
      r = amp + amp1 + amp2;
      lentoK[i] = Razao(s, r);
      lentoD[i] = Razao(s + s1 + s2, r + r1 + r2);
    } else {
      lentoK[i] = lentoD[i] = kSemValor;
    }
    // The shifts run oldest first; the other order would overwrite the previous bar's value before
    // it moved back.
    num2 = num1, num1 = num, amp2 = amp1, amp1 = amp;
    s2 = s1, s1 = s, r2 = r1, r1 = r;
  }
  return true;
}

}  // namespace qv
