#pragma once
// The hidden communications window `w` of the process: the sender of the
// program's window messages, the owner of what the shell opens, and the
// home of the request queue's pump (one queued URL per second).
// A reference loads it, hidden.
#include <QWidget>

#include <string>

class QLineEdit;
class QTimer;

namespace qv {

class frmW : public QWidget {
  Q_OBJECT

 public:
  explicit frmW(QWidget* pai = nullptr);

  QLineEdit* txtZip = nullptr;
  QTimer* TimerFila = nullptr;
  // The window-set offer on chart window 1: 5000 ms, off until chart
  // window 1 of window process 1 has loaded. Its property "Tag" is empty
  // until its first tick, "1" afterwards.
  QTimer* TimerAbre = nullptr;
};

frmW& w();

}  // namespace qv
