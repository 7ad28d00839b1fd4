/*
 * Waits for a modal window by polling from a timer: the code that opens one is blocked in a nested
 * event loop, where timers still fire. Key helpers send their events straight to the focused
 * widget.
 */
#include "support/janela_modal.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace qv::teste {

QTimer* NaJanelaModal(std::function<void(QWidget&)> passo) {
  auto* relogio = new QTimer;
  relogio->setInterval(10);
  QObject::connect(relogio, &QTimer::timeout, [relogio, passo] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Stopped before the step, which may run the event loop itself and would otherwise be entered
    // again.
    relogio->stop();
    relogio->deleteLater();
    modal->activateWindow();
    QApplication::processEvents();
    passo(*modal);
    // The qualified call goes past an override of done() that might refuse to close.
    if (auto* d = qobject_cast<QDialog*>(modal); d && d->isVisible()) d->QDialog::done(QDialog::Rejected);
  });
  relogio->start();
  return relogio;
}

void TeclaNoFoco(int tecla, const QString& texto) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco) return;
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &solta);
  QApplication::processEvents();
}

void DigitaNoFoco(const QString& texto) {
  for (QChar c : texto) TeclaNoFoco(c == '\r' ? Qt::Key_Return : 0, QString(c));
}

}  // namespace qv::teste
