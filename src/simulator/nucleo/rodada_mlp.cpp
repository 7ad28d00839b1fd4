#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

ResultadoRodadaMLP RodaMLP(EstadoMLP&, OpcoesMLP&) { return {}; }
ReSimulacaoMLP ReSimulaOperacaoMLP(double, double, const BarraMLP*, size_t, const StopsMLP&) { return {}; }

}  // namespace qv
