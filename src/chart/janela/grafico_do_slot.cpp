/*
 * Looks up slot i through JanGrafSeExiste and returns its answer unchanged.
 */
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/frm_graphic1.h"

namespace qv {

ComandosGrafico* GraficoDoSlot(int i) { return JanGrafSeExiste(i); }

}  // namespace qv
