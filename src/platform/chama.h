#pragma once
// Calls a callback that may be unset (an empty std::function, a null
// pointer): an unset one does nothing.
#include <utility>

namespace qv {

template <typename F, typename... A>
void Chama(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

// The same for a step that must not end its caller when it fails (a paint
// goes on past a study that throws): whatever the callback throws is dropped.
template <typename F, typename... A>
void ChamaProtegido(const F& f, A&&... a) {
  if (!f) return;
  try {
    f(std::forward<A>(a)...);
  } catch (...) {
  }
}

}  // namespace qv
