#pragma once
// The opening placeholder: shown by a chart window in the rectangle a new
// chart window (a process of its own) will occupy. It zooms up to that
// rectangle, then shows the percentage the new process publishes in the
// settings store ("Quorvex", "TelaAbrePerc", <key>) and closes when the new
// process deletes ("Quorvex", "TelaAbre", <key>), or after 40 seconds.
//
// The opener writes both settings, sets Tag to the key and the rectangle with
// Move, shows the window and starts the new process. The window deletes
// itself when it closes: an opener that keeps one per slot holds it in a
// QPointer and calls Descarrega before reusing the slot.
//
// The timer handlers are public so tests run them without waiting.
#include <QWidget>
#include <string>

class QLabel;
class QTimer;

namespace qv {

class frmTela1 : public QWidget {
  Q_OBJECT

 public:
  explicit frmTela1(QWidget* parent = nullptr);

  // The opening key; empty: no key, only the time limit closes the window.
  const std::string& Tag() const { return tag_; }
  void DefineTag(std::string tag) { tag_ = std::move(tag); }

  // Outer rectangle in twips (the window has no frame).
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void Move(double left, double top, double width, double height);

  QLabel* lblTXT;
  QTimer* TimerAni;  // the zoom; its state in TagTimerAni: "", "G", "H"
  QTimer* Timer1;    // progress and end check
  QTimer* Timer2;    // time limit
  const std::string& TagTimerAni() const { return tagTimerAni_; }

  void Form_Activate();
  void Form_Resize();
  void TimerAni_Timer();
  void Timer1_Timer();
  void Timer2_Timer();

  // Unload: stops the timers and closes; the window is deleted afterwards.
  void Descarrega();

 protected:
  bool event(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  std::string tag_;
  std::string tagTimerAni_;
  double L_ = 0, T_ = 0, H_ = 0, W_ = 0;  // the opener's rectangle, twips
  bool ativada_ = false;
};

}  // namespace qv
