#include "platform/recorte_segmento.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qv
