#pragma once
// shpON(0), the connection lamp of a chart window, drawn in its title strip:
// green while the live links receive data, red after a socket error or off
// the line. Whoever changes it sets the window's property "shpON0" to
// "verde" or "vermelho" (the hidden communications window, the heartbeat,
// the switch to off-line); the lamp follows the property as it changes.
#include <QWidget>

namespace qv {

class LampadaConexaoQt : public QWidget {
 public:
  // `janela`: the window whose property the lamp shows; `pai`: where it sits.
  // It shows nothing of the session until Atualiza: a lamp may be made
  // before the session is known.
  LampadaConexaoQt(QWidget* janela, QWidget* pai, int lado);

  // True when the lamp shows the connection as working.
  bool Verde() const;
  // Shows the property's state, or before any the session's, again.
  void Atualiza();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* janela_;
};

}  // namespace qv
