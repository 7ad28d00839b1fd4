/*
 * Waits by running a local event loop that a single-shot timer quits, so slots may run before the
 * call returns; zero or less returns at once.
 */
#include "data/espera_local.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <thread>

namespace qv {

void EsperaComEventos(int milissegundos) {
  if (milissegundos <= 0) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (app && app->thread() == QThread::currentThread()) {
    QEventLoop laco;
    QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
    laco.exec();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
}

}  // namespace qv
