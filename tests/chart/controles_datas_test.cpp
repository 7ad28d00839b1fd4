#include "chart/visao/controles_datas.h"
#include "chart/rotinas_falsas.h"

#include "visao_teste.h"

#include <gtest/gtest.h>

namespace qv::teste {
namespace {

// SerieDez: bars 1..10 are the days 2000-01-03 to 2000-01-12.
TEST(Datas, BarrasEntreDatas) {
  const SerieBarras s = SerieDez();
  struct Caso {
    int32_t a, b;
    int primeira, ultima;  // 0: none
  } casos[] = {
      {20000103, 20000112, 1, 10},  // the whole series
      {20000105, 20000107, 3, 5},
      {20000107, 20000105, 3, 5},   // either order
      {20000101, 20000104, 1, 2},   // starts before the first bar
      {20000110, 20991231, 8, 10},  // ends after the last
      {20000106, 20000106, 4, 4},   // one day
      {19990101, 19991231, 0, 0},   // before every bar
      {20000113, 20000120, 0, 0},   // after every bar
  };
  for (const Caso& c : casos) {
    const auto r = BarrasEntreDatas(s, c.a, c.b);
    if (!c.primeira) {
      EXPECT_FALSE(r) << c.a << "-" << c.b;
      continue;
    }
    ASSERT_TRUE(r) << c.a << "-" << c.b;
    EXPECT_EQ(*r, std::make_pair(c.primeira, c.ultima)) << c.a << "-" << c.b;
  }
}

struct Janela {
  EstadoJanelaGrafico e;
  int pinturas = 0;
  teste::VisaoFalsa g;
  Janela() {
    e.serie = SerieDez();
    e.visao.Co = 5;
    e.visao.Cf = 10;
    e.visao.Dias = 5;
    e.datasVisivel = true;
    g.f.displayGrap = [this](double&) { ++pinturas; };
  }
};

TEST(Datas, OkMostraAsBarrasDasDatas) {
  struct Caso {
    int32_t a, b;
    int Co, Cf, Dias;
    bool ZZ;
  } casos[] = {
      {20000105, 20000108, 2, 6, 4, false},   // bars 3..6 drawn after Co
      {20000103, 20000107, 1, 5, 5, true},    // from bar 1: anchored at the start
      {20000112, 20000110, 7, 10, 3, false},  // either order
  };
  for (const Caso& c : casos) {
    Janela j;
    EXPECT_TRUE(ClicaInter(j.e, c.a, c.b, j.g));
    const VisaoGrafico& v = j.e.visao;
    EXPECT_EQ(v.Co, c.Co) << c.a;
    EXPECT_EQ(v.Cf, c.Cf) << c.a;
    EXPECT_EQ(v.Dias, c.Dias) << c.a;
    EXPECT_EQ(v.ZZ, c.ZZ) << c.a;
    EXPECT_EQ(j.e.zoom, std::to_string(c.Dias));
    EXPECT_FALSE(j.e.datasVisivel);
    EXPECT_EQ(j.pinturas, 1);  // rescaled and repainted once
    EXPECT_GT(v.Maximo, v.Minimo);
  }
}

TEST(Datas, SemBarrasNasDatasNadaMuda) {
  Janela j;
  EXPECT_FALSE(ClicaInter(j.e, 20100101, 20100201, j.g));
  EXPECT_EQ(j.e.visao.Co, 5);
  EXPECT_EQ(j.e.visao.Cf, 10);
  EXPECT_TRUE(j.e.datasVisivel);
  EXPECT_FALSE(j.e.aviso.empty());
  EXPECT_EQ(j.pinturas, 0);
}

TEST(Datas, UsarMouseArmaOZoomPeloMouseEIgnoraAsDatas) {
  Janela j;
  j.e.ZoomCo = 7;
  // Unticking does nothing else.
  EXPECT_FALSE(ClicaZoomMouse(j.e, false, 20000105, 20000108, j.g));
  EXPECT_FALSE(j.e.ZoomMouse);
  EXPECT_TRUE(j.e.datasVisivel);
  // Ticking runs the button: the mouse is armed, the dates are ignored.
  EXPECT_TRUE(ClicaZoomMouse(j.e, true, 20000105, 20000108, j.g));
  EXPECT_TRUE(j.e.ZoomMouse);
  EXPECT_EQ(j.e.ZoomCo, 0);
  EXPECT_FALSE(j.e.datasVisivel);
  EXPECT_EQ(j.e.visao.Co, 5);
  EXPECT_EQ(j.pinturas, 0);

  // Showing the frame again unticks the box and leaves the mouse armed.
  MostraDatas(j.e);
  EXPECT_TRUE(j.e.datasVisivel);
  EXPECT_FALSE(j.e.chkZoom);
  EXPECT_TRUE(j.e.ZoomMouse);
}

// The armed mouse zoom: the first press marks where the range starts, the
// second shows the bars between the two, either order, and disarms it.
TEST(Datas, ZoomPeloMouseMostraAsBarrasEntreAsDuasPressoes) {
  struct Caso {
    int primeira, segunda;
    int co, cf;
  } casos[] = {
      {3, 8, 3, 8},
      {8, 3, 3, 8},    // either order
      {-2, 4, 0, 4},   // a press left of the first bar starts at the first bar
  };
  for (const Caso& c : casos) {
    EstadoJanelaGrafico e;
    e.ZoomMouse = true;
    e.visao.ZZ = true;
    e.visao.MaxConta = 4;
    EXPECT_FALSE(PressaoZoomMouse(e, c.primeira)) << c.primeira;
    EXPECT_EQ(e.ZoomCo, c.primeira);
    EXPECT_TRUE(e.ZoomMouse);
    EXPECT_TRUE(PressaoZoomMouse(e, c.segunda)) << c.segunda;
    EXPECT_EQ(e.visao.Co, c.co) << c.primeira << "," << c.segunda;
    EXPECT_EQ(e.visao.Cf, c.cf) << c.primeira << "," << c.segunda;
    EXPECT_EQ(e.visao.Dias, c.cf - c.co);
    EXPECT_EQ(e.zoom, std::to_string(c.cf - c.co));
    EXPECT_FALSE(e.visao.ZZ);
    EXPECT_EQ(e.visao.MaxConta, 0);
    EXPECT_FALSE(e.ZoomMouse);
    EXPECT_EQ(e.ZoomCo, 0);
  }
}

}  // namespace
}  // namespace qv::teste
