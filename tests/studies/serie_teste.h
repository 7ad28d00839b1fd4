#pragma once
// Daily bar series for the automatic-analysis tests: one bar per calendar
// day from 01/01/2020.
#include "chart/carga/serie_barras.h"

#include <vector>

namespace qv::teste {

inline int32_t DiaSeguinte(int32_t dia) {
  static const int kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // 2020 is a leap year
  int a = dia / 10000, m = dia / 100 % 100, d = dia % 100;
  const int ultimo = (m == 2 && a % 4 != 0) ? 28 : kDias[m - 1];
  if (++d > ultimo) {
    d = 1;
    if (++m > 12) m = 1, ++a;
  }
  return a * 10000 + m * 100 + d;
}

struct BarraOHLC {
  double abert, max, min, fech;
};

inline SerieBarras SerieDe(const std::vector<BarraOHLC>& barras) {
  SerieBarras s;
  int32_t dia = 20200101;
  for (const BarraOHLC& b : barras) {
    Barra x;
    x.data.dia = dia;
    x.abert = b.abert;
    x.max = b.max;
    x.min = b.min;
    x.fech = b.fech;
    s.Acrescenta(x);
    dia = DiaSeguinte(dia);
  }
  return s;
}

// n flat bars at a price.
inline SerieBarras SeriePlana(int n, double preco) {
  return SerieDe(std::vector<BarraOHLC>(static_cast<size_t>(n), BarraOHLC{preco, preco, preco, preco}));
}

}  // namespace qv::teste
