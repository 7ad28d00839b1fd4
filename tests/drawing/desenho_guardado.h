#pragma once
// Each chart window's armed tool and line options (FerramentasDaJanela)
// live as long as the process. A test holding one of these starts from what
// a fresh process has and leaves what it found, so the tests after it, in
// any order, see what they would see alone.
#include "drawing/ferramenta_ativa.h"

#include <array>

namespace qv::teste {

class DesenhoGuardado {
 public:
  DesenhoGuardado() {
    for (int n = 0; n < kJanelas; ++n) {
      ferramentas_[static_cast<size_t>(n)] = FerramentasDaJanela(n);
      FerramentasDaJanela(n) = FerramentaAtiva{};
    }
  }
  ~DesenhoGuardado() {
    for (int n = 0; n < kJanelas; ++n) FerramentasDaJanela(n) = ferramentas_[static_cast<size_t>(n)];
  }
  DesenhoGuardado(const DesenhoGuardado&) = delete;
  DesenhoGuardado& operator=(const DesenhoGuardado&) = delete;

 private:
  static constexpr int kJanelas = 11;  // the chart windows a test opens: 1 to 10 (and 0)
  std::array<FerramentaAtiva, kJanelas> ferramentas_;
};

}  // namespace qv::teste
