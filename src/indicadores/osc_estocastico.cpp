#include "indicadores/osc_estocastico.h"

#include "indicadores/valores_estudo.h"
#include "indicadores/osc_lote.h"

#include <algorithm>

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
  // Periods that fit a block take the extremes without a branch on the
  // prices; longer ones keep each extreme with its bar.
  const bool curto = periodo <= kBarrasPorLote;
  ExtremosJanela extremos(periodo);
  int barraAlta = 1, barraBaixa = 1;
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
        const int primeira = std::max(1, i - periodo + 1);
        // The extremes: the newest bar wins ties, so a kept extreme lasts as
        // long as it can before the window must be searched again.
        if (barraAlta < primeira) {
          barraAlta = primeira;
          for (int k = primeira + 1; k <= i; ++k)
            if (hi[k] >= hi[barraAlta]) barraAlta = k;
        } else if (hi[i] >= hi[barraAlta]) {
          barraAlta = i;
        }
        if (barraBaixa < primeira) {
          barraBaixa = primeira;
          for (int k = primeira + 1; k <= i; ++k)
            if (lo[k] <= lo[barraBaixa]) barraBaixa = k;
        } else if (lo[i] <= lo[barraBaixa]) {
          barraBaixa = i;
        }
        hh = hi[barraAlta];
        ll = lo[barraBaixa];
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

}  // namespace qv
