#pragma once
// The staff accounts' user codes, which the pivot levels' records and the
// newest-bar signal actions read.
#include "chart/pintura/contexto_pintura.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The staff accounts' user codes: setting Quorvex\Codigos\Equipe, codes
// separated by ";" in their fixed order ("1", the service's own account,
// when unset; the pivot level records use the first); empty codes are
// dropped, so an off-line session (empty user code) is never staff.
std::vector<std::string> CodigosEquipe(const ConfigPintura& config);
// The same list parsed from the setting's text (blanks around a code trimmed).
std::vector<std::string> ListaCodigosEquipe(std::string_view texto);

}  // namespace qv
