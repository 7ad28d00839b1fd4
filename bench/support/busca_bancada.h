#pragma once
// The lost-session program of the benchmarks: the session
// goes off-line and no feeder is closed; and the fetches' services with the
// machine's clock.
#include "data/pega_url.h"
#include "relogio_bancada.h"

namespace qv::bancada {

class BuscaMinima : public ProgramaDaBusca {
 public:
  void ConectarJanela1() override { PassaParaOffline(); }
  void FechaFeeder() override {}
};

inline ServicosBusca BuscaDaMaquina() {
  static BuscaMinima programa;
  return {programa, RelogioDaMaquina()};
}

}  // namespace qv::bancada
