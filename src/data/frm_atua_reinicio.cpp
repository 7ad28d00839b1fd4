/*
 * Shows a frameless black notice that closes itself. The constructor builds the label and starts
 * the timer, whose first tick ends the dialog; showEvent places the window, and paintEvent draws a
 * blue bar along its top and bottom edges.
 */
#include "data/frm_atua_reinicio.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "common/monitores_qt.h"

namespace qv {

frmAtuaReinicio::frmAtuaReinicio(QWidget* dono, int msIntervalo)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
  setWindowTitle("Aguarde Reinício");
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  setPalette(paleta);
  setAutoFillBackground(true);
  setFixedSize(PixelsDeTwips(4680), PixelsDeTwips(2220));

  Label1 = new QLabel(this);
  Label1->setText(
      "\nA plataforma foi atualizada com sucesso!\n\nO PROGRAMA VAI FECHAR SOZINHO,\n\n"
      "ABRA-O MANUALMENTE NA SEQUÊNCIA.");
  QFont fonte = Label1->font();
  fonte.setBold(true);
  Label1->setFont(fonte);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet("color: white; background: transparent;");
  // Leaves free the 5-pixel bars that paintEvent draws at the top and bottom.
  Label1->setGeometry(0, 5, width(), height() - 10);

  Timer1 = new QTimer(this);
  Timer1->setInterval(msIntervalo);
  connect(Timer1, &QTimer::timeout, this, &frmAtuaReinicio::Timer1_Timer);
  // The interval counts from construction, not from the moment the notice is shown.
  Timer1->start();
}

void frmAtuaReinicio::Timer1_Timer() {
  // A QTimer repeats by default, so it is stopped before the dialog ends.
  Timer1->stop();
  done(QDialog::Accepted);
}

void frmAtuaReinicio::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Centred over the owner, or over the screen without one.
  QRect sobre;
  if (QWidget* dono = parentWidget())
    sobre = dono->window()->frameGeometry();
  else if (QScreen* tela = screen())
    sobre = tela->availableGeometry();
  // Subtracting the window's own centre turns the target's centre into a top-left corner, which is
  // what move() takes.
  if (sobre.isValid()) move(sobre.center() - rect().center());
}

void frmAtuaReinicio::paintEvent(QPaintEvent* evento) {
  QDialog::paintEvent(evento);
  QPainter pintor(this);
  pintor.fillRect(0, 0, width(), 5, Qt::blue);
  pintor.fillRect(0, height() - 5, width(), 5, Qt::blue);
}

}  // namespace qv
