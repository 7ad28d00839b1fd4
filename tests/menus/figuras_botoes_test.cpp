// The toolbar's pictures: every index draws its own readable picture, on the
// light bar and greyed when its button is disabled, at normal and double
// density; an index outside the bar's list draws nothing.
#include "menus/figuras_botoes.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace qv {
namespace {

QImage Argb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

QImage Pixmap(int indice, QIcon::Mode modo = QIcon::Normal, qreal escala = 1.0) {
  return Argb(FiguraBotao(indice).pixmap(QSize(kLadoFiguraBotao, kLadoFiguraBotao), escala, modo).toImage());
}

// The picture laid on the bar's background, as the user sees it.
QImage NaBarra(const QImage& figura, const QColor& fundo) {
  QImage r(figura.size(), QImage::Format_ARGB32);
  r.fill(fundo);
  QPainter g(&r);
  g.drawImage(0, 0, figura);
  return r;
}

// How many pixels stand out from the background by at least `diferenca`
// of lightness.
int Destacados(const QImage& i, const QColor& fundo, int diferenca) {
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (std::abs(QColor(i.pixel(x, y)).lightness() - fundo.lightness()) >= diferenca) ++n;
  return n;
}

int Diferentes(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int SaturacaoMaxima(const QImage& i) {
  int s = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (qAlpha(i.pixel(x, y)) > 64) s = std::max(s, QColor(i.pixel(x, y)).hsvSaturation());
  return s;
}

// Each of the 62 pictures is drawn, stands out on the light bar (a good
// share of dark strokes, not a faint smudge) and differs from every other
// one by at least a stroke (the magnifiers "+" and "-" by the plus's bar).
TEST(FigurasBotoes, EachPictureIsItsOwnAndReadsOnTheBar) {
  const QColor barra = QApplication::palette().color(QPalette::Window);
  std::vector<QImage> imagens;
  for (int i = 1; i <= kFigurasBotoes; ++i) {
    ASSERT_FALSE(FiguraBotao(i).isNull()) << i;
    const QImage figura = Pixmap(i);
    ASSERT_EQ(figura.size(), QSize(kLadoFiguraBotao, kLadoFiguraBotao)) << i;
    EXPECT_GE(Destacados(NaBarra(figura, barra), barra, 90), 25) << "picture " << i << " is faint on the bar";
    imagens.push_back(figura);
  }
  for (size_t a = 0; a < imagens.size(); ++a)
    for (size_t b = a + 1; b < imagens.size(); ++b)
      EXPECT_GE(Diferentes(imagens[a], imagens[b]), 8) << "pictures " << a + 1 << " and " << b + 1 << " look alike";
}

// A disabled button shows its picture greyed yet still visible, and a
// high-density screen gets a drawing at twice the size, not an enlarged one.
TEST(FigurasBotoes, DisabledAndDoubleDensity) {
  const QColor barra = QApplication::palette().color(QPalette::Window);
  for (int i = 1; i <= kFigurasBotoes; ++i) {
    const QImage normal = Pixmap(i);
    const QImage cinza = Pixmap(i, QIcon::Disabled);
    EXPECT_GT(Diferentes(normal, cinza), 0) << i;
    EXPECT_LE(SaturacaoMaxima(cinza), 40) << i;
    EXPECT_GE(Destacados(NaBarra(cinza, barra), barra, 30), 15) << "disabled picture " << i << " vanishes";

    const QImage dupla = Pixmap(i, QIcon::Normal, 2.0);
    EXPECT_EQ(dupla.size(), QSize(2 * kLadoFiguraBotao, 2 * kLadoFiguraBotao)) << i;
    EXPECT_EQ(dupla, Argb(ImagemFiguraBotao(i, 2 * kLadoFiguraBotao))) << i;
  }
}

// Each average's picture carries the colour its tooltip names.
TEST(FigurasBotoes, AveragesInTheColourTheyName) {
  const struct {
    int indice;
    QColor cor;
  } casos[] = {{52, QColor(0, 165, 0)},   {53, QColor(128, 128, 128)}, {54, QColor(220, 0, 220)},
               {55, QColor(60, 190, 240)}, {56, QColor(0, 0, 230)},     {57, QColor(230, 0, 0)},
               {58, QColor(0, 0, 0)},     {59, QColor(255, 140, 0)}};
  for (const auto& c : casos) {
    const QImage i = Argb(ImagemFiguraBotao(c.indice, 40));
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) {
        const QRgb p = i.pixel(x, y);
        n += qAlpha(p) == 255 && std::abs(qRed(p) - c.cor.red()) < 20 && std::abs(qGreen(p) - c.cor.green()) < 20 &&
             std::abs(qBlue(p) - c.cor.blue()) < 20;
      }
    EXPECT_GE(n, 30) << c.indice;
  }
}

TEST(FigurasBotoes, IndexOutsideTheListDrawsNothing) {
  for (int i : {0, -1, kFigurasBotoes + 1, INT_MAX, INT_MIN}) {
    EXPECT_TRUE(FiguraBotao(i).isNull()) << i;
    EXPECT_TRUE(ImagemFiguraBotao(i, kLadoFiguraBotao).isNull()) << i;
  }
  EXPECT_TRUE(ImagemFiguraBotao(1, 0).isNull());
}

}  // namespace
}  // namespace qv
