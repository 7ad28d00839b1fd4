#pragma once
// The ticker tape's local source: the newest two daily closes of each
// member, read from the member's own database (the main one for IBOV).
#include <string_view>
#include <vector>

#include "feeds/fita_cotacoes.h"

namespace qv {

class ProgramaDoBanco;

// One entry per member, in list order ("SYM@SYM@..."); a member without rows
// has no closes. Prices in hundredths, unscrambled.
std::vector<FechamentosFita> FechamentosDosMembros(ProgramaDoBanco& banco, std::string_view membros);

}  // namespace qv
