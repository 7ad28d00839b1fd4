#pragma once
// The launcher's Timer1 for the connectivity self-test: one step of
// TesteConectividade per second until the test ends or is stopped.
#include <QTimer>

#include <functional>

#include "app/teste_conectividade.h"

namespace qv {

class TimerTesteConectividade {
 public:
  // How a tick's step runs: the owner's wait for the service, which may skip
  // it (the owner is busy) or hold the user's choices while it waits. By
  // default the step runs as it is.
  using RodaPasso = std::function<void(const std::function<void()>& passo)>;

  TimerTesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca, int intervaloMs = 1000,
                          RodaPasso rodaPasso = {});

  void FazTeste();  // starts or restarts the test and the timer
  void Para();      // an on-line start: the timer stops, the text stays
  bool Rodando() const { return teste_.Rodando(); }
  TesteConectividade& Teste() { return teste_; }
  QTimer& Timer1() { return timer_; }

 private:
  TesteConectividade teste_;
  RodaPasso rodaPasso_;
  QTimer timer_;
};

}  // namespace qv
