#pragma once
// Bar series for the automatic price-pane studies: daily bars from given
// lows and highs (close halfway unless given), on consecutive days from
// 02/01/2023, and a long random walk for the look-ahead checks.
#include "chart/carga/serie_barras.h"
#include "platform/relogio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qv::teste {

inline DataBarra DiaAuto(int k) {
  int a, m, d;
  DataDosDias(DiasDesdeEpoca(2023, 1, 2) + k - 1, a, m, d);
  return {a * 10000 + m * 100 + d, 0, FormaData::Dia};
}

inline void AcrescentaBarra(SerieBarras& s, double min, double max, double fech) {
  Barra b;
  b.data = DiaAuto(s.n() + 1);
  b.min = min;
  b.max = max;
  b.abert = (min + max) / 2;
  b.fech = fech;
  b.vol = 1000;
  s.Acrescenta(b);
}

// Bars from lows and highs (same length); closes halfway.
inline SerieBarras SerieMinMax(const std::vector<double>& mins, const std::vector<double>& maxs) {
  SerieBarras s;
  for (size_t k = 0; k < mins.size(); ++k) AcrescentaBarra(s, mins[k], maxs[k], (mins[k] + maxs[k]) / 2);
  return s;
}

// Bars from lows only, each high one above its low.
inline SerieBarras SerieMinimos(const std::vector<double>& mins) {
  std::vector<double> maxs;
  for (double m : mins) maxs.push_back(m + 1);
  return SerieMinMax(mins, maxs);
}

// Bars from closes: low 0.2 under and high 0.2 over the close.
inline SerieBarras SerieFechamentos(const std::vector<double>& fech) {
  SerieBarras s;
  for (double f : fech) AcrescentaBarra(s, f - 0.2, f + 0.2, f);
  return s;
}

// A reproducible random walk of n bars with swings of every size.
inline SerieBarras SerieAleatoria(int n, uint32_t semente = 12345) {
  SerieBarras s;
  uint32_t x = semente;
  auto proximo = [&] {
    x = x * 1664525u + 1013904223u;
    return (x >> 8) / double(1u << 24);
  };
  double preco = 30;
  for (int k = 1; k <= n; ++k) {
    preco = std::max(5.0, preco + (proximo() - 0.5) * 1.6 + 0.4 * std::sin(k / 15.0));
    const double a = preco + (proximo() - 0.5) * 0.8;
    const double f = preco + (proximo() - 0.5) * 0.8;
    const double hi = std::max(a, f) + proximo() * 0.5, lo = std::min(a, f) - proximo() * 0.5;
    Barra b;
    b.data = DiaAuto(k);
    b.abert = std::round(a * 100) / 100;
    b.fech = std::round(f * 100) / 100;
    b.max = std::round(hi * 100) / 100;
    b.min = std::round(lo * 100) / 100;
    b.vol = 1000;
    s.Acrescenta(b);
  }
  return s;
}

// The first `ate` bars of a series.
inline SerieBarras Corta(const SerieBarras& s, int ate) {
  SerieBarras c = s;
  c.Trunca(ate);
  return c;
}

}  // namespace qv::teste
