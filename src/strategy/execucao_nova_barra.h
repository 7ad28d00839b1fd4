#pragma once
// The newest-bar signal actions of the paint (a step of the paint road):
// with a strategy applied and the new-bar alarm rule open, the buy or else
// the sell signal that the registration listed for the bar before the
// newest one is broadcast to the signal-rental service, sent as a robot
// order, recorded for the staff accounts and sounded, then mailed; each
// action once per signal bar. The actions go through the window's action
// service and run after the paint; a paint with enviaAcoes off (list
// searches, optimisations) acts on nothing.
#include "chart/pintura/passos_pintura.h"

#include <string>

namespace qv {

void ExecutaSinaisNovaBarra(ContextoPintura& c);

// The signal variant of the staff records from the caption of auxiliary
// pane 0's name label: "::Varelux " removed, then every "m", then the outer
// blanks.
std::string VarianteSinal(std::string legendaPainel0);

}  // namespace qv
