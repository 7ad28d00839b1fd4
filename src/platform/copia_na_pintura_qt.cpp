#include "platform/copia_na_pintura_qt.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace qv {

namespace {

// An RGB32 pixel is an opaque premultiplied one: Qt copies it as it is.
bool MesmosPixels(QImage::Format origem, QImage::Format destino) {
  return origem == destino || (origem == QImage::Format_RGB32 && destino == QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

bool CopiaNaPintura(QPainter& g, const QImage& origem, const QRegion& regiao) {
  QPaintEngine* motor = g.paintEngine();
  if (!motor || motor->type() != QPaintEngine::Raster || !motor->paintDevice() ||
      motor->paintDevice()->devType() != QInternal::Image)
    return false;
  auto* destino = static_cast<QImage*>(motor->paintDevice());
  // Onto its own format a 32-bit picture is copied as it is when it has no
  // alpha or is the painter's source; shared, the painted image would be
  // copied apart from the painter's at the first write.
  const QPainter::CompositionMode modo = g.compositionMode();
  const bool copia = modo == QPainter::CompositionMode_Source ||
                     (modo == QPainter::CompositionMode_SourceOver && !origem.hasAlphaChannel());
  if (!copia || g.opacity() != 1.0 || origem.isNull() || origem.depth() != 32 || !MesmosPixels(origem.format(), destino->format()) ||
      origem.devicePixelRatio() != 1.0 || destino->devicePixelRatio() != 1.0 || !destino->isDetached())
    return false;
  const QTransform t = g.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return false;
  const QPoint desloca(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  for (const QRect& r : regiao)
    if (!origem.rect().contains(r) || !destino->rect().contains(r.translated(desloca))) return false;
  uchar* const base = destino->bits();
  const uchar* const fonte = origem.constBits();
  const qsizetype passo = destino->bytesPerLine(), passoFonte = origem.bytesPerLine();
  for (const QRect& r : regiao) {
    uchar* para = base + (r.top() + desloca.y()) * passo + (r.left() + desloca.x()) * 4;
    const uchar* de = fonte + r.top() * passoFonte + r.left() * 4;
    const size_t bytes = static_cast<size_t>(r.width()) * 4;
    for (int y = r.height(); y > 0; --y, para += passo, de += passoFonte) std::memcpy(para, de, bytes);
  }
  return true;
}

}  // namespace qv
