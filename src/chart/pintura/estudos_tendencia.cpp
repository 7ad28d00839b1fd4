#include "chart/pintura/estudos_tendencia.h"

#include "chart/pintura/contexto_pintura.h"

namespace qv {

EstadoEstudosTendencia& EstudosTendencia(ContextoPintura& c) {
  if (c.j.estudosTendencia) return *c.j.estudosTendencia;
  static EstadoEstudosTendencia doProcesso;
  return doProcesso;
}

}  // namespace qv
