#include "platform/recorte_segmento.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace qv {
namespace {

TEST(RecortaSegmento, PedacoDentroDoRetangulo) {
  struct Caso {
    const char* nome;
    double x1, y1, x2, y2;
    bool dentro;
    double ex1, ey1, ex2, ey2;  // the ends after the cut (as given when nothing is inside)
  } casos[] = {
      {"inteiro dentro", 10, 20, 30, 40, true, 10, 20, 30, 40},
      {"atravessa na horizontal", -50, 50, 150, 50, true, 0, 50, 100, 50},
      {"atravessa na diagonal", -10, -10, 110, 110, true, 0, 0, 100, 100},
      {"vertical cortada em cima", 50, 50, 50, 500, true, 50, 50, 50, 100},
      {"vertical fora", 150, 0, 150, 100, false, 150, 0, 150, 100},
      {"fora, passando ao lado do canto", 90, 120, 120, 90, false, 90, 120, 120, 90},
      {"ponto dentro", 5, 5, 5, 5, true, 5, 5, 5, 5},
      {"ponto fora", -1, 5, -1, 5, false, -1, 5, -1, 5},
      {"tocando a borda", 100, 0, 200, 0, true, 100, 0, 100, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(RecortaSegmento(x1, y1, x2, y2, 0, 0, 100, 100), c.dentro);
    EXPECT_NEAR(x1, c.ex1, 1e-9);
    EXPECT_NEAR(y1, c.ey1, 1e-9);
    EXPECT_NEAR(x2, c.ex2, 1e-9);
    EXPECT_NEAR(y2, c.ey2, 1e-9);
  }
}


// A segment inside the rectangle takes the quick way; its ends must come out
// as the full cut gives them, to the last bit (pixels are rounded from them).
TEST(RecortaSegmento, DentroOsMesmosBitsQueOCorteCompleto) {
  std::mt19937_64 g(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  struct Retangulo {
    double minX, minY, maxX, maxY;
  } retangulos[] = {{0, 0, 100, 100}, {-1e300, 10, 1e300, 1e300}, {-66, -66, 1666, 966}};
  const auto bits = [](double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  int dentro = 0;
  for (const Retangulo& r : retangulos) {
    for (int k = 0; k < 20000; ++k) {
      // Ends anywhere in a band around the rectangle's useful part, with
      // thirds of units that do not add up exactly.
      const double escala = 140;
      double p[4] = {50 + escala * u(g) / 3, 50 + escala * u(g) / 3, 50 + escala * u(g) / 3, 50 + escala * u(g) / 3};
      if (k % 7 == 0) p[1] = r.minY;  // on the edge
      double a[4] = {p[0], p[1], p[2], p[3]}, b[4] = {p[0], p[1], p[2], p[3]};
      const bool ra = RecortaSegmento(a[0], a[1], a[2], a[3], r.minX, r.minY, r.maxX, r.maxY);
      const bool rb = RecortaSegmentoFora(b[0], b[1], b[2], b[3], r.minX, r.minY, r.maxX, r.maxY);
      ASSERT_EQ(ra, rb) << k;
      for (int i = 0; i < 4; ++i) ASSERT_EQ(bits(a[i]), bits(b[i])) << k << " " << i;
      dentro += p[0] >= r.minX && p[0] <= r.maxX && p[2] >= r.minX && p[2] <= r.maxX && p[1] >= r.minY &&
                p[1] <= r.maxY && p[3] >= r.minY && p[3] <= r.maxY;
    }
  }
  EXPECT_GT(dentro, 10000);  // the quick way was taken often
}

}  // namespace
}  // namespace qv
