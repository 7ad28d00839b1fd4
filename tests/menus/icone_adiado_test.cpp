// A picture drawn on first use looks, at every size, density and mode,
// exactly as the same picture drawn at once, and is drawn once, only when
// first shown.
#include "menus/icone_adiado.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// Drawings that differ by size, so a wrong choice of pixmap shows.
QPixmap Desenho(int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor::fromHsv(lado * 7 % 360, 200, 200));
  g.drawEllipse(QRectF(1.5, 1.5, lado - 3, lado - 3));
  g.end();
  return p;
}

QIcon Desenhada(const std::vector<int>& lados = {16, 32}) {
  QIcon icone;
  for (int lado : lados) icone.addPixmap(Desenho(lado));
  return icone;
}

QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

void ComparaComODesenhadoLogo(const QIcon& adiado, const QIcon& logo) {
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
        const QSize largo(lado, lado / 2 + 3);
        EXPECT_EQ(Argb(adiado.pixmap(largo, escala, modo)), Argb(logo.pixmap(largo, escala, modo)));
      }
  EXPECT_EQ(adiado.availableSizes(), logo.availableSizes());
  EXPECT_EQ(adiado.availableSizes(QIcon::Disabled), logo.availableSizes(QIcon::Disabled));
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
}

TEST(IconeAdiado, IgualAoDesenhadoLogoEDesenhaUmaVezAoSerVisto) {
  int desenhos = 0;
  const QIcon adiado = IconeAdiado([&] {
    ++desenhos;
    return Desenhada();
  });
  EXPECT_FALSE(adiado.isNull());
  EXPECT_EQ(desenhos, 0);
  ComparaComODesenhadoLogo(adiado, Desenhada());
  // Copies share the one drawing.
  const QIcon copia = adiado;
  (void)copia.pixmap(QSize(16, 16));
  EXPECT_EQ(desenhos, 1);
}

TEST(IconeAdiado, PorLadoEscolheODesenhoComoOIconeDePixmapsEDesenhaSoOPedido) {
  const std::vector<int> lados{16, 20, 32, 40};
  std::vector<int> desenhados;
  const QIcon adiado = IconeAdiadoPorLado(lados, [&](int lado) {
    desenhados.push_back(lado);
    return Desenho(lado);
  });
  EXPECT_FALSE(adiado.isNull());
  EXPECT_TRUE(desenhados.empty());
  (void)adiado.pixmap(QSize(20, 20));
  EXPECT_EQ(desenhados, std::vector<int>{20});
  ComparaComODesenhadoLogo(adiado, Desenhada(lados));
  // Each side once, however often it was asked for.
  std::sort(desenhados.begin(), desenhados.end());
  EXPECT_EQ(desenhados, lados);
}

}  // namespace
}  // namespace qv
