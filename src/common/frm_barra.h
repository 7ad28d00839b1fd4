#pragma once
// The taskbar proxy: each chart-window process draws its own title bar, so a
// separate small top-level window stands for its chart window in the
// taskbar. Minimising the proxy from the taskbar hides the chart window;
// restoring it shows the chart window again.
//
// The proxy is an ordinary top-level window without a frame, whose taskbar
// entry carries its title (the chart window keeps it equal to its own title).
// X11 has no windows of no size, so it is 1 x 1 pixel, fully transparent,
// and stands 1000 pixels (15000 twips) above and left of the virtual
// desktop's top-left corner: off every monitor, also when a monitor lies left
// of or above the primary.
//
// Tag: "" while the chart window is shown; "N" while the chart window's own
// minimise button is at work (the chart window sets it, minimises the proxy,
// hides itself and sets "M" 500 ms later); "M" while the chart window is
// hidden.
//
// The chart window plugs itself in through JanelaAlvo; the timer handler and
// the activation are public so tests run them without a window manager.
#include <QPointer>
#include <QWidget>
#include <string>

class QTimer;

namespace qv {

// What the proxy does to the window it stands for.
class JanelaAlvo {
 public:
  virtual ~JanelaAlvo() = default;
  virtual void Mostra() = 0;  // show, modeless
  virtual void Oculta() = 0;
  virtual void DaFoco() = 0;
};

// A Qt widget as the proxy's target; nothing happens once the widget is gone.
class JanelaAlvoQt : public JanelaAlvo {
 public:
  explicit JanelaAlvoQt(QWidget* janela) : janela_(janela) {}
  void Mostra() override;
  void Oculta() override;
  void DaFoco() override;

 private:
  QPointer<QWidget> janela_;
};

class frmBarra : public QWidget {
  Q_OBJECT

 public:
  // The target (not owned) may be given later; without one the rules change
  // only the tag.
  explicit frmBarra(JanelaAlvo* alvo = nullptr);

  void DefineAlvo(JanelaAlvo* alvo) { alvo_ = alvo; }

  const std::string& Tag() const { return tag_; }
  void DefineTag(std::string tag) { tag_ = std::move(tag); }

  QTimer* Timer1;  // 200 ms, from creation

  void Form_Activate();
  void Timer1_Timer();

 protected:
  bool event(QEvent* evento) override;

 private:
  JanelaAlvo* alvo_;
  std::string tag_;
};

}  // namespace qv
