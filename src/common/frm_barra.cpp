/*
 * Turns window-system events on a tiny proxy window into calls on a JanelaAlvo. Activation shows
 * and focuses the target at once, while minimising and restoring are found by polling the window
 * state every 200 ms. Both paths consult the tag, which the owner can also set from outside.
 */
#include "common/frm_barra.h"

#include <QEvent>
#include <QPalette>
#include <QTimer>

#include "common/monitores.h"

namespace qv {

void JanelaAlvoQt::Mostra() {
  if (janela_) janela_->show();
}

void JanelaAlvoQt::Oculta() {
  if (janela_) janela_->hide();
}

void JanelaAlvoQt::DaFoco() {
  if (!janela_) return;
  janela_->raise();
  janela_->activateWindow();
  janela_->setFocus();
}

frmBarra::frmBarra(JanelaAlvo* alvo)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), alvo_(alvo) {
  setWindowTitle("Abrindo Gráfico ...");
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  setPalette(paleta);
  setAutoFillBackground(true);
  setWindowOpacity(0.0);
  clsMonitors monitores;
  setGeometry(monitores.DesktopLeft() - 1000, monitores.DesktopTop() - 1000, 1, 1);

  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, &frmBarra::Timer1_Timer);
  Timer1->start(200);
}

bool frmBarra::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(evento);
}

void frmBarra::Form_Activate() {
  // With "N" the target is on its way out, so an activation arriving then must not show it again.
  if (tag_ == "N" || !alvo_) return;
  alvo_->Mostra();
  alvo_->DaFoco();
}

void frmBarra::Timer1_Timer() {
  const Qt::WindowStates estado = windowState();
  const bool minimizada = estado.testFlag(Qt::WindowMinimized);
  const bool normal =
      !(estado & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  // The tag makes each change act once: later ticks find "M" and do nothing. A maximised or
  // full-screen proxy matches neither branch.
  if (minimizada && tag_.empty()) {
    if (alvo_) alvo_->Oculta();
    tag_ = std::string("M");  // (assigning the literal trips a false -Wrestrict of GCC 12)
  } else if (normal && tag_ == "M") {
    if (alvo_) alvo_->Mostra();
    tag_.clear();
  }
}

}  // namespace qv
