#pragma once
// Bar series for the price-pane study tests: plain arrays indexed by bar
// number (entry 0 is the empty bar before the series), a fixed hand-made
// series and a seeded random walk.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace qv::teste {

struct SerieEstudo {
  std::vector<double> abert{0}, max{0}, min{0}, fech{0};
  int n() const { return static_cast<int>(fech.size()) - 1; }
  void Acrescenta(double a, double h, double l, double c) {
    abert.push_back(a), max.push_back(h), min.push_back(l), fech.push_back(c);
  }
};

// Prices with two decimals, as quotes come: highs and lows around open and
// close, a trend that turns now and then so every study changes direction.
inline SerieEstudo SerieAleatoria(int n, unsigned semente, double base = 50.0) {
  std::mt19937 rng(semente);
  std::uniform_real_distribution<double> passo(-1.0, 1.0), sombra(0.0, 0.8);
  SerieEstudo s;
  double preco = base, tendencia = 0.1;
  for (int i = 1; i <= n; ++i) {
    if (i % 37 == 0) tendencia = -tendencia;
    const double a = std::round(preco * 100) / 100;
    double c = std::max(1.0, a + tendencia + passo(rng));
    c = std::round(c * 100) / 100;
    const double h = std::round((std::max(a, c) + sombra(rng)) * 100) / 100;
    const double l = std::round(std::max(0.5, std::min(a, c) - sombra(rng)) * 100) / 100;
    s.Acrescenta(a, h, l, c);
    preco = c;
  }
  return s;
}

// Thirty bars by hand: a rise, a fall, a flat stretch and a rise again.
inline SerieEstudo SerieFixa() {
  SerieEstudo s;
  const double fechs[] = {10.00, 10.20, 10.50, 10.40, 10.80, 11.10, 11.00, 11.40, 11.90, 12.30,
                          12.10, 11.60, 11.20, 10.90, 10.30, 10.10, 10.40, 10.00, 10.00, 10.00,
                          10.00, 10.05, 10.30, 10.70, 11.20, 11.10, 11.60, 12.00, 11.80, 12.40};
  double anterior = 9.90;
  for (double c : fechs) {
    const double a = anterior;
    s.Acrescenta(a, std::max(a, c) + 0.15, std::min(a, c) - 0.12, c);
    anterior = c;
  }
  return s;
}

inline SerieEstudo SeriePlana(int n, double preco) {
  SerieEstudo s;
  for (int i = 1; i <= n; ++i) s.Acrescenta(preco, preco, preco, preco);
  return s;
}

}  // namespace qv::teste
