#pragma once
// The chart windows' action timer: carries out the process's queued outward
// actions (sounds, e-mails, orders, web checks) from the window's event loop,
// after the paint or live update that queued them has returned. It ticks
// only while actions are pending, so an idle chart does not wake up for it.
#include <QObject>

#include "common/servico_acoes.h"
#include "platform/relogio.h"

class QTimer;

namespace qv {

class ExecutorAcoes : public QObject, public AvisoAcoes {
 public:
  // `relogio`: the clock the ticks read (the actions' delays).
  ExecutorAcoes(ServicoAcoes& acoes, const Relogio& relogio, QObject* pai = nullptr);
  ~ExecutorAcoes() override;

  void AcoesPendentes() override;
  QTimer* TimerAcoes = nullptr;  // 50 ms while actions are pending

 private:
  void Tique();
  ServicoAcoes& acoes_;
  const Relogio& relogio_;
};

}  // namespace qv
