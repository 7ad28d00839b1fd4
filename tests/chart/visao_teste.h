#pragma once
// Bar series for the view's tests and benchmarks: a hand-made 10-bar series
// and generated series of any length.
#include "chart/carga/estado_grafico.h"
#include "chart/carga/serie_barras.h"

#include <cstdint>

namespace qv::teste {

// One calendar day after another from 2000-01-03.
class DiasSeguidos {
 public:
  int32_t Proximo() {
    const int32_t r = ano_ * 10000 + mes_ * 100 + dia_;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano_ % 4 == 0 && ano_ % 100 != 0) || ano_ % 400 == 0;
    const int fim = kDias[mes_ - 1] + (mes_ == 2 && bissexto ? 1 : 0);
    if (++dia_ > fim) {
      dia_ = 1;
      if (++mes_ > 12) {
        mes_ = 1;
        ++ano_;
      }
    }
    return r;
  }

 private:
  int ano_ = 2000, mes_ = 1, dia_ = 3;
};

// Bar k (1 to 10): highs 12 13 15 14 16 18 17 20 19 21, lows 10 11 12 0 13
// 14 15 16 17 18 (bar 4 has no low), Vol = 100 k, Neg = 10 k, Reais =
// 1000 k, all three 0 on bar 4.
inline SerieBarras SerieDez() {
  static constexpr double kMax[] = {12, 13, 15, 14, 16, 18, 17, 20, 19, 21};
  static constexpr double kMin[] = {10, 11, 12, 0, 13, 14, 15, 16, 17, 18};
  SerieBarras s;
  DiasSeguidos d;
  for (int k = 1; k <= 10; ++k) {
    Barra b;
    b.data.dia = d.Proximo();
    b.max = kMax[k - 1];
    b.min = kMin[k - 1];
    b.abert = b.fech = (b.max + (b.min > 0 ? b.min : b.max)) / 2;
    const bool semVolume = k == 4;
    b.vol = semVolume ? 0 : 100.0 * k;
    b.neg = semVolume ? 0 : 10.0 * k;
    b.reais = semVolume ? 0 : 1000.0 * k;
    s.Acrescenta(b);
  }
  return s;
}

// n bars with prices between 100 and 200 and volumes up to 10000.
inline SerieBarras SerieLonga(int n) {
  SerieBarras s;
  s.Reserva(n);
  DiasSeguidos d;
  for (int k = 1; k <= n; ++k) {
    Barra b;
    b.data.dia = d.Proximo();
    const double base = 100 + (k * 37 % 90);
    b.min = base;
    b.max = base + 1 + (k % 7);
    b.abert = base + 0.5;
    b.fech = base + 1;
    b.vol = 1000 + (k * 53 % 9000);
    b.neg = b.vol / 10;
    b.reais = b.vol * base;
    s.Acrescenta(b);
  }
  return s;
}

inline EstadoJanelaGrafico EstadoCom(SerieBarras serie) {
  EstadoJanelaGrafico e;
  e.serie = std::move(serie);
  return e;
}

}  // namespace qv::teste
