/*
 * Paints the icons as one horizontal black line on white; both public functions share the same
 * drawing helper, one varying the pen style and the other the width.
 */
#include "customstudy/editor/figuras_editor.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace qv {
namespace {

Qt::PenStyle EstiloCaneta(int estilo) {
  switch (estilo) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

QIcon Linha(Qt::PenStyle estilo, int largura) {
  QPixmap quadro(kLarguraFiguraLinha, kAlturaFiguraLinha);
  quadro.fill(Qt::white);
  QPainter pintor(&quadro);
  QPen caneta(Qt::black);
  caneta.setStyle(estilo);
  caneta.setWidth(largura);
  // Qt's default square cap would lengthen the line by half its width at each end.
  caneta.setCapStyle(Qt::FlatCap);
  pintor.setPen(caneta);
  const int y = kAlturaFiguraLinha / 2;
  // Runs from x 2 to x 69 at y 6.
  pintor.drawLine(2, y, kLarguraFiguraLinha - 3, y);
  return QIcon(quadro);
}

}  // namespace

QIcon FiguraEstiloLinha(int estilo) { return Linha(EstiloCaneta(estilo), 1); }

QIcon FiguraEspessuraLinha(int espessura) { return Linha(Qt::SolidLine, espessura < 1 ? 1 : espessura); }

}  // namespace qv
