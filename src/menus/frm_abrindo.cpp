/*
 * Shows a small notice over a chart window while a layout loads: Mostra builds and paints it at
 * once, and Esconde destroys it, so the window exists only between the two calls.
 */
#include "menus/frm_abrindo.h"

#include "chart/janela/graficos_do_processo.h"
#include "common/formularios.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace qv {

frmAbrindo::frmAbrindo(const GraficosDoProcesso& graficos) : graficos_(graficos) {}
frmAbrindo::~frmAbrindo() = default;

QWidget* frmAbrindo::Janela() const { return janela_.get(); }

void frmAbrindo::Mostra(int janela) {
  ComandosGrafico* grafico = graficos_.DoNumero(janela);
  // When no chart window has this number, the notice is made without an owner.
  QWidget* dono = grafico ? grafico->JanelaQt() : nullptr;
  // A second Mostra without Esconde replaces the notice still held.
  janela_ = std::make_unique<QWidget>(dono, Qt::Tool | Qt::FramelessWindowHint);
  QWidget& w = *janela_;
  w.setObjectName("frmAbrindo");
  w.setWindowTitle("Abrindo");
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(192, 192, 255));
  p.setColor(QPalette::WindowText, Qt::white);
  w.setPalette(p);
  w.setAutoFillBackground(true);
  w.setFixedSize(312, 206);  // 4680 by 3090 twips
  auto* caixa = new QVBoxLayout(&w);
  auto* rotulo = new QLabel("Abrindo Layout - Aguarde ...", &w);
  rotulo->setObjectName("lblAbrindo");
  QFont fonte("Arial");
  fonte.setPointSize(18);
  rotulo->setFont(fonte);
  rotulo->setAlignment(Qt::AlignCenter);
  rotulo->setWordWrap(true);
  caixa->addWidget(rotulo);
  CentraSobre(w, dono);
  w.show();
  w.raise();
  // Painted now: the load that follows keeps the event loop busy.
  w.repaint();
  // Lets the window system's pending events through; clicks and keys stay queued, so the user
  // cannot start another command from inside this call.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Does nothing when no notice is held.
void frmAbrindo::Esconde() { janela_.reset(); }

}  // namespace qv
