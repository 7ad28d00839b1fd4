#pragma once
// The lost-session program of a test that does not watch it: the session
// goes off-line and no feeder is closed; and the fetches' services with the
// machine's clock.
#include "data/pega_url.h"
#include "relogio_teste.h"

namespace qv::teste {

class BuscaMinima : public ProgramaDaBusca {
 public:
  void ConectarJanela1() override { PassaParaOffline(); }
  void FechaFeeder() override {}
};

inline ServicosBusca BuscaDaMaquina() {
  static BuscaMinima programa;
  return {programa, RelogioDaMaquina()};
}

}  // namespace qv::teste
