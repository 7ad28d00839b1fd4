#include "indicadores/osc_estocastico.h"

#include "indicadores/valores_estudo.h"
#include "indicadores/osc_lote.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Highest high and lowest low of the windows of `periodo` bars, one bar at a
// time (van Herk / Gil-Werman): the bars are cut into segments of the
// period's length; a window is the tail of one segment and the head of the
// next, so its extreme is the larger of the tail's (kept, from a backward
// pass over the finished segment) and the head's (a running one). A few
// max and min per bar whatever the prices do. Periods up to kBarrasPorLote.
struct ExtremosJanela {
  explicit ExtremosJanela(int periodo_) : periodo(periodo_) {}

  int periodo;
  int inicioSegmento = 1;  // first bar of the segment bar i is in
  double altaCabeca = 0, baixaCabeca = 0;
  double altaCauda[kBarrasPorLote];  // of the previous segment, from each bar to its end
  double baixaCauda[kBarrasPorLote];

  void Avanca(const double* hi, const double* lo, int i, double& hh, double& ll) {
    if (i == inicioSegmento + periodo) {
      // A new segment: the finished one's tails, backwards.
      const int base = inicioSegmento;
      double a = hi[i - 1], b = lo[i - 1];
      for (int k = periodo - 1; k >= 0; --k) {
        a = std::max(a, hi[base + k]);
        b = std::min(b, lo[base + k]);
        altaCauda[k] = a;
        baixaCauda[k] = b;
      }
      inicioSegmento = i;
    }
    if (i == inicioSegmento) {
      altaCabeca = hi[i];
      baixaCabeca = lo[i];
    } else {
      altaCabeca = std::max(altaCabeca, hi[i]);
      baixaCabeca = std::min(baixaCabeca, lo[i]);
    }
    const int primeira = i - periodo + 1;
    if (primeira == inicioSegmento || inicioSegmento == 1) {
      // The window is this segment, or the first segment with the bars
      // before bar 1: the head is all of it.
      hh = altaCabeca;
      ll = baixaCabeca;
    } else {
      const int k = primeira - (inicioSegmento - periodo);
      hh = std::max(altaCauda[k], altaCabeca);
      ll = std::min(baixaCauda[k], baixaCabeca);
    }
  }
};

// The same windows for any period, over the whole series at once (van Herk /
// Gil-Werman again): `cauda` receives, for each bar, the extreme from it to
// the end of its segment; a forward pass then joins that tail with the
// running head of the window's last segment. The caller lends two of its
// output arrays for `cauda` and `saida`, so a long period needs no storage
// of its own and costs the same few comparisons a bar as a short one.
template <bool Maior>
void ExtremosJanelaLonga(const double* x, int n, int periodo, double* cauda, double* saida) {
  const auto extremo = [](double a, double b) { return Maior ? std::max(a, b) : std::min(a, b); };
  for (int inicio = 1; inicio <= n; inicio += periodo) {
    const int fim = std::min(inicio + periodo - 1, n);
    cauda[fim] = x[fim];
    for (int k = fim - 1; k >= inicio; --k) cauda[k] = extremo(cauda[k + 1], x[k]);
  }
  double cabeca = 0;
  for (int i = 1; i <= n; ++i) {
    cabeca = (i - 1) % periodo == 0 ? x[i] : extremo(cabeca, x[i]);
    const int primeira = i - periodo + 1;
    // A window that starts at or before bar 1, or at its segment's start,
    // is all head.
    saida[i] = primeira <= 1 || (primeira - 1) % periodo == 0 ? cabeca : extremo(cauda[primeira], cabeca);
  }
}

}  // namespace

int InicioEstocasticoRapido(int) { return 1; }
int InicioEstocasticoLento(int) { return 3; }

