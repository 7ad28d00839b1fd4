#pragma once
// Helpers shared by the files of the paint road only.
#include <utility>

namespace qv::pintura {

// A step that fails is skipped and the paint goes on: nothing a hook or a
// step throws leaves the paint.
template <typename F>
void Protegido(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (...) {
  }
}

}  // namespace qv::pintura

