#include "chart/janela/pintura_retida_qt.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace qv {

PinturaRetida::PinturaRetida(QWidget* janela, std::function<void()> pinta)
    : QObject(janela), janela_(janela), pinta_(std::move(pinta)) {
  // The native window exists from the widget's show on: its expose is
  // watched from there.
  janela_->installEventFilter(this);
  if (QWindow* nativa = janela_->windowHandle()) nativa->installEventFilter(this);
}

bool PinturaRetida::Retem() {
  if (retida_) devida_ = true;
  return retida_;
}

void PinturaRetida::Solta() {
  if (!retida_) return;
  retida_ = false;
  janela_->removeEventFilter(this);
  if (QWindow* nativa = janela_->windowHandle()) nativa->removeEventFilter(this);
  if (std::exchange(devida_, false) && pinta_) pinta_();
  emit Soltou();
}

void PinturaRetida::FimDaPartida() {
  if (!retida_) return;
  if (!janela_->isVisible()) {
    Solta();
    return;
  }
  QTimer::singleShot(kEsperaExposicaoMs, this, [this] { Solta(); });
}

bool PinturaRetida::eventFilter(QObject* objeto, QEvent* evento) {
  if (!retida_) return false;
  if (objeto == janela_) {
    if (evento->type() == QEvent::Show)
      if (QWindow* nativa = janela_->windowHandle()) nativa->installEventFilter(this);
    return false;
  }
  // Before the window paints its first frame: the frame shows the paint.
  if (evento->type() == QEvent::Expose && objeto == janela_->windowHandle() && janela_->windowHandle()->isExposed())
    Solta();
  return false;
}

}  // namespace qv
