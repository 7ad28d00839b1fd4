#include "chart/paint/bollinger.h"

#include "common/conversoes.h"

#include <algorithm>

namespace qv {

int InicioBollinger(int periodo) { return periodo >= 1 ? 1 : 0; }

bool BandaBollingerDe(std::span<const double> fech, int periodo, int i, BandaBollinger& banda) {
  banda = {};
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || i < 1 || i > n) return false;
  double s = 0, q = 0;
  for (int j = std::max(1, i - periodo + 1); j <= i; ++j) {
    const double c = fech[j];
    s += c;
    q += c * c;
  }
  const double m = s / periodo;
  const double d = DesvioPadrao(periodo, s, q);
  banda.sup = m + 2 * d;
  banda.media = m;
  banda.inf = m - 2 * d;
  return true;
}

int CalculaBollinger(std::span<const double> fech, int periodo, int de, int ate, std::span<double> sup,
                     std::span<double> media, std::span<double> inf) {
  if (periodo < 1) return 0;
  const int n = static_cast<int>(fech.size()) - 1;
  const int lugares = static_cast<int>(std::min({sup.size(), media.size(), inf.size()})) - 1;
  const int ultima = std::min({ate, n, lugares});
  int feita = 0;
  for (int i = std::max(de, 1); i <= ultima; ++i) {
    BandaBollinger b;
    if (!BandaBollingerDe(fech, periodo, i, b)) continue;
    sup[i] = b.sup;
    media[i] = b.media;
    inf[i] = b.inf;
    feita = i;
  }
  return feita;
}

}  // namespace qv
