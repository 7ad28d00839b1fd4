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
class Dialogos;
class JanelasDoPrograma;


class RaizBorvel {
 public:
  // `caixas`: the dialogs the program shows its boxes in instead of the
  // platform's Qt ones (the wiring tests' scripted dialogs; not owned).
  explicit RaizBorvel(Dialogos* caixas = nullptr);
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

// The program's folders registered into `r` in subsystem order; `caixas`,
// when given, stand in for the platform's dialogs.
void LigaBorvel(Registro& r, Dialogos* caixas = nullptr);

// The start-up check: throws ServicoAusente naming every requirement of `r`
// left unmet.
void VerificaServicos(const Registro& r);

// Builds and wires the root; throws ServicoAusente naming every unmet
// requirement. Needs the QApplication.
std::unique_ptr<RaizBorvel> MontaRaizBorvel(Dialogos* caixas = nullptr);

}  // namespace qv
