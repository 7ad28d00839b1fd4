#include "platform/superficie_aquecida_qt.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>

namespace qv {

SuperficieAquecida::SuperficieAquecida(QWidget& janela, QSize tamanho) : janela_(&janela), tamanho_(tamanho) {}

SuperficieAquecida::~SuperficieAquecida() { Devolve(); }

// The picture stays with the window, for the native window it gets when
// shown. A window shown meanwhile keeps the native window it shows in.
bool SuperficieAquecida::Devolve() {
  if (!nativaFeita_) return false;
  nativaFeita_ = false;
  if (janela_ && !janela_->isVisible())
    if (QWindow* nativa = janela_->windowHandle()) nativa->destroy();
  return false;
}

bool SuperficieAquecida::Passo(std::size_t passo) {
  // A window shown meanwhile paints its own picture: nothing is left to do.
  if (!janela_ || !janela_->isWindow() || janela_->isVisible() || tamanho_.isEmpty()) return Devolve();
  if (linha_ < 0) {
    nativaFeita_ = !janela_->testAttribute(Qt::WA_WState_Created);
    janela_->winId();
    QBackingStore* superficie = janela_->backingStore();
    if (!superficie) return Devolve();
    superficie->resize(tamanho_);
    linha_ = 0;
    return true;
  }
  QBackingStore* superficie = janela_->backingStore();
  if (!superficie || superficie->size() != tamanho_ || linha_ >= tamanho_.height()) return Devolve();
  const std::size_t bytesLinha = std::size_t(tamanho_.width()) * 4;
  const int linhas = int(std::clamp<std::size_t>(passo / bytesLinha, 1, std::size_t(tamanho_.height() - linha_)));
  const QRect faixa(0, linha_, tamanho_.width(), linhas);
  superficie->beginPaint(QRegion(faixa));
  if (QPaintDevice* d = superficie->paintDevice()) {
    QPainter g(d);
    g.fillRect(faixa, Qt::white);
  }
  superficie->endPaint();
  linha_ += linhas;
  return linha_ < tamanho_.height() || Devolve();
}

}  // namespace qv
