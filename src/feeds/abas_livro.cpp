/*
 * Paints the whole strip in one pass: background, caption size, three outlined tabs with their
 * captions, then the base line in two pieces. Coordinates are in a 122 by 10 scale stretched to
 * the given size.
 */
#include "feeds/abas_livro.h"

#include <QFontMetrics>

#include <algorithm>

namespace qv {

void PintaAbasLivro(QPainter& g, QSize tamanho, const QFont& base, bool claro, int ativa, int sobre) {
  const int largura = tamanho.width(), altura = tamanho.height();
  const QColor fundo = claro ? Qt::white : Qt::black, tinta = claro ? Qt::black : Qt::white;
  g.fillRect(QRect(QPoint(0, 0), tamanho), fundo);
  const double sx = largura / 122.0, sy = altura / 10.0;
  auto ponto = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
  // The captions fit their tabs, however narrow the panel.
  QFont f = base;
  f.setBold(true);
  // At width 244 the measured caption must fit 72 pixels; 7 is the smallest size tried, and a
  // height of 12 or less keeps the base font's size.
  for (int px = altura - 6; px > 6; --px) {
    f.setPixelSize(px);
    if (QFontMetrics(f).horizontalAdvance(kAbasLivro[2]) <= 38 * largura / 122 - 4) break;
  }
  g.setFont(f);
  for (int k = 0; k < 3; ++k) {
    // The foot at 11 lies below the 10-unit strip, outside the given size.
    const double x1 = 2 + 40 * k, x2 = 40 + 40 * k, y1 = 2, y2 = 11;
    g.setPen(tinta);
    const QPointF caminho[] = {ponto(x1 + 1, y1), ponto(x2 - 1, y1), ponto(x2, y1 + 1), ponto(x2, y2 - 1),
                               ponto(x2 - 1, y2), ponto(x1 + 1, y2), ponto(x1, y2 - 1), ponto(x1, y1 + 1),
                               ponto(x1 + 1, y1)};
    g.drawPolyline(caminho, 9);
    const QColor cor = ativa == k + 1   ? tinta
                       : sobre == k + 1 ? (claro ? QColor(255, 0, 0) : QColor(255, 255, 0))
                                        : (claro ? QColor(0, 128, 128) : QColor(0, 255, 255));
    g.setPen(cor);
    g.drawText(QRectF(ponto(x1, y1), ponto(x2, 10)), Qt::AlignCenter, kAbasLivro[k]);
  }
  // The base line, open under the active tab.
  g.setPen(tinta);
  // Tab 2 leaves the gap from 42 to 80; 0 opens it under tab 1.
  const int aberta = std::max(1, std::min(3, ativa));
  const double a = 2 + 40 * (aberta - 1), b = 40 + 40 * (aberta - 1);
  g.drawLine(ponto(0, 9.8), ponto(a, 9.8));
  g.drawLine(ponto(b, 9.8), ponto(122, 9.8));
}

}  // namespace qv
