#pragma once
// The composite-study step of the paint: the composite "Super" and futures
// signal studies chosen for the panes are drawn and their menu items checked
// and tagged; the gap circles; the combined strategy over the whole series;
// and last the new-bar alarm rule, whose answer opens the newest-bar actions
// (the step after it on the road).
#include "chart/pintura/passos_pintura.h"

namespace qv {

class Registro;

void PassoCompostos(ContextoPintura& c);

// Adds the step to the paint road of the program's chart windows.
void LigaPassoCompostos(Registro& r);

}  // namespace qv
