#include "feeds/janela_w.h"

#include "feeds/fila_pedidos.h"

#include <QLineEdit>
#include <QTimer>

namespace qv {

frmW::frmW(QWidget* pai) : QWidget(pai) {
  setObjectName("w");
  setWindowTitle("w");
  txtZip = new QLineEdit(this);
  TimerFila = new QTimer(this);
  TimerFila->setInterval(1000);
  connect(TimerFila, &QTimer::timeout, this, [] { FilaDoProcesso().Tick(); });
  TimerFila->start();
  TimerAbre = new QTimer(this);
  TimerAbre->setObjectName("TimerAbre");
  TimerAbre->setInterval(5000);
}


frmW& w() {
  static frmW* janela = new frmW;  // hidden, for the life of the process
  return *janela;
}

}  // namespace qv
