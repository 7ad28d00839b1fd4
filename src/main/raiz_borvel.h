#pragma once
// The composition root of the chart program borvel: one object that owns
// the services of every subsystem and hands each lower folder the
// interfaces of the folders above it. `main` builds it before anything
// else runs, and so does the wiring test.
#include <memory>

#include "platform/registro.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

class AmbienteEntrada;


class RaizBorvel {
 public:
  RaizBorvel();
  ~RaizBorvel();
  RaizBorvel(const RaizBorvel&) = delete;
  RaizBorvel& operator=(const RaizBorvel&) = delete;

  // The services not handed over (empty once the root is complete).
  std::vector<std::string> ServicosAusentes() const;

  // What the entry routine asks of the process around it.
  AmbienteEntrada& Entrada();

 private:
  struct Servicos;
  std::unique_ptr<Servicos> s_;
};

// Builds and wires the root; throws ServicoAusente when a required service
// is missing. Needs the QApplication.
std::unique_ptr<RaizBorvel> MontaRaizBorvel();

}  // namespace qv
