/*
 * Paints a round lamp green or red from two dynamic properties of the watched window. An event
 * filter on that window catches a change to either one and runs Atualiza, which renews the tip,
 * schedules a repaint and then calls the listener. Tip and painting both ask Verde, which reads
 * the properties afresh.
 */
#include "chart/janela/lampada_conexao_qt.h"

#include "common/sessao.h"

#include <QEvent>
#include <QDynamicPropertyChangeEvent>
#include <QPainter>

namespace qv {

namespace {
constexpr const char* kPropriedade = "shpON0";
constexpr const char* kFeederParado = "feederParado";
}

LampadaConexaoQt::LampadaConexaoQt(QWidget* janela, QWidget* pai, int lado) : QWidget(pai), janela_(janela) {
  setObjectName("shpON0");
  setFixedSize(lado, lado);
  janela_->installEventFilter(this);
}

bool LampadaConexaoQt::Verde() const {
  // Tested first, so a stopped feeder gives red even while the colour property says "verde".
  if (janela_->property(kFeederParado).toBool()) return false;
  const QString cor = janela_->property(kPropriedade).toString();
  // Before any socket has spoken the session says it: an on-line start has
  // just been granted its access.
  if (cor.isEmpty()) return SessaoAtual().ModoTeste != "Teste";
  // Text other than "verde" counts as red.
  return cor == "verde";
}

std::string LampadaConexaoQt::Motivo() const {
  if (Verde()) return "Conectado";
  if (janela_->property(kFeederParado).toBool()) return "Alimentador de cotações parado";
  return "Sem conexão com o servidor";
}

void LampadaConexaoQt::Atualiza() {
  setToolTip(QString::fromStdString(Motivo()));
  update();
  if (aoMudar_) aoMudar_();
}

bool LampadaConexaoQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == janela_ && evento->type() == QEvent::DynamicPropertyChange &&
      (static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == kPropriedade ||
       static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == kFeederParado))
    Atualiza();
  // False lets the window still receive the event.
  return false;
}

void LampadaConexaoQt::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor cor = Verde() ? QColor(0, 255, 0) : QColor(255, 0, 0);
  g.setPen(QPen(QColor(0, 0, 0), 1));
  g.setBrush(cor);
  // The inset keeps the outline inside the widget: a side of 16 gives a circle from 1.5 to 14.5.
  const qreal m = 1.5;
  g.drawEllipse(QRectF(m, m, width() - 2 * m, height() - 2 * m));
}

}  // namespace qv