bool CalculaEstocastico(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                        int periodo, const SaidaEstocastico& saida) {
  const size_t tam = fech.size();
  if (max.size() < tam || min.size() < tam || saida.rapidoK.size() < tam ||
      saida.lentoK.size() < tam || saida.lentoD.size() < tam) {
    for (auto s : {saida.rapidoK, saida.lentoK, saida.lentoD}) std::fill(s.begin(), s.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(tam) - 1;
  if (n < 0) return true;
  periodo = std::max(periodo, 1);  // a window holds at least its own bar
  const double* hi = max.data();
  const double* lo = min.data();
  const double* f = fech.data();
  double* rapido = saida.rapidoK.data();
  double* lentoK = saida.lentoK.data();
  double* lentoD = saida.lentoD.data();
  rapido[0] = lentoK[0] = lentoD[0] = kSemValor;
  // Periods that fit a block take the extremes bar by bar; longer ones all
  // at once before the lines.
  const bool curto = periodo <= kBarrasPorLote;
  ExtremosJanela extremos(periodo);
  if (!curto) {
    // The highs' extremes go to the slow %K line and the lows' to the slow
    // %D line, the fast line lending its room to the tails; each block reads
    // its bars' extremes before it writes its own lines over them.
    ExtremosJanelaLonga<true>(hi, n, periodo, rapido, lentoK);
    ExtremosJanelaLonga<false>(lo, n, periodo, rapido, lentoD);
  }
  // Numerators and ranges of the last three bars, and S and R of the last two.
  double num1 = 0, num2 = 0, amp1 = 0, amp2 = 0;
  double s1 = 0, s2 = 0, r1 = 0, r2 = 0;
  // A block of bars gathers its numerators and divisors first and divides
  // them together; a divisor of 0 (a flat window, or bars 1 and 2 of the
  // slow lines, which have no three-bar sums) gives the bar 0.
  double numRapido[kBarrasPorLote], divRapido[kBarrasPorLote];
  double numLentoK[kBarrasPorLote], divLentoK[kBarrasPorLote];
  double numLentoD[kBarrasPorLote], divLentoD[kBarrasPorLote];
  for (int inicioLote = 1; inicioLote <= n; inicioLote += kBarrasPorLote) {
    const int conta = std::min(kBarrasPorLote, n - inicioLote + 1);
    for (int j = 0; j < conta; ++j) {
      const int i = inicioLote + j;
      double hh, ll;
      if (curto) {
        extremos.Avanca(hi, lo, i, hh, ll);
      } else {
        hh = lentoK[i];
        ll = lentoD[i];
      }
      const double num = f[i] - ll, amp = hh - ll;
      numRapido[j] = num;
      divRapido[j] = amp;
      const bool temSomas = i >= 3;
      const double s = temSomas ? num + num1 + num2 : 0.0;
      const double r = temSomas ? amp + amp1 + amp2 : 0.0;
      numLentoK[j] = s;
      divLentoK[j] = r;
      numLentoD[j] = s + s1 + s2;
      divLentoD[j] = temSomas ? r + r1 + r2 : 0.0;
      num2 = num1, num1 = num, amp2 = amp1, amp1 = amp;
      s2 = s1, s1 = s, r2 = r1, r1 = r;
    }
    RazoesEmLote(numRapido, divRapido, 100.0, rapido + inicioLote, conta);
    RazoesEmLote(numLentoK, divLentoK, 100.0, lentoK + inicioLote, conta);
    RazoesEmLote(numLentoD, divLentoD, 100.0, lentoD + inicioLote, conta);
  }
  return true;
}

bool RenovaEstocastico(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                       int periodo, int desde, const SaidaEstocastico& saida) {
  const size_t tam = fech.size();
  const int n = static_cast<int>(tam) - 1;
  const auto inteira = [&] { return CalculaEstocastico(max, min, fech, periodo, saida); };
  if (max.size() < tam || min.size() < tam || saida.rapidoK.size() < tam || saida.lentoK.size() < tam ||
      saida.lentoD.size() < tam || desde != n || n < 5)
    return inteira();
  periodo = std::max(periodo, 1);
  // The numerators and ranges of bars n - 4..n, which the newest bar's three
  // lines sum, each from its window's extremes. The walk finds the same
  // extremes in another order: only where no high or low is a zero (whose
  // sign the order would pick) or not a number.
  double num[5], amp[5];
  for (int j = 0; j < 5; ++j) {
    const int i = n - 4 + j;
    const int primeira = std::max(1, i - periodo + 1);
    double hh = max[static_cast<size_t>(primeira)], ll = min[static_cast<size_t>(primeira)];
    for (int k = primeira; k <= i; ++k) {
      const double a = max[static_cast<size_t>(k)], b = min[static_cast<size_t>(k)];
      if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0) return inteira();
      hh = std::max(hh, a);
      ll = std::min(ll, b);
    }
    num[j] = fech[static_cast<size_t>(i)] - ll;
    amp[j] = hh - ll;
  }
  // S and R of bars n - 2..n, added as the walk adds them.
  double s[3], r[3];
  for (int j = 0; j < 3; ++j) {
    s[j] = num[j + 2] + num[j + 1] + num[j];
    r[j] = amp[j + 2] + amp[j + 1] + amp[j];
  }
  const double numeradores[3] = {num[4], s[2], s[2] + s[1] + s[0]};
  const double divisores[3] = {amp[4], r[2], r[2] + r[1] + r[0]};
  double razoes[3];
  RazoesEmLote(numeradores, divisores, 100.0, razoes, 3);
  const auto ultima = static_cast<size_t>(n);
  saida.rapidoK[ultima] = razoes[0];
  saida.lentoK[ultima] = razoes[1];
  saida.lentoD[ultima] = razoes[2];
  return true;
}

}  // namespace qv
