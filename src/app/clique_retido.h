#pragma once
// The first click given to a window while it is greyed (busy), held and
// given to the same control once the window takes clicks again: a user who
// clicks as soon as the window shows is not ignored. Later clicks of the
// busy time are dropped, as a greyed window drops them.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace qv {

class CliqueRetido : public QObject {
 public:
  // Watches the clicks on `janela` and its controls from now on.
  explicit CliqueRetido(QWidget& janela);
  ~CliqueRetido() override;
  CliqueRetido(const CliqueRetido&) = delete;
  CliqueRetido& operator=(const CliqueRetido&) = delete;

  // The window takes clicks again: the click held, if any, is given to its
  // control now (once the event loop is back), and the watch ends.
  void Solta();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPointer<QWidget> janela_;
  QPointer<QWidget> alvo_;  // the control pressed; null before the first press
  QPoint ponto_;            // where, in the control's own coordinates
  bool completo_ = false;   // the press was followed by its release
  bool solto_ = false;
};

}  // namespace qv
