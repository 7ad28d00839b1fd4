#include "platform/apos_pintura_qt.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace qv {
namespace {

class EsperaPintura : public QObject {
 public:
  EsperaPintura(QWidget* janela, std::function<void()> fn) : QObject(janela), janela_(janela), fn_(std::move(fn)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (armado_ || evento->type() != QEvent::Paint || !objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (w->window() != janela_ || !janela_->isVisible()) return false;
    armado_ = true;
    qApp->removeEventFilter(this);
    // Filters installed later see the paint first, so this zero-time timer
    // would come before the ones other after-paint work (the paint marks)
    // queued for the same paint: one more turn of the loop lets them run.
    QTimer::singleShot(0, this, [this] {
      QTimer::singleShot(0, this, [this] {
        std::function<void()> fn = std::move(fn_);
        deleteLater();
        if (fn) fn();
      });
    });
    return false;
  }

 private:
  QPointer<QWidget> janela_;
  std::function<void()> fn_;
  bool armado_ = false;
};

}  // namespace

void AposPrimeiraPintura(QWidget* janela, std::function<void()> fn) {
  if (!janela || !qApp || !fn) return;
  new EsperaPintura(janela->window(), std::move(fn));
}

}  // namespace qv
