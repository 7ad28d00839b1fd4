#pragma once
// The lost-session program of a test that does not watch it: the session
// goes off-line, no feeder is closed and its boxes are answered by a script
// of its own; and the fetches' services with the machine's clock.
#include <string>
#include <vector>

#include "data/pega_url.h"
#include "platform/dialogos_roteiro.h"
#include "relogio_teste.h"

namespace qv::teste {

class BuscaMinima : public ProgramaDaBusca {
 public:
  void ConectarJanela1() override { PassaParaOffline(); }
  void FechaFeeder() override {}
  bool NovoLogin() override { return false; }
  Dialogos& Caixas() override { return caixas; }
  // The URLs handed to the request queue, in order.
  void FazFila(const std::string& url, const Relogio&) override { fila.push_back(url); }
  DialogosRoteiro caixas;
  std::vector<std::string> fila;
};

inline ServicosBusca BuscaDaMaquina() {
  static BuscaMinima programa;
  return {programa, RelogioDaMaquina()};
}

}  // namespace qv::teste
