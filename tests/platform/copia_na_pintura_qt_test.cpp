// Copying a kept picture's rectangles straight into the image a painter
// paints on leaves the pixels drawImage leaves there, rectangle by
// rectangle, and a painter for which drawImage is more than a copy (moved
// by part of a pixel, scaled, translucent, blending a picture with alpha,
// another format, a rectangle outside either picture) is refused, its image
// left as it was.
#include "platform/copia_na_pintura_qt.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Every pixel its own, the bytes an RGB32 picture's alpha byte would hold
// included.
QImage Padrao(QSize tamanho, QImage::Format formato, quint32 semente) {
  QImage im(tamanho, formato);
  for (int y = 0; y < im.height(); ++y) {
    auto* linha = reinterpret_cast<quint32*>(im.scanLine(y));
    for (int x = 0; x < im.width() * im.depth() / 32; ++x) linha[x] = semente ^ (0x9E3779B9u * (y * 4099u + x + 1));
  }
  return im;
}

struct Pintor {
  QPointF desloca;
  qreal escala = 1, opacidade = 1;
  QPainter::CompositionMode modo = QPainter::CompositionMode_SourceOver;
  void Prepara(QPainter& g) const {
    g.translate(desloca);
    g.scale(escala, escala);
    g.setOpacity(opacidade);
    g.setCompositionMode(modo);
  }
};

TEST(CopiaNaPintura, CopiesWhatDrawImageDrawsAndRefusesWhatItWouldBlend) {
  // The repaint of a pointer move: the strips of two upright lines and a
  // level one, and a box, over the whole height and width.
  QRegion movimento;
  for (const QRect& r : {QRect(41, 0, 8, 90), QRect(44, 0, 8, 90), QRect(0, 30, 120, 5), QRect(0, 52, 120, 5),
                         QRect(90, 28, 30, 16), QRect(5, 2, 70, 16)})
    movimento += r;
  ASSERT_GT(movimento.rectCount(), 5);
  const auto f32 = QImage::Format_RGB32, fa = QImage::Format_ARGB32_Premultiplied;
  struct Caso {
    const char* nome;
    QImage::Format origem, destino;
    Pintor pintor;
    QRegion regiao;
    bool copia;
  };
  const Caso casos[] = {
      {"opaque picture", f32, f32, {}, movimento, true},
      {"moved by whole pixels", f32, f32, {QPointF(7, 3)}, movimento, true},
      {"moved back", f32, f32, {QPointF(-2, -1)}, movimento.translated(2, 1) & QRect(0, 0, 120, 90), true},
      {"opaque picture onto a premultiplied image", f32, fa, {}, movimento, true},
      {"opaque source onto a premultiplied image", f32, fa, {{}, 1, 1, QPainter::CompositionMode_Source}, movimento, true},
      {"alpha as the source", fa, fa, {{}, 1, 1, QPainter::CompositionMode_Source}, movimento, true},
      {"one rectangle", f32, f32, {}, QRegion(10, 10, 1, 1), true},
      {"alpha blended", fa, fa, {}, movimento, false},
      {"part of a pixel", f32, f32, {QPointF(0.5, 0)}, movimento, false},
      {"scaled", f32, f32, {{}, 2}, QRegion(0, 0, 20, 20), false},
      {"translucent", f32, f32, {{}, 1, 0.5}, movimento, false},
      {"another format", fa, f32, {{}, 1, 1, QPainter::CompositionMode_Source}, movimento, false},
      {"16 bits", QImage::Format_RGB16, QImage::Format_RGB16, {}, movimento, false},
      {"outside the picture", f32, f32, {}, movimento + QRect(110, 80, 20, 20), false},
      {"outside the image", f32, f32, {QPointF(30, 0)}, movimento, false},
  };
  for (const Caso& c : casos) {
    const QImage origem = Padrao(QSize(120, 90), c.origem, 0x5A5A0000);
    const QImage antes = Padrao(QSize(140, 100), c.destino, 0x00A5A5A5);
    // What drawImage leaves: each rectangle drawn clipped to itself.
    QImage esperado = antes.copy();
    {
      QPainter g(&esperado);
      c.pintor.Prepara(g);
      for (const QRect& r : c.regiao) {
        g.setClipRect(r);
        g.drawImage(QRectF(r), origem, QRectF(r));
      }
    }
    QImage copiado = antes.copy();
    QPainter g(&copiado);
    c.pintor.Prepara(g);
    g.setClipRegion(c.regiao);
    EXPECT_EQ(CopiaNaPintura(g, origem, c.regiao), c.copia) << c.nome;
    g.end();
    if (c.copia)
      EXPECT_EQ(copiado, esperado) << c.nome;
    else
      EXPECT_EQ(copiado, antes) << c.nome << ": refused, yet the image changed";
  }
}

}  // namespace
}  // namespace qv
