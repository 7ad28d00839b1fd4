#include "chart/janela/executor_acoes_qt.h"

#include <QMetaObject>
#include <QTimer>

namespace qv {

ExecutorAcoes::ExecutorAcoes(ServicoAcoes& acoes, const Relogio& relogio, QObject* pai)
    : QObject(pai), acoes_(acoes), relogio_(relogio) {
  TimerAcoes = new QTimer(this);
  TimerAcoes->setInterval(50);
  connect(TimerAcoes, &QTimer::timeout, this, [this] { Tique(); });
  acoes_.DefineAviso(this);
  if (acoes_.Pendentes() > 0) TimerAcoes->start();
}

ExecutorAcoes::~ExecutorAcoes() { acoes_.DefineAviso(nullptr); }

void ExecutorAcoes::AcoesPendentes() {
  // Queued: an action may be queued from inside a paint or from inside
  // another action; it runs once control is back in the event loop.
  QMetaObject::invokeMethod(
      this, [this] {
        if (!TimerAcoes->isActive()) TimerAcoes->start();
      },
      Qt::QueuedConnection);
}

void ExecutorAcoes::Tique() {
  acoes_.Executa(relogio_);
  if (acoes_.Pendentes() == 0) TimerAcoes->stop();
}

}  // namespace qv
