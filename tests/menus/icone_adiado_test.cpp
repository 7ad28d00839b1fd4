// A picture drawn on first use looks, at every size, density and mode,
// exactly as the same picture drawn at once, and is drawn once, only when
// first shown.
#include "menus/icone_adiado.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Two drawings that differ by size, so a wrong choice of pixmap shows.
QIcon Desenhada() {
  QIcon icone;
  for (int lado : {16, 32}) {
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(lado == 16 ? QColor(200, 30, 30) : QColor(30, 30, 200));
    g.drawEllipse(QRectF(1.5, 1.5, lado - 3, lado - 3));
    g.end();
    icone.addPixmap(p);
  }
  return icone;
}

QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(IconeAdiado, IgualAoDesenhadoLogoEDesenhaUmaVezAoSerVisto) {
  int desenhos = 0;
  const QIcon adiado = IconeAdiado([&] {
    ++desenhos;
    return Desenhada();
  });
  EXPECT_FALSE(adiado.isNull());
  EXPECT_EQ(desenhos, 0);
  const QIcon logo = Desenhada();
  for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
    for (qreal escala : {1.0, 2.0})
      for (int lado : {8, 13, 16, 20, 24, 32, 40, 64}) {
        SCOPED_TRACE(testing::Message() << "modo " << modo << " escala " << escala << " lado " << lado);
        const QPixmap a = adiado.pixmap(QSize(lado, lado), escala, modo);
        const QPixmap b = logo.pixmap(QSize(lado, lado), escala, modo);
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
        EXPECT_EQ(Argb(a), Argb(b));
        EXPECT_EQ(adiado.actualSize(QSize(lado, lado), modo), logo.actualSize(QSize(lado, lado), modo));
      }
  EXPECT_EQ(adiado.availableSizes(), logo.availableSizes());
  // Painted straight into a rectangle, as some styles do.
  QImage pa(40, 40, QImage::Format_ARGB32), pb(40, 40, QImage::Format_ARGB32);
  pa.fill(Qt::white);
  pb.fill(Qt::white);
  {
    QPainter ga(&pa), gb(&pb);
    adiado.paint(&ga, QRect(4, 4, 24, 24));
    logo.paint(&gb, QRect(4, 4, 24, 24));
  }
  EXPECT_EQ(pa, pb);
  // Copies share the one drawing.
  const QIcon copia = adiado;
  (void)copia.pixmap(QSize(16, 16));
  EXPECT_EQ(desenhos, 1);
}

}  // namespace
}  // namespace qv
