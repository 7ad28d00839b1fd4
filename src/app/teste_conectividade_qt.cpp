#include "app/teste_conectividade_qt.h"

namespace qv {

TimerTesteConectividade::TimerTesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca,
                                                 int intervaloMs, RodaPasso rodaPasso)
    : teste_(saida, busca), rodaPasso_(std::move(rodaPasso)) {
  timer_.setInterval(intervaloMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    const std::function<void()> passo = [this] { teste_.Passo(); };
    if (rodaPasso_)
      rodaPasso_(passo);
    else
      passo();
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
