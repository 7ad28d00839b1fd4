#pragma once
// shpON(0), the connection lamp of a chart window, drawn in its title strip:
// green while the live links receive data, red after a socket error or off
// the line. Whoever changes it sets the window's property "shpON0" to
// "verde" or "vermelho" (the hidden communications window, the heartbeat,
// the switch to off-line); the lamp follows the property as it changes.
// The property "feederParado" keeps it red while the feeder whose quotes
// the chart followed is gone, whatever the links receive meanwhile (they
// bring no live quotes), until the heartbeat follows a feeder again.
#include <QWidget>

#include <functional>
#include <string>

namespace qv {

class LampadaConexaoQt : public QWidget {
 public:
  // `janela`: the window whose property the lamp shows; `pai`: where it sits.
  // It shows nothing of the session until Atualiza: a lamp may be made
  // before the session is known.
  LampadaConexaoQt(QWidget* janela, QWidget* pai, int lado);

  // True when the lamp shows the connection as working.
  bool Verde() const;
  // What the lamp says, as its tip: "Conectado", "Sem conexão com o
  // servidor" or "Alimentador de cotações parado".
  std::string Motivo() const;
  // Shows the property's state, or before any the session's, again.
  void Atualiza();
  // Called after every change the lamp shows (the status line follows it).
  void AoMudar(std::function<void()> aviso) { aoMudar_ = std::move(aviso); }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* janela_;
  std::function<void()> aoMudar_;
};

}  // namespace qv
