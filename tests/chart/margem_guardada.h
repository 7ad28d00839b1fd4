#pragma once
// The frame allowance the price pane keeps below its dates (MargemMoldura)
// is the last monitor measurement's, one per process: whatever measures the
// monitors (a window's second stage, a tiling command) writes it, and every
// paint reads it. A test holding one of these starts from the unmeasured
// value a fresh process has and leaves the value it found, so the tests
// after it, in any order, paint what they would paint alone.
#include "common/monitores.h"

namespace qv::teste {

class MargemGuardada {
 public:
  MargemGuardada() : antes_(MargemMoldura) { MargemMoldura = 0; }
  ~MargemGuardada() { MargemMoldura = antes_; }
  MargemGuardada(const MargemGuardada&) = delete;
  MargemGuardada& operator=(const MargemGuardada&) = delete;

 private:
  const double antes_;
};

}  // namespace qv::teste
