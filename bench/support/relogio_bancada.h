#pragma once
// The clock the benchmarks build their objects with: the machine's.
#include "platform/relogio.h"

namespace qv::bancada {

inline const Relogio& RelogioDaMaquina() {
  static const RelogioSistema relogio;
  return relogio;
}

}  // namespace qv::bancada
