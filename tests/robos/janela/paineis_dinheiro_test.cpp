// The painted money displays as the user sees them: the position bar's
// share and colour, the money scale's marks, read back from the pixels.
#include "robos/janela/paineis_dinheiro_vx.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qv {
namespace {

QImage Pinta(QWidget& w) {
  QImage img(w.size(), QImage::Format_RGB32);
  w.render(&img);
  return img;
}

TEST(PaineisDinheiroVX, BarraDePosicaoCobreAParteVendida) {
  // IND sold 1, WIN sold 5 of IND 2 and WIN 10: (5 + 5) x 100 / (10 + 10)
  // = 50 %, steel blue over half of the dark grey box.
  BarraPosicaoVX barra(nullptr);
  barra.Define({64, 64, 64}, {90, 138, 190}, 50);
  const QImage img = Pinta(barra);
  const int w = img.width();
  EXPECT_EQ(QColor(img.pixel(0, 7)), QColor(90, 138, 190));
  EXPECT_EQ(QColor(img.pixel(w / 2 - 1, 7)), QColor(90, 138, 190));
  EXPECT_EQ(QColor(img.pixel(w / 2 + 1, 7)), QColor(64, 64, 64));
  // "ALL-IN": the whole background green, no box.
  barra.Define({0, 255, 0}, {0, 255, 255}, 0);
  const QImage cheio = Pinta(barra);
  EXPECT_EQ(QColor(cheio.pixel(0, 7)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(cheio.pixel(w - 1, 7)), QColor(0, 255, 0));
}

TEST(PaineisDinheiroVX, EscalaMarcaOResultadoEntreMinimaEMaxima) {
  // Min -100, Max +300 over 120..3720 twips: the result +100 lies at
  // (100 + 100) x 3600 / 400 + 120 = 1920 twips (pixel 128); zero at
  // 100 x 3600 / 400 + 120 = 1020 twips (pixel 68).
  EscalaDinheiroVX escala(nullptr);
  escala.Define({120, 3720, 1920, 1020, 1020});
  const QImage img = Pinta(escala);
  const int meio = img.height() / 2;
  EXPECT_EQ(QColor(img.pixel(128, 1)), QColor(255, 255, 255));
  EXPECT_EQ(QColor(img.pixel(40, meio)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(img.pixel(200, meio)), QColor(0, 192, 0));
}

}  // namespace
}  // namespace qv
