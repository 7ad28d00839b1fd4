#pragma once
// frmAtuaReinicio, the restart notice shown after a new build was put in
// place: it tells the user that the program will close and must be opened
// again, and closes itself at the first tick of its timer (10 s).
#include <QDialog>

class QLabel;
class QTimer;

namespace qv {

class frmAtuaReinicio : public QDialog {
  Q_OBJECT

 public:
  // msIntervalo: how long the notice stays (tests give a short one).
  explicit frmAtuaReinicio(QWidget* dono = nullptr, int msIntervalo = 10000);

  QLabel* Label1;
  QTimer* Timer1;
  void Timer1_Timer();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
};

}  // namespace qv
