#pragma once
// picCU, the drawing surface of the last-quotes window: the grid of eleven
// columns in a scale of 103 by 101 and the rows the scroll bar leaves in
// view, each with its coloured texts, variation cell and mini candle.
#include <QWidget>

namespace qv {

class frmCotUlt;

class PainelCotUlt : public QWidget {
 public:
  PainelCotUlt(frmCotUlt& janela, QWidget* pai);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  double X(double u) const { return u * width() / 103.0; }
  double Y(double v) const { return v * height() / 101.0; }
  frmCotUlt& j_;
};

}  // namespace qv
