#pragma once
// The measuring window: a hidden, black window that the chart window's
// monitor detection places on a monitor, maximises and reads back. Its image
// Img always covers the window's outer size, so the maximised size can be
// read from it (in pixels; 15 twips each).
//
// Every resize also sets MargemMoldura (common/monitores.h) from the sizing
// frame width: the left frame width of the shown window when the window
// system has decorated it, else the platform's SM_CXFRAME (4 pixels on the
// Qt screens).
#include <QWidget>

class QLabel;

namespace qv {

class frmTeste : public QWidget {
  Q_OBJECT

 public:
  explicit frmTeste(QWidget* parent = nullptr);

  QLabel* Img;

  void Form_Resize();

 protected:
  void resizeEvent(QResizeEvent* evento) override;
};

}  // namespace qv
