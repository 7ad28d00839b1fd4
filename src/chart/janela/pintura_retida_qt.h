#pragma once
// The pane paints a chart window asks for while it starts, before the window
// system has shown it: none of them reaches the screen. The load paints the
// hidden window, showing it lays the panes out and paints them again, the
// second stage's resize paints them once more at the same size, and the
// window manager's frame resizes the window before it first maps it. Each
// is a whole paint of the chart; only the last is ever seen.
//
// While held, a paint asked for is owed instead: one paint, made when the
// window is first exposed (just before its first frame), or at once when the
// start ends with the window hidden (it is not going to be shown, and its
// paint still registers its signals and writes what it writes), or when the
// window system has not exposed the window soon after the start. A paint
// that something needs at once (a layout opened over the chart, a picture of
// the panes) releases the hold first.
#include <QObject>

#include <functional>

class QWidget;

namespace qv {

class PinturaRetida : public QObject {
  Q_OBJECT

 public:
  // `pinta` makes the owed paint (a rescale and paint of the whole chart).
  PinturaRetida(QWidget* janela, std::function<void()> pinta);

  // True while held: the caller's paint is owed instead of made.
  bool Retem();
  // True while held, owing nothing for the asking: the window has not yet
  // made its first frame.
  bool Retida() const { return retida_; }
  // The hold ends; an owed paint is made now, once.
  void Solta();
  // The start is over: a hidden window paints now; a shown one waits for
  // its first expose, for at most kEsperaExposicaoMs.
  void FimDaPartida();

  // How long a shown window may wait for its first expose before its owed
  // paint is made anyway.
  static constexpr int kEsperaExposicaoMs = 500;

 signals:
  // The hold has ended, after the owed paint.
  void Soltou();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* janela_;
  std::function<void()> pinta_;
  bool retida_ = true;
  bool devida_ = false;
};

}  // namespace qv
