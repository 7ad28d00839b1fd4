#include "robos/fluxo_sinais_vx.h"

#include "platform/relogio.h"

namespace qv {

double CarimboSerieVX(const DataHora&) { return 0; }
void FazVX(std::string_view, const DataHora&, FluxoSinaisVX&) {}

}  // namespace qv
