#pragma once
// The pieces of the local wait that other waits of the platform layer build
// on (a fetch that waits for its worker thread).
#include <QEventLoop>

namespace qv {

// True when the calling thread may run a local loop now: it is the
// application's thread and no local wait already runs on it.
bool PodeEsperarComEventos();

// Runs the loop until it is told to quit, marked as a local wait.
void RodaLacoLocal(QEventLoop& laco);

}  // namespace qv
