#include "chart/pintura/pontos_linha_estudo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace qv {
namespace {

// A segment kept whole by the cut: its ends from x1 + t x (x2 - x1) at t = 0
// and t = 1.
struct Fim {
  double x1, y1, x2, y2;
};
Fim Inteiro(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double zero = 0, um = 1;
  return {x1 + zero * dx, y1 + zero * dy, x1 + um * dx, y1 + um * dy};
}

// Bar k's segment from bar k - 1's point to its own, one by one.
Fim DaBarra(const std::vector<double>& yv, int k, int desvio, double W) {
  return Inteiro((k - 1 - desvio) * W, yv[static_cast<size_t>(k) - 1], (k - desvio) * W, yv[static_cast<size_t>(k)]);
}

bool MesmosBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The bars the bulk road may take from `de`, and their points, as the bar by
// bar road decides: a value, a y in the price area, and a start where the
// segment before ended.
int Esperados(const std::vector<double>& valor, const std::vector<double>& yv, int de, int ate, int desvio, double W,
              std::vector<double>& px, std::vector<double>& py) {
  int k = de;
  for (; k <= ate; ++k) {
    const double y = yv[static_cast<size_t>(k)];
    if (std::isnan(valor[static_cast<size_t>(k)]) || !(y >= 10 && y <= 1e300)) break;
    const Fim antes = DaBarra(yv, k - 1, desvio, W), agora = DaBarra(yv, k, desvio, W);
    if (antes.x2 != agora.x1 || antes.y2 != agora.y1) break;
    px.push_back(agora.x2);
    py.push_back(agora.y2);
  }
  return k - de;
}

TEST(PontosLinhaEstudo, SegmentosEmBlocoComoUmAUm) {
  std::mt19937_64 gerador(7);
  std::uniform_real_distribution<double> faixa(10.5, 109.5);
  const double W = 100.0 / 997;  // not a power of two: the ends' sums round
  int comQuebra = 0;
  for (int rodada = 0; rodada < 200; ++rodada) {
    const int n = 40 + rodada % 7;  // both lanes of a pair end a stretch
    std::vector<double> valor(static_cast<size_t>(n) + 1), yv(static_cast<size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
      valor[static_cast<size_t>(k)] = 1;
      yv[static_cast<size_t>(k)] = faixa(gerador);
    }
    // One bar a round leaves the bulk road: no value, under the area, far
    // beyond it, or nothing at all (the run ends at a break or at the end).
    const int onde = 5 + rodada % (n - 6);
    switch (rodada % 4) {
      case 0: valor[static_cast<size_t>(onde)] = std::numeric_limits<double>::quiet_NaN(); break;
      case 1: yv[static_cast<size_t>(onde)] = 9.999; break;
      case 2: yv[static_cast<size_t>(onde)] = 2e300; break;
      default: break;
    }
    const int desvio = rodada % 3;
    for (const int de : {2, 3}) {
      std::vector<double> px(static_cast<size_t>(n)), py(static_cast<size_t>(n)), ex, ey;
      const int feitos = PontosDosSegmentosInteiros(valor.data(), yv.data(), de, n, desvio, W, px.data(), py.data());
      const int esperados = Esperados(valor, yv, de, n, desvio, W, ex, ey);
      ASSERT_EQ(feitos, esperados) << "rodada " << rodada << " de " << de;
      for (int j = 0; j < feitos; ++j) {
        ASSERT_TRUE(MesmosBits(px[static_cast<size_t>(j)], ex[static_cast<size_t>(j)])) << rodada << " " << j;
        ASSERT_TRUE(MesmosBits(py[static_cast<size_t>(j)], ey[static_cast<size_t>(j)])) << rodada << " " << j;
      }
      if (rodada % 4 == 3 && de + feitos <= n) ++comQuebra;
    }
  }
  // Random ys in the area do break the polyline now and then: the rounds
  // without a planted stop show the road stops there too.
  EXPECT_GT(comQuebra, 0);
}

TEST(PontosLinhaEstudo, YsComoOPrecoNaEscalaLinear) {
  EscalaPreco escala;
  escala.Minimo = 13.37;
  escala.Fator = 100 / 7.77;
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> valor{20.1, 13.37, 21.14, -3, inf, -inf, 1e308, std::nan(""), 17.77};
  for (const double fator : {1.0, 1.0025, 0.9975}) {
    for (const int de : {0, 1}) {
      std::vector<double> yv(valor.size(), -1);
      YsDaLinha(valor.data(), fator, escala, de, static_cast<int>(valor.size()) - 1, yv.data());
      for (size_t b = static_cast<size_t>(de); b < valor.size(); ++b) {
        // 10 + Fator x (price - Minimo); the price itself where that is not
        // a finite number.
        const double preco = fator * valor[b];
        const double y = 10 + escala.Fator * (preco - escala.Minimo);
        const double esperado = std::isfinite(y) ? y : preco;
        EXPECT_TRUE(MesmosBits(yv[b], esperado) || (std::isnan(yv[b]) && std::isnan(esperado)))
            << "bar " << b << " factor " << fator << ": " << yv[b] << " against " << esperado;
      }
    }
  }
}

}  // namespace
}  // namespace qv
