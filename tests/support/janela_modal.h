#pragma once
// Window tests that drive a modal window: the next modal window the code
// under test opens is handed to a step run inside its own event loop, and
// keys go where the window system sends them, to the focused widget.
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace qv::teste {

// Runs `passo` on the next modal window, once it is active. A window the
// step leaves open is closed after it, so a failed step never hangs a test.
// The timer that waits for the window is given back: deleting it stops the
// wait when no window came.
QTimer* NaJanelaModal(std::function<void(QWidget&)> passo);

// A press and release of `tecla` (with its text) on the focused widget.
void TeclaNoFoco(int tecla, const QString& texto = {});

// Each character typed on the focused widget; "\r" as Return.
void DigitaNoFoco(const QString& texto);

}  // namespace qv::teste
