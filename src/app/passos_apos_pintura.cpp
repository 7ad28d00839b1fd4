/*
 * Holds start-up chores in one function-local list until they are run.
 */
#include "app/passos_apos_pintura.h"

#include <utility>
#include <vector>

namespace qv {
namespace {

std::vector<std::function<void()>>& Fila() {
  static std::vector<std::function<void()>> fila;
  return fila;
}

}  // namespace

void AdiaParaAposPintura(std::function<void()> passo) { Fila().push_back(std::move(passo)); }

void FazPassosAdiados() {
  // Emptied before the loop, so a chore that queues another cannot invalidate the iteration.
  const std::vector<std::function<void()>> passos = std::exchange(Fila(), {});
  for (const auto& passo : passos)
    if (passo) passo();
}

}  // namespace qv
