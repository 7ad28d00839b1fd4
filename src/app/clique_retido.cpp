#include "app/clique_retido.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace qv {

CliqueRetido::CliqueRetido(QWidget& janela) : janela_(&janela) {
  if (qApp) qApp->installEventFilter(this);
}

CliqueRetido::~CliqueRetido() {
  if (qApp) qApp->removeEventFilter(this);
}

namespace {

void EnviaBotao(QWidget& alvo, QEvent::Type tipo, QPoint ponto) {
  const QPointF local(ponto);
  const QPointF global(alvo.mapToGlobal(ponto));
  const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(tipo, local, global, Qt::LeftButton, botoes, Qt::NoModifier);
  QApplication::sendEvent(&alvo, &e);
}

}  // namespace

void CliqueRetido::Solta() {
  if (solto_) return;
  solto_ = true;
  if (qApp) qApp->removeEventFilter(this);
  if (!alvo_ || !completo_) return;
  const QPointer<QWidget> alvo = alvo_;
  const QPoint ponto = ponto_;
  QTimer::singleShot(0, alvo.data(), [alvo, ponto] {
    if (!alvo || !alvo->isEnabled() || !alvo->isVisible()) return;
    EnviaBotao(*alvo, QEvent::MouseButtonPress, ponto);
    if (alvo) EnviaBotao(*alvo, QEvent::MouseButtonRelease, ponto);
  });
}

bool CliqueRetido::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick)
    return false;
  auto* alvo = qobject_cast<QWidget*>(objeto);
  if (!janela_ || !alvo || alvo->window() != janela_ || janela_->isEnabled()) return false;
  const auto* mouse = static_cast<QMouseEvent*>(evento);
  if (mouse->button() != Qt::LeftButton) return true;
  if (tipo == QEvent::MouseButtonPress && !alvo_) {
    alvo_ = alvo;
    ponto_ = mouse->position().toPoint();
  } else if (tipo == QEvent::MouseButtonRelease && alvo == alvo_) {
    completo_ = true;
  }
  return true;
}

}  // namespace qv
