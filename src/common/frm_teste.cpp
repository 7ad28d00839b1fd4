/*
 * Keeps a black window's label as large as its outer frame and refreshes a shared frame margin at
 * each resize.
 */
#include "common/frm_teste.h"

#include <QLabel>
#include <QPalette>

#include "common/monitores.h"
#include "platform/aplicacao.h"

namespace qv {

frmTeste::frmTeste(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromUtf8(kAplicacao));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  setPalette(paleta);
  setAutoFillBackground(true);
  Img = new QLabel(this);
  Img->move(0, 0);
}

void frmTeste::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Form_Resize();
}

void frmTeste::Form_Resize() {
  const QRect moldura = frameGeometry();
  Img->setGeometry(0, 0, moldura.width(), moldura.height());
  int borda = geometry().x() - moldura.x();
  // Before decoration frameGeometry() equals geometry() and the difference is 0, which says
  // nothing about the real frame; the system metric is used instead.
  if (!isVisible() || borda <= 0) borda = MonitoresAtuais().GetSystemMetrics(SM_CXFRAME);
  MargemMoldura = CalculaMargemMoldura(borda);
}

}  // namespace qv
