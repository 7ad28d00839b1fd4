#pragma once
// The database program of a test that does not watch ConDB's waits: the
// waits run the events, the sixth failure ends the process, and the
// maximum-history box is unticked; the clock is the machine's and its boxes
// are answered by a script of its own.
#include <cstdlib>

#include "data/con_db.h"
#include "platform/dialogos_roteiro.h"
#include "platform/espera_local.h"
#include "relogio_teste.h"

namespace qv::teste {

class BancoMinimo : public ProgramaDoBanco {
 public:
  void Espera(int milissegundos) override { EsperaComEventos(milissegundos); }
  void EncerraPrograma() override { std::exit(EXIT_FAILURE); }
  bool MegaHistMarcado() override { return false; }
  const Relogio& RelogioDoPrograma() const override { return RelogioDaMaquina(); }
  Dialogos& Caixas() override { return caixas; }
  DialogosRoteiro caixas;
};

}  // namespace qv::teste
