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

SeriesBollinger::SeriesBollinger() : bandas_(kBarrasBandas + 1), tem_(kBarrasBandas + 1, 0) {}

BandaBollinger* SeriesBollinger::Elemento(int i) {
  return i >= 1 && i <= kBarrasBandas ? &bandas_[i] : nullptr;
}
const BandaBollinger* SeriesBollinger::Elemento(int i) const {
  return i >= 1 && i <= kBarrasBandas ? &bandas_[i] : nullptr;
}

double SeriesBollinger::BandaSup(int i) const {
  const auto* b = Elemento(i);
  return b ? b->sup : 0;
}
double SeriesBollinger::BandaMedia(int i) const {
  const auto* b = Elemento(i);
  return b ? b->media : 0;
}
double SeriesBollinger::BandaInf(int i) const {
  const auto* b = Elemento(i);
  return b ? b->inf : 0;
}
bool SeriesBollinger::Tem(int i) const { return Elemento(i) != nullptr && tem_[i] != 0; }

int SeriesBollinger::Calcula(std::span<const double> fech, int periodo, int de, int ate) {
  if (periodo < 1) return 0;
  const int n = static_cast<int>(fech.size()) - 1;
  int feitas = 0;
  for (int i = std::max(de, 1); i <= std::min({ate, n, kBarrasBandas}); ++i) {
    if (BandaBollingerDe(fech, periodo, i, bandas_[i])) {
      tem_[i] = 1;
      ++feitas;
    }
  }
  return feitas;
}

}  // namespace qv
