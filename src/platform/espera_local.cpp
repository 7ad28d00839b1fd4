#include "platform/espera_local.h"

#include "platform/espera_local_qt.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <thread>

namespace qv {
namespace {

thread_local int profundidade = 0;

}  // namespace

bool PodeEsperarComEventos() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread() && profundidade == 0;
}

void RodaLacoLocal(QEventLoop& laco) {
  ++profundidade;
  laco.exec();
  --profundidade;
}

bool EmEsperaLocal() { return profundidade > 0; }

void EsperaComEventos(int milissegundos) {
  if (milissegundos <= 0) return;
  if (!PodeEsperarComEventos()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
    return;
  }
  QEventLoop laco;
  QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
  RodaLacoLocal(laco);
}

}  // namespace qv
