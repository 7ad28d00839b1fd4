#pragma once
// The panes' over-sold and over-bought levels are one set per process
// (NiveisDaJanela): every pane a test reads or paints writes them. A test
// holding one of these starts from the set a fresh process has and leaves
// the set it found, so the tests after it, in any order, see what they
// would see alone.
#include "studies/niveis_paineis.h"

namespace qv::teste {

class NiveisGuardados {
 public:
  NiveisGuardados() : antes_(NiveisDaJanela()) { NiveisDaJanela() = NiveisPaineis{}; }
  ~NiveisGuardados() { NiveisDaJanela() = antes_; }
  NiveisGuardados(const NiveisGuardados&) = delete;
  NiveisGuardados& operator=(const NiveisGuardados&) = delete;

 private:
  const NiveisPaineis antes_;
};

}  // namespace qv::teste
