#include "platform/superficie_aquecida_qt.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

class Quadro : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), Qt::darkBlue);
    g.fillRect(QRect(10, 10, 20, 20), Qt::yellow);
  }
};

int Passos(SuperficieAquecida& s, std::size_t passo) {
  int n = 1;
  while (s.Passo(passo)) {
    if (++n > 10000) break;
  }
  return n;
}

// The warm-up leaves a hidden window with a picture of the size asked,
// touched a band of at most the step at a time, and without the native
// window it needed for it; the window, shown later at a smaller size,
// keeps that picture and draws as one never warmed.
TEST(SuperficieAquecida, PreparaAJanelaOcultaQuePintaIgualDepois) {
  Quadro aquecida;
  aquecida.resize(200, 100);
  SuperficieAquecida s(aquecida, QSize(300, 160));
  // The first step makes the picture; then 4 bands of 40 rows (a step of
  // 40 rows and a little more) fill its 160 rows.
  EXPECT_EQ(Passos(s, 300 * 4 * 40 + 100), 1 + 4);
  EXPECT_FALSE(aquecida.isVisible());
  EXPECT_FALSE(aquecida.testAttribute(Qt::WA_WState_Created)) << "the native window is given back";
  QBackingStore* superficie = aquecida.backingStore();
  ASSERT_NE(superficie, nullptr);
  EXPECT_EQ(superficie->size(), QSize(300, 160));
  EXPECT_FALSE(s.Passo(1)) << "done";

  aquecida.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(aquecida.backingStore(), superficie) << "the shown window paints into the picture touched";
  EXPECT_EQ(superficie->size(), QSize(200, 100));
  Quadro nova;
  nova.resize(200, 100);
  EXPECT_EQ(aquecida.grab().toImage(), nova.grab().toImage());
}

// Nothing to touch: a window gone, shown, or a size with no rows; a step
// smaller than a row still touches a row; a warm-up cut short gives the
// native window back, and one that found the window with a native window
// of its own leaves it.
TEST(SuperficieAquecida, SemJanelaOuJaMostradaNadaFaz) {
  auto some = std::make_unique<Quadro>();
  SuperficieAquecida antes(*some, QSize(50, 3));
  some.reset();
  EXPECT_FALSE(antes.Passo(1 << 20));

  Quadro mostrada;
  mostrada.resize(50, 30);
  mostrada.show();
  SuperficieAquecida depois(mostrada, QSize(50, 30));
  EXPECT_FALSE(depois.Passo(1 << 20));
  mostrada.hide();

  Quadro vazia;
  SuperficieAquecida semLinhas(vazia, QSize(50, 0));
  EXPECT_FALSE(semLinhas.Passo(1 << 20));
  EXPECT_FALSE(vazia.testAttribute(Qt::WA_WState_Created));

  Quadro estreita;
  SuperficieAquecida linhaALinha(estreita, QSize(50, 3));
  EXPECT_EQ(Passos(linhaALinha, 1), 1 + 3);

  Quadro cortada;
  {
    SuperficieAquecida s(cortada, QSize(50, 30));
    ASSERT_TRUE(s.Passo(1));
    ASSERT_TRUE(s.Passo(50 * 4));
    EXPECT_TRUE(cortada.testAttribute(Qt::WA_WState_Created));
  }
  EXPECT_FALSE(cortada.testAttribute(Qt::WA_WState_Created));
  EXPECT_NE(cortada.backingStore(), nullptr);

  Quadro nativa;
  nativa.winId();
  { SuperficieAquecida s(nativa, QSize(50, 30)); EXPECT_EQ(Passos(s, 1 << 20), 1 + 1); }
  EXPECT_TRUE(nativa.testAttribute(Qt::WA_WState_Created));
}

}  // namespace
}  // namespace qv
