#include "app/teste_conectividade_qt.h"

namespace qv {

TimerTesteConectividade::TimerTesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca,
                                                 int intervaloMs)
    : teste_(saida, busca) {
  timer_.setInterval(intervaloMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    teste_.Passo();
    if (!teste_.Rodando()) timer_.stop();
  });
}

void TimerTesteConectividade::FazTeste() {
  teste_.FazTeste();
  timer_.start();
}

void TimerTesteConectividade::Para() {
  timer_.stop();
  teste_.Para();
}

}  // namespace qv
