#pragma once
// The newest-bar signal actions of the paint (ExecutaSinaisNovaBarra,
// declared with the paint's steps): with a strategy applied and the new-bar
// alarm rule open, the buy or else the sell signal that the registration
// listed for the bar before the newest one is broadcast to the signal-rental
// service, sent as a robot order, recorded for the staff accounts and
// sounded, then mailed; each action once per signal bar. The actions go
// through the window's action service and run after the paint; a paint with
// enviaAcoes off (list searches, optimisations) acts on nothing.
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

// The signal variant of the staff records from the caption of auxiliary
// pane 0's name label: "::Varelux " removed, then every "m", then the outer
// blanks.
std::string VarianteSinal(std::string legendaPainel0);

}  // namespace qv
