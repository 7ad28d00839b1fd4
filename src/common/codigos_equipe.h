#pragma once
// The staff accounts' user codes, which the pivot levels' records, the
// automatic figures and the newest-bar signal actions read of the session's
// user.
#include "common/chaves_config.h"
#include "platform/aplicacao.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view kChaveEquipe = "Equipe";

// The list parsed from the setting's text: codes separated by ";" in their
// fixed order, blanks around a code trimmed, empty codes dropped (so an
// off-line session, whose user code is empty, is never staff).
std::vector<std::string> ListaCodigosEquipe(std::string_view texto);
// The list from the setting's text as stored, "" when unset: then "1", the
// service's own account.
std::vector<std::string> CodigosEquipeDoAjuste(std::string texto);

// The staff accounts' user codes: setting Quorvex\Codigos\Equipe read
// through `config` (anything with Le(application, section, key)); the pivot
// level records use the first.
template <class Config>
std::vector<std::string> CodigosEquipe(const Config& config) {
  return CodigosEquipeDoAjuste(config.Le(kAplicacao, kSecaoCodigos, kChaveEquipe));
}

}  // namespace qv
