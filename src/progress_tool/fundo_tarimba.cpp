#include "progress_tool/fundo_tarimba.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "common/monitores_qt.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"
#include "platform/unidades.h"

namespace qv {

namespace {

// The pictures stand 40 twips above the window's client area: a control's
// place in the window is this much lower in the picture.
const int kDeslocamento = static_cast<int>(std::lround(40 / kTwipsPorPixel));

// A line of the window: the label's box in twips, as the window places it.
QRect Caixa(double x, double y, double l, double a) {
  return QRect(PixelsDeTwips(x), PixelsDeTwips(y) + kDeslocamento, PixelsDeTwips(l), PixelsDeTwips(a));
}

const QColor kCreme(0xFF, 0xF1, 0xDC);
const QColor kMarrom(0x5A, 0x24, 0x08);
const QColor kClaro(0xFF, 0xF4, 0xC8);

QFont FonteTitulo(int pixels) {
  QFont f(Q(FamiliaFonte("Verdana")));
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// A small round sign (a clock face) centred on (x, y).
void Sinal(QPainter& p, int x, int y, const QColor& cor, int raio = 6) {
  p.save();
  p.setPen(QPen(cor, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPoint(x, y), raio, raio);
  p.drawLine(QPoint(x, y), QPoint(x, y - raio + 2));
  p.drawLine(QPoint(x, y), QPoint(x + raio - 3, y));
  p.restore();
}

// The heading of a label, ending a few pixels to its left, on its line; a
// sign before it when asked. The font shrinks until the heading fits.
void Titulo(QPainter& p, const QRect& rotulo, const QString& texto, const QColor& cor, bool sinal,
            int pixels = 11, int alturaLinha = 0) {
  const int direita = rotulo.left() - 6;
  const int reserva = sinal ? 18 : 0;
  QFont f = FonteTitulo(pixels);
  while (QFontMetrics(f).horizontalAdvance(texto) > direita - reserva - 4 && f.pixelSize() > 7)
    f.setPixelSize(f.pixelSize() - 1);
  p.setFont(f);
  const QFontMetrics m(f);
  const int largura = m.horizontalAdvance(texto);
  const int linha = alturaLinha > 0 ? alturaLinha : rotulo.height();
  const int meio = rotulo.top() + linha / 2;
  p.setPen(cor);
  p.drawText(QPoint(direita - largura, meio + (m.ascent() - m.descent()) / 2), texto);
  if (sinal) Sinal(p, direita - largura - 11, meio, cor);
}

void Faixa(QPainter& p, const QRect& r) {
  p.save();
  p.setPen(QPen(QColor(0xB0, 0x50, 0x10), 1));
  p.setBrush(kCreme);
  p.drawRoundedRect(r, 7, 7);
  p.restore();
}

}  // namespace

QPixmap PintaFundoTarimba(bool conjunto) {
  QPixmap imagem(kLarguraFundo, kAlturaFundo);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fundo(0, 0, 0, kAlturaFundo);
  fundo.setColorAt(0, QColor(0xF0, 0x8A, 0x2C));
  fundo.setColorAt(0.55, QColor(0xD9, 0x66, 0x1A));
  fundo.setColorAt(1, QColor(0xB8, 0x48, 0x10));
  p.fillRect(imagem.rect(), fundo);
  // Soft arcs of a lighter orange along the right edge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xB0, 0x60, 60));
  p.drawEllipse(QPoint(610, 120), 150, 150);
  p.setBrush(QColor(0xFF, 0xC8, 0x80, 45));
  p.drawEllipse(QPoint(560, 330), 110, 110);

  const QRect r0 = Caixa(3720, 360, 5130, 705), r1 = Caixa(4920, 1200, 1440, 345);
  const QRect r2 = Caixa(1920, 2040, 1260, 270), r3 = Caixa(3480, 2615, 1260, 270);
  const QRect r4 = Caixa(2640, 3285, 1035, 270), r5 = Caixa(3405, 3720, 1380, 270);
  const QRect r6 = Caixa(5160, 4115, 1125, 270), r7 = Caixa(3480, 6140, 1440, 345);
  const QRect abortar = Caixa(240, 4700, 3135, 735), barra = Caixa(405, 5660, 8175, 220);

  // Light panels behind the lines whose values are coloured; the white
  // values stand on the orange.
  Faixa(p, QRect(10, r0.top() - 8, 570, r1.bottom() - r0.top() + 16));
  Faixa(p, QRect(10, r3.top() - 6, 330, r3.height() + 12));
  Faixa(p, QRect(10, r7.top() - 5, 340, r7.height() + 10));

  Titulo(p, r0, QStringLiteral("TARIMBAÇÃO ATUAL:"), kMarrom, false, 13, 24);
  Titulo(p, r1, QStringLiteral("Momento Atual:"), kMarrom, true, 13);
  Titulo(p, r2, QStringLiteral("INÍCIO:"), kClaro, true);
  Titulo(p, r3, QStringLiteral("TEMPO UTILIZADO:"), kMarrom, true);
  if (conjunto) Titulo(p, r4, QStringLiteral("ATIVOS TESTADOS:"), kClaro, false);
  Titulo(p, r5, QStringLiteral("TARIMBAÇÕES TESTADAS:"), kClaro, false);
  Titulo(p, r6, QStringLiteral("TEMPO MÉDIO DE CADA TARIMBAÇÃO:"), kClaro, false);
  Titulo(p, r7, QStringLiteral("TEMPO RESTANTE ESTIMADO:"), kMarrom, false);

  // The abort button: its heading and a round button with an X.
  p.save();
  QLinearGradient botao(0, abortar.top(), 0, abortar.bottom());
  botao.setColorAt(0, QColor(0xC2, 0x3B, 0x0C));
  botao.setColorAt(1, QColor(0x8E, 0x22, 0x04));
  p.setPen(QPen(QColor(0x60, 0x18, 0x02), 1));
  p.setBrush(botao);
  p.drawRoundedRect(abortar.adjusted(1, 1, -1, -1), 9, 9);
  p.setFont(FonteTitulo(13));
  p.setPen(Qt::white);
  p.drawText(abortar.adjusted(12, 0, -48, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Abortar Tarimbação"));
  const QPoint centro(abortar.right() - 26, abortar.center().y());
  p.setBrush(QColor(0xFF, 0xE8, 0xD0));
  p.setPen(QPen(QColor(0x60, 0x18, 0x02), 1.5));
  p.drawEllipse(centro, 16, 16);
  p.setPen(QPen(QColor(0xB0, 0x10, 0x00), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centro + QPoint(-7, -7), centro + QPoint(7, 7));
  p.drawLine(centro + QPoint(-7, 7), centro + QPoint(7, -7));
  p.restore();

  // The empty bar the overall progress fills.
  p.setPen(QPen(QColor(0x60, 0x18, 0x02), 1));
  p.setBrush(QColor(0xFF, 0xF8, 0xF0));
  p.drawRoundedRect(barra.adjusted(-3, -3, 3, 3), 6, 6);
  return imagem;
}

}  // namespace qv
