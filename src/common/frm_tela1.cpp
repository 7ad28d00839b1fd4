/*
 * Runs a short-lived splash window on three timers: one plays a three-step zoom, one polls the
 * settings store for progress, and one sets the time limit. The opener must call Move before the
 * first zoom step, because that step records the rectangle to which the zoom returns. Every ending
 * goes through Descarrega, which stops the timers before closing.
 */
#include "common/frm_tela1.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/fontes.h"

namespace qv {

frmTela1::frmTela1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(64, 64, 64));
  setPalette(paleta);
  setAutoFillBackground(true);
  resize(PixelsDeTwips(4680), PixelsDeTwips(3090));

  lblTXT = new QLabel("Abrindo Nova Janela ...", this);
  QFont fonte(QString::fromStdString(FamiliaFonte("Arial")));
  fonte.setPointSizeF(14.25);
  lblTXT->setFont(fonte);
  lblTXT->setAlignment(Qt::AlignCenter);
  lblTXT->setStyleSheet("color: white; background: transparent;");
  lblTXT->adjustSize();
  // The label stays hidden until the zoom reaches full size, where there is room for it.
  lblTXT->hide();

  TimerAni = new QTimer(this);
  Timer1 = new QTimer(this);
  Timer2 = new QTimer(this);
  connect(TimerAni, &QTimer::timeout, this, &frmTela1::TimerAni_Timer);
  connect(Timer1, &QTimer::timeout, this, &frmTela1::Timer1_Timer);
  connect(Timer2, &QTimer::timeout, this, &frmTela1::Timer2_Timer);
  TimerAni->start(1);
  Timer1->start(350);
  Timer2->start(40000);
  Form_Resize();
}

double frmTela1::Left() const { return TwipsDePixels(x()); }
double frmTela1::Top() const { return TwipsDePixels(y()); }
double frmTela1::Width() const { return TwipsDePixels(width()); }
double frmTela1::Height() const { return TwipsDePixels(height()); }

void frmTela1::Move(double left, double top, double width, double height) {
  setGeometry(PixelsDeTwips(left), PixelsDeTwips(top), PixelsDeTwips(width), PixelsDeTwips(height));
  // A hidden widget gets its resize event only when shown.
  Form_Resize();
}

bool frmTela1::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(evento);
}

void frmTela1::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Form_Resize();
}

void frmTela1::Form_Activate() {
  // Activation can come many times, but only the first one advances the zoom, without waiting for
  // the timer.
  if (ativada_) return;
  ativada_ = true;
  TimerAni_Timer();
}

void frmTela1::Form_Resize() {
  lblTXT->move((width() - lblTXT->width()) / 2, (height() - lblTXT->height()) / 2);
}

void frmTela1::TimerAni_Timer() {
  // An empty state means the rectangle is still the opener's own; later steps compute from the
  // saved copy, since Left() and the others then return the shrunken window.
  if (tagTimerAni_.empty()) {
    L_ = Left();
    T_ = Top();
    H_ = Height();
    W_ = Width();
    TimerAni->setInterval(30);
    tagTimerAni_ = "G";
    // 5% of the size about the same centre: for W_ = 4680 the left edge moves in by 2340 - 117 =
    // 2223 and the width is 234. The next step uses 87.5% in the same way.
    Move(L_ + W_ / 2 - 0.025 * W_, T_ + H_ / 2 - 0.025 * H_, 0.05 * W_, 0.05 * H_);
  } else if (tagTimerAni_ == "G") {
    tagTimerAni_ = "H";
    Move(L_ + W_ / 2 - 0.4375 * W_, T_ + H_ / 2 - 0.4375 * H_, 0.875 * W_, 0.875 * H_);
  } else {
    Move(L_, T_, W_, H_);
    TimerAni->stop();
    lblTXT->show();
  }
}

void frmTela1::Timer1_Timer() {
  if (tag_.empty()) return;
  // A missing key and an empty value both read as finished, so the opener must have written a
  // non-empty value before the first poll with a tag.
  if (LeConfig(kAplicacao, kSecaoTelaAbre, tag_).empty()) {
    Descarrega();
    return;
  }
  std::string texto = "Abrindo Nova Janela ... " + LeConfig(kAplicacao, kSecaoTelaAbrePerc, tag_) + " %";
  lblTXT->setText(QString::fromStdString(texto));
  // The text's width changes with the percentage, so the label is refitted and then centred again.
  lblTXT->adjustSize();
  Form_Resize();
}

void frmTela1::Timer2_Timer() { Descarrega(); }

void frmTela1::Descarrega() {
  TimerAni->stop();
  Timer1->stop();
  Timer2->stop();
  // WA_DeleteOnClose makes this the end of the object, so callers touch no member after Descarrega
  // returns.
  close();
}

}  // namespace qv
