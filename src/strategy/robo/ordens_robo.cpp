/*
 * Keeps one order slot per bar in a vector indexed by bar number: reads outside it get a shared
 * empty slot, while writes make it grow.
 */
#include "strategy/robo/ordens_robo.h"

namespace qv {

namespace {

const OrdemBarra& Vazia() {
  static const OrdemBarra vazia;
  return vazia;
}

}  // namespace

const OrdemBarra& OrdemRoboBarra::Le(int barra) const {
  if (barra < 1 || static_cast<size_t>(barra) >= ordens_.size()) return Vazia();
  return ordens_[static_cast<size_t>(barra)];
}

OrdemBarra* OrdemRoboBarra::Altera(int barra) {
  if (barra < 1) return nullptr;
  // Bar 5 on an empty record creates slots 0 to 5, slot 0 staying unused. Growth can move the
  // slots, so earlier pointers and references must not be kept across this call.
  if (static_cast<size_t>(barra) >= ordens_.size()) ordens_.resize(static_cast<size_t>(barra) + 1);
  return &ordens_[static_cast<size_t>(barra)];
}

OrdemRoboBarra& OrdensRoboDaJanela(EstadosDasPartes& partes) { return partes.De<OrdemRoboBarra>(); }

}  // namespace qv
