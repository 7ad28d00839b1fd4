#pragma once
// Gives a hidden top-level window the picture the window system paints it
// into before it reaches the screen (its back store), at a given size, and
// touches that picture a band at a time. The window's first paint once
// shown then writes into pages the system has already given, instead of
// faulting every page of a picture the size of the window in. The window
// system keeps the picture for a later size that fits in it, unless that
// size needs less than half of it. The picture needs a native window: the
// first step makes one and the last gives it back, so that the window is
// placed and shown as one that never had it (a window's move places its
// frame only while it has none). Nothing is shown or sent to the screen.
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <cstddef>

namespace qv {

class SuperficieAquecida {
 public:
  SuperficieAquecida(QWidget& janela, QSize tamanho);
  // Cut short, it gives the native window back all the same.
  ~SuperficieAquecida();
  SuperficieAquecida(const SuperficieAquecida&) = delete;
  SuperficieAquecida& operator=(const SuperficieAquecida&) = delete;

  // The next step: the first makes the native window and its picture; each
  // later one touches the next band of at most `passo` bytes, and the last
  // gives the native window back. False once the whole picture was
  // touched, or when there is none to touch (the window gone or shown
  // meanwhile, no picture from the window system).
  bool Passo(std::size_t passo);

 private:
  bool Devolve();

  QPointer<QWidget> janela_;
  QSize tamanho_;
  int linha_ = -1;  // the first row not yet touched; -1 before the picture exists
  bool nativaFeita_ = false;  // the native window is this warm-up's, to give back
};

}  // namespace qv
