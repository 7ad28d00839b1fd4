#include "chart/carga/carimbo_barra.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qv {

std::string CarimboUltimaBarra(const SerieBarras& serie, Periodo periodo) {
  int k = serie.n();
  if (k == 0) return {};
  char buf[24];
  if (periodo == Periodo::Intraday) {
    std::snprintf(buf, sizeof buf, "%08d%04d", serie.Dia(k), serie.Hora(k) / 100);
    return buf;
  }
  if (serie.TemHora(k)) --k;
  if (k == 0) return {};
  std::snprintf(buf, sizeof buf, "%08d", serie.Dia(k));
  return buf;
}

double MenorMinimo(const SerieBarras& serie, int ate) {
  ate = std::min(ate, serie.n());
  if (ate < 1) return 0;
  const auto mins = serie.Minimos();
  return *std::min_element(mins.begin() + 1, mins.begin() + 1 + ate);
}

int32_t MultiplicadorLog(double menorMinimo) {
  double l = std::fabs(menorMinimo);
  int32_t tag = 1;
  if (!(l > 0) || l >= 1) return 1;
  while (l < 1 && tag < 1000000000) {
    tag *= 10;
    l *= tag;
  }
  return tag;
}

}  // namespace qv
