#pragma once
// The launcher's Timer1 for the connectivity self-test: one step of
// TesteConectividade per second until the test ends or is stopped.
#include <QTimer>

#include "app/teste_conectividade.h"

namespace qv {

class TimerTesteConectividade {
 public:
  TimerTesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca, int intervaloMs = 1000);

  void FazTeste();  // starts or restarts the test and the timer
  void Para();      // an on-line start: the timer stops, the text stays
  bool Rodando() const { return teste_.Rodando(); }
  TesteConectividade& Teste() { return teste_; }
  QTimer& Timer1() { return timer_; }

 private:
  TesteConectividade teste_;
  QTimer timer_;
};

}  // namespace qv
