/*
 * Shows a frameless, application-modal progress window whose caption is animated by its own timer,
 * which needs a running event loop to tick. TelaFechamentoFZQ drives it: Abre creates the window
 * and sets the total, Atualiza forwards the progress and Fecha closes it. The QPointer turns the
 * last two into no-ops once the window is gone.
 */
#include "settings/frm_fzq.h"

#include "common/formularios.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

QString ProximosPontos(const QString& atual) {
  if (atual == "Fechando") return "Fechando.";
  if (atual == "Fechando.") return "Fechando..";
  if (atual == "Fechando..") return "Fechando...";
  return "Fechando";
}

frmFZQ::frmFZQ(QWidget* dono) : QWidget(dono, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("frmFZQ");
  setWindowTitle("Form1");
  setWindowModality(Qt::ApplicationModal);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(p);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(16, 16, 16, 16);
  lF_ = new QLabel("Fechando...", this);
  lF_->setObjectName("lF");
  QFont f("Tahoma");
  f.setPointSizeF(21.75);
  f.setBold(true);
  lF_->setFont(f);
  QPalette pl = lF_->palette();
  pl.setColor(QPalette::WindowText, QColor(224, 224, 224));
  lF_->setPalette(pl);
  v->addWidget(lF_, 0, Qt::AlignHCenter);
  auto* Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
  v->addWidget(Image1, 0, Qt::AlignHCenter);
  pB_ = new QProgressBar(this);
  pB_->setObjectName("pB");
  // An empty range makes Qt draw a busy indicator until DefineTotal sets a real one.
  pB_->setRange(0, 0);
  pB_->setValue(0);
  pB_->setTextVisible(false);
  v->addWidget(pB_);
  lblDesc_ = new QLabel("-", this);
  lblDesc_->setObjectName("lblDesc");
  QFont fd("Tahoma");
  fd.setPointSizeF(8.25);
  lblDesc_->setFont(fd);
  QPalette pd = lblDesc_->palette();
  pd.setColor(QPalette::WindowText, Qt::white);
  lblDesc_->setPalette(pd);
  v->addWidget(lblDesc_);
  setFixedSize(312, 213);
  Timer1_ = new QTimer(this);
  Timer1_->setInterval(300);
  connect(Timer1_, &QTimer::timeout, this, [this] { lF_->setText(ProximosPontos(lF_->text())); });
  Timer1_->start();
}

void frmFZQ::DefineTotal(int total) {
  // A total of 0 or less becomes 1, since a range of 0 to 0 would turn the bar into a busy
  // indicator.
  pB_->setRange(0, total > 0 ? total : 1);
  pB_->setValue(0);
}

void frmFZQ::Atualiza(const std::string& desc, int pronto) {
  // An empty text keeps the description already shown.
  if (!desc.empty()) lblDesc_->setText(QString::fromStdString(desc));
  // QProgressBar ignores a value outside its range, so it is capped: with a total of 5, a count of
  // 7 shows as 5.
  pB_->setValue(std::min(pronto, pB_->maximum()));
}

void TelaFechamentoFZQ::Abre(QWidget* dono, int total) {
  // A window still there is reused with its first owner, and only its total starts over.
  if (!tela_) tela_ = new frmFZQ(dono);
  // Closing deletes the window, which clears tela_, so a later Abre builds a new one.
  tela_->setAttribute(Qt::WA_DeleteOnClose);
  tela_->DefineTotal(total);
  // Centred on the screen, as the exit leaves the chart behind it.
  if (QScreen* s = tela_->screen()) tela_->move(s->geometry().center() - tela_->rect().center());
  tela_->show();
  tela_->raise();
}

void TelaFechamentoFZQ::Atualiza(const std::string& desc, int pronto) {
  if (tela_) tela_->Atualiza(desc, pronto);
}

void TelaFechamentoFZQ::Fecha() {
  if (tela_) tela_->close();
}

}  // namespace qv
