#pragma once
// The composition root of the chart program borvel: one registry that each
// folder's Liga function fills in subsystem order, checked for every
// requirement before anything else runs. `main` builds it, and so does the
// wiring test.
#include "platform/registro.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

class AmbienteEntrada;
class JanelasDoPrograma;


class RaizBorvel {
 public:
  RaizBorvel();
  ~RaizBorvel();
  RaizBorvel(const RaizBorvel&) = delete;
  RaizBorvel& operator=(const RaizBorvel&) = delete;

  // Every requirement left unmet, naming who needs it (empty once the root
  // is complete).
  std::vector<std::string> ServicosAusentes() const { return registro_.Ausentes(); }

  // What the entry routine asks of the process around it.
  AmbienteEntrada& Entrada();
  JanelasDoPrograma& Janelas();

  Registro& Servicos() { return registro_; }

 private:
  Registro registro_;
};

// The program's folders registered into `r` in subsystem order.
void LigaBorvel(Registro& r);

// The start-up check: throws ServicoAusente naming every requirement of `r`
// left unmet.
void VerificaServicos(const Registro& r);

// Builds and wires the root; throws ServicoAusente naming every unmet
// requirement. Needs the QApplication.
std::unique_ptr<RaizBorvel> MontaRaizBorvel();

}  // namespace qv
