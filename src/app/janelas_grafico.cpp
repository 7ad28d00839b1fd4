/*
 * Process-wide window flags, all false at first; callers read and change them through the returned
 * references.
 */
#include "app/janelas_grafico.h"

namespace qv {

std::array<bool, 11>& JanGrafCarregada() {
  static std::array<bool, 11> slots{};
  return slots;
}

std::array<bool, 11>& JanGrafAberta() {
  static std::array<bool, 11> slots{};
  return slots;
}

bool& Janela1JaCriada() {
  static bool criada = false;
  return criada;
}

}  // namespace qv
