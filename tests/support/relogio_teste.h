#pragma once
// The clock a test hands to what it builds when the test does not set the
// time itself: the machine's, as the program's own.
#include "platform/relogio.h"

namespace qv::teste {

inline const Relogio& RelogioDaMaquina() {
  static const RelogioSistema relogio;
  return relogio;
}

}  // namespace qv::teste
