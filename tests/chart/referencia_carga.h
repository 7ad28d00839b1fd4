/*
 * Esperadas turns the generated days into daily bars, AjustaEsperadas then changes those in place,
 * AgrupaEsperadas folds them into weeks or months, and ConfereSerie compares the result with a
 * loaded series. The bars must be in rising order of day throughout. Grouping cuts each day's
 * volume to a whole number, so adjusting has to come before it to give the same sums.
 */
#pragma once
// Expected bars of a load computed straight from the generated days, without
// the code under test: dollar conversion, corporate events in release order,
// weekly and monthly grouping.
#include "chart/carga/ajuste_eventos.h"
#include "chart/carga/serie_barras.h"
#include "historico_teste.h"
#include "platform/relogio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qv::teste {

// The day is a number written yyyymmdd. A fator of 0 means that the prices were not converted to
// dollars.
struct BarraEsperada {
  int32_t dia;
  double abert, max, min, fech, vol, neg, reais, fator = 0;
  bool semNegocios = false;
};

// Prices arrive in hundredths. With baseDolar 2 and a day's valorDolar 4 the factor is 2, so a
// close of 1000 becomes 10.00 and then 5.00; `reais` is not converted.
inline std::vector<BarraEsperada> Esperadas(const std::vector<DiaHistorico>& dias, double baseDolar = 0) {
  std::vector<BarraEsperada> v;
  for (const auto& x : dias) {
    BarraEsperada b{x.dia, x.abert / 100.0, x.max / 100.0, x.min / 100.0, x.fech / 100.0,
                    x.semNegocios ? 0.0 : double(x.vol), x.semNegocios ? 0.0 : double(x.neg),
                    x.semNegocios ? 0.0 : x.reais / 100.0};
    b.semNegocios = x.semNegocios;
    if (baseDolar > 0) {
      b.fator = x.valorDolar / baseDolar;
      for (double* p : {&b.abert, &b.max, &b.min, &b.fech}) *p /= b.fator;
    }
    v.push_back(b);
  }
  return v;
}

// The events are taken by value because they are sorted here. Order counts: each factor is worked
// out from a close that earlier events have already changed.
inline void AjustaEsperadas(std::vector<BarraEsperada>& v, std::vector<EventoCorporativo> eventos) {
  if (v.empty()) return;
  std::stable_sort(eventos.begin(), eventos.end(),
                   [](const auto& a, const auto& b) { return a.Libera < b.Libera; });
  for (const auto& e : eventos) {
    const int32_t data = std::stoi(e.Data);
    if (data < v.front().dia) continue;
    int k = -1;
    // Finds the last bar before the event's date; a bar on the date itself is left unadjusted.
    for (int i = 0; i < static_cast<int>(v.size()); ++i)
      if (v[i].dia < data) k = i;
    if (k < 0) continue;
    const double fechReais = v[k].fator > 0 ? v[k].fator * v[k].fech : v[k].fech;
    // Converted closes go back to reais first. A PrecoNovo of 1000 over a close of 20.00 gives
    // 1000 / 2000 = 0.5, rounded to nine decimals.
    const double fator = std::round(std::stod(e.PrecoNovo) / (100 * fechReais) * 1e9) / 1e9;
    const double fatorVol = std::stod(e.RazaoVol) / 1e9;
    for (int i = 0; i <= k; ++i) {
      for (double* p : {&v[i].abert, &v[i].max, &v[i].min, &v[i].fech}) *p *= fator;
      if (!v[i].semNegocios) v[i].vol *= fatorVol;
    }
  }
}

// Weekly: a new week when the weekday (0 Saturday ... 6 Friday) does not
// grow or more than six days passed; monthly: a new year or month.
inline std::vector<BarraEsperada> AgrupaEsperadas(const std::vector<BarraEsperada>& v, bool semanal) {
  std::vector<BarraEsperada> g;
  auto dias = [](int32_t d) { return DiasDesdeEpoca(d / 10000, d / 100 % 100, d % 100); };
  auto semana = [&](int32_t d) { return static_cast<int>((dias(d) + 5) % 7); };
  for (size_t j = 0; j < v.size(); ++j) {
    bool novo = j == 0;
    if (!novo) {
      const int32_t a = v[j - 1].dia, b = v[j].dia;
      // Friday (6) to Monday (2) starts a week by the first test; Monday (2) to Wednesday (4) of
      // the next week does so only by the gap of nine days.
      novo = semanal ? (semana(b) <= semana(a) || dias(b) - dias(a) > 6) : (a / 100 != b / 100);
    }
    if (novo) {
      BarraEsperada b = v[j];
      // The sums start at zero because the same day is added again just below.
      b.vol = b.neg = b.reais = 0;
      g.push_back(b);
    }
    BarraEsperada& b = g.back();
    b.fech = v[j].fech;
    b.max = std::max(b.max, v[j].max);
    b.min = std::min(b.min, v[j].min);
    b.vol += std::floor(v[j].vol);
    b.neg += std::floor(v[j].neg);
    b.reais += std::floor(v[j].reais);
    b.fator = v[j].fator;
  }
  return g;
}

inline void ConfereSerie(const SerieBarras& s, const std::vector<BarraEsperada>& v, bool aproximado = false) {
  // Stops here on a different length, so the loop never indexes past v; the series counts bars
  // from 1, the vector from 0.
  ASSERT_EQ(s.n(), static_cast<int>(v.size()));
  auto igual = [aproximado](double a, double b) {
    return aproximado ? std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)) : a == b;
  };
  for (int k = 1; k <= s.n(); ++k) {
    const BarraEsperada& b = v[static_cast<size_t>(k - 1)];
    SCOPED_TRACE(testing::Message() << "bar " << k << " day " << b.dia);
    ASSERT_EQ(s.Dia(k), b.dia);
    EXPECT_PRED2(igual, s.Abert(k), b.abert);
    EXPECT_PRED2(igual, s.Max(k), b.max);
    EXPECT_PRED2(igual, s.Min(k), b.min);
    EXPECT_PRED2(igual, s.Fech(k), b.fech);
    EXPECT_PRED2(igual, s.Vol(k), b.vol);
    // Trades and reais must match exactly even when `aproximado` allows the other values a small
    // relative error.
    EXPECT_EQ(s.Neg(k), b.neg);
    EXPECT_EQ(s.Reais(k), b.reais);
    EXPECT_PRED2(igual, s.FatorDolar(k), b.fator);
    if (b.semNegocios) {
      EXPECT_TRUE(s.VolMarcado(k));
    }
  }
}

}  // namespace qv::teste
