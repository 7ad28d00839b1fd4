// The simulator window's frame against the window: the layout at every
// resize, the scroll bars that move the frame in a smaller window, the
// quality table's toggle, the activation (chart window 1 steps aside; the
// first one after a load runs) and the close, which hands the view back to
// chart window 1.
#include <QCloseEvent>
#include <QGroupBox>
#include <QScrollBar>

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "simulator/frm_mlp.h"
#include "simulator/pic_evo_mlp.h"

namespace qv {

namespace {

int TwipsEmPx(int twips) { return twips / 15; }

void Arma(QScrollBar* b, const BarraLayoutMLP& l) {
  const QSignalBlocker s(b);
  b->setRange(0, l.maximo);
  b->setSingleStep(l.pequena);
  b->setPageStep(l.grande);
  b->setValue(l.valor);
}

}  // namespace

void FrmMLP::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Posiciona();
}

// The bars stand at the window's inner edges; a bar's value is the frame's
// offset in twips.
void FrmMLP::AjustaBarrasRolagem(const LayoutMLP& l) {
  if (l.scrH.visivel) {
    Arma(scrH_, l.scrH);
    const int h = scrH_->sizeHint().height();
    scrH_->setGeometry(0, height() - h, width() - (l.scrV.visivel ? scrV_->sizeHint().width() : 0), h);
    scrH_->show();
    scrH_->raise();
  } else {
    scrH_->hide();
  }
  if (l.scrV.visivel) {
    Arma(scrV_, l.scrV);
    const int w = scrV_->sizeHint().width();
    scrV_->setGeometry(width() - w, 0, w, height() - (l.scrH.visivel ? scrH_->sizeHint().height() : 0));
    scrV_->show();
    scrV_->raise();
  } else {
    scrV_->hide();
  }
  MoveFrame();
}

void FrmMLP::MoveFrame() {
  const int x = scrH_->isVisibleTo(this) ? DeslocamentoBarraMLP(scrH_->value()) : 0;
  const int y = scrV_->isVisibleTo(this) ? DeslocamentoBarraMLP(scrV_->value()) : 0;
  fraMLP_->move(TwipsEmPx(x), TwipsEmPx(y));
}

void FrmMLP::cmdSQN_Click() {
  if (fraSQN_->isVisibleTo(this)) {
    fraSQN_->hide();
    return;
  }
  fraSQN_->move(0, TwipsEmPx(3960));
  fraSQN_->show();
  fraSQN_->raise();
}

bool FrmMLP::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

// Every activation puts chart window 1 away (its title bar's minimise); the
// first one after a load runs the simulation.
void FrmMLP::Form_Activate() {
  if (ComandosGrafico* j = graficos_.Janela(1)) j->fm_Click(9);
  if (!carregada_ || !tagJanela_.empty()) return;
  tagJanela_ = "A";
  cmdMLP_Click();
}

// The close ends the strategy run that opened the window: the trade table
// goes, the charts' timers run again (the window no longer holds them), and
// chart window 1 zooms in a step and shows.
void FrmMLP::closeEvent(QCloseEvent* e) {
  estado_.TabOperMLP.clear();
  estado_.preparo.reset();
  carregada_ = false;
  if (ComandosGrafico* j = graficos_.Cria(1)) {
    int tecla = '+';
    j->P_KeyPress(tecla);
    // Each activation minimised it (its own taskbar entry keeps it there):
    // shown means back in view.
    if (QWidget* w = j->JanelaQt()) {
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
      w->show();
    }
  }
  if (grafico_) {
    grafico_->show();
    grafico_->activateWindow();
  }
  e->accept();
  emit fechou();
}

}  // namespace qv
