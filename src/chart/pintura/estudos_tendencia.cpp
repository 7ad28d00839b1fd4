#include "chart/pintura/estudos_tendencia.h"

#include "chart/pintura/contexto_pintura.h"

#include <stdexcept>

namespace qv {

EstadoEstudosTendencia& EstudosTendencia(ContextoPintura& c) {
  // What builds the window hands it its state; a paint without it is a
  // fault of that wiring.
  if (!c.j.estudosTendencia) throw std::logic_error("Pintura sem os estudos de tendência da janela");
  return *c.j.estudosTendencia;
}

}  // namespace qv
