#pragma once
// Labels of the manager window that act as buttons: a click (the left
// button's release over the label) runs its command, and a press and a
// release change its look.
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace qv {

// A label that answers a click as a link does.
class CliqueNoRotulo : public QObject {
 public:
  CliqueNoRotulo(QWidget* rotulo, std::function<void()> acao) : QObject(rotulo), acao_(std::move(acao)) {
    rotulo->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(o)->rect().contains(static_cast<QMouseEvent*>(ev)->position().toPoint()))
      acao_();
    return false;
  }

 private:
  std::function<void()> acao_;
};

// The press look: `aperta` when the left button goes down on the control,
// `solta` when it comes up (before the click the release makes).
class AparenciaAperto : public QObject {
 public:
  AparenciaAperto(QWidget* w, std::function<void()> aperta, std::function<void()> solta)
      : QObject(w), aperta_(std::move(aperta)), solta_(std::move(solta)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    const bool esquerdo = (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease) &&
                          static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton;
    if (esquerdo && ev->type() == QEvent::MouseButtonPress) aperta_();
    if (esquerdo && ev->type() == QEvent::MouseButtonRelease) solta_();
    return false;
  }

 private:
  std::function<void()> aperta_, solta_;
};

}  // namespace qv
