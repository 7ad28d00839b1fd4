#pragma once
// Random daily histories for the chart tests: plain stored rows with the
// values each row stands for, so a test can compute expected bars without
// the code under test.
#include "chart/carga/barras_diarias.h"
#include "platform/relogio.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace qv::teste {

struct DiaHistorico {
  int32_t dia;                     // yyyymmdd
  int64_t abert, max, min, fech;   // hundredths
  int64_t vol, neg, reais;         // reais in hundredths
  bool semNegocios = false;        // Vol, Neg, Reais stored as "V"
  int64_t valorDolar = 50000;      // tblDolar rate of the day
};

// Trading days (Monday to Friday, with a few random gaps) from `inicio`.
inline std::vector<DiaHistorico> GeraHistorico(unsigned semente, int dias, int32_t inicio = 20100104,
                                               double chanceSemNegocios = 0.0) {
  std::mt19937 rng(semente);
  std::vector<DiaHistorico> h;
  int64_t d = DiasDesdeEpoca(inicio / 10000, inicio / 100 % 100, inicio % 100);
  int64_t preco = 2000 + static_cast<int64_t>(rng() % 3000);
  while (static_cast<int>(h.size()) < dias) {
    ++d;
    const int semana = static_cast<int>((d + 5) % 7);  // 0 Saturday ... 6 Friday
    if (semana < 2 || rng() % 17 == 0) continue;       // weekends, holidays
    int a, m, dd;
    DataDosDias(d, a, m, dd);
    DiaHistorico x{};
    x.dia = a * 10000 + m * 100 + dd;
    preco = std::max<int64_t>(5, preco + static_cast<int64_t>(rng() % 201) - 100);
    x.abert = preco;
    x.fech = std::max<int64_t>(1, preco + static_cast<int64_t>(rng() % 81) - 40);
    x.max = std::max(x.abert, x.fech) + static_cast<int64_t>(rng() % 30);
    x.min = std::max<int64_t>(1, std::min(x.abert, x.fech) - static_cast<int64_t>(rng() % 30));
    x.vol = 1000 + static_cast<int64_t>(rng() % 1000000);
    x.neg = 1 + static_cast<int64_t>(rng() % 5000);
    x.reais = x.vol * preco + static_cast<int64_t>(rng() % 100);
    x.semNegocios = std::uniform_real_distribution<>(0, 1)(rng) < chanceSemNegocios;
    x.valorDolar = 30000 + static_cast<int64_t>(rng() % 30000);
    h.push_back(x);
  }
  return h;
}

inline LinhaCotacao LinhaDe(const DiaHistorico& x, const std::string& papel = "PETR4") {
  LinhaCotacao l;
  l.Papel = papel;
  l.Data = std::to_string(x.dia);
  l.Abert = std::to_string(x.abert);
  l.Max = std::to_string(x.max);
  l.Min = std::to_string(x.min);
  l.Fech = std::to_string(x.fech);
  l.Reais = x.semNegocios ? "V" : std::to_string(x.reais);
  l.Vol = x.semNegocios ? "V" : std::to_string(x.vol);
  l.Neg = x.semNegocios ? "V" : std::to_string(x.neg);
  l.Valor = std::to_string(x.valorDolar);
  return l;
}

inline std::vector<LinhaCotacao> LinhasDe(const std::vector<DiaHistorico>& h) {
  std::vector<LinhaCotacao> v;
  for (const auto& x : h) v.push_back(LinhaDe(x));
  return v;
}

// "dd/mm/yy" of a yyyymmdd, written out by hand.
inline std::string DataCurta(int32_t dia) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", dia % 100, dia / 100 % 100, dia / 10000 % 100);
  return buf;
}

}  // namespace qv::teste
