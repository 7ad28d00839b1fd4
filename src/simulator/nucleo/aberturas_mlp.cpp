#include "simulator/nucleo/aberturas_mlp.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Day and minute as one ordered key: yyyymmddhhmm.
long long ChaveDaBarra(int32_t dia, int32_t hhmm) { return static_cast<long long>(dia) * 10000 + hhmm; }
long long ChaveDaBarra(const BarraGraficoMLP& b) { return ChaveDaBarra(b.dia, b.hora / 100); }

bool SoDigitos(std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; }

int32_t NumeroDoCarimbo(std::string_view t) {
  int32_t v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

void PreencheAberturasMLP(EstadoMLP& e, const std::string& simbolo, std::vector<BarraGraficoMLP> barras) {
  std::stable_sort(barras.begin(), barras.end(),
                   [](const BarraGraficoMLP& a, const BarraGraficoMLP& b) { return ChaveDaBarra(a) < ChaveDaBarra(b); });
  e.BarrasGrafico = std::move(barras);
  e.SimboloGrafico = simbolo;
  e.preparo.reset();  // the trades' bars are read again with their opens
}

double AberturaDoCarimboMLP(const std::vector<BarraGraficoMLP>& barras, std::string_view carimbo) {
  if ((carimbo.size() != 8 && carimbo.size() != 12) || !SoDigitos(carimbo)) return std::nan("");
  const long long k = ChaveDaBarra(NumeroDoCarimbo(carimbo.substr(0, 8)), carimbo.size() == 12 ? NumeroDoCarimbo(carimbo.substr(8)) : 0);
  const auto it = std::lower_bound(barras.begin(), barras.end(), k,
                                   [](const BarraGraficoMLP& b, long long v) { return ChaveDaBarra(b) < v; });
  // A daily stamp matches only a bar without a time of day.
  if (it == barras.end() || ChaveDaBarra(*it) != k || (carimbo.size() == 8 && it->hora != 0)) return std::nan("");
  return it->abertura;
}

}  // namespace qv
