#pragma once
// A command a folder registers under an id, from its Liga<Pasta>, for the
// menus, the toolbar and the keys to run. The menu container keeps its
// items (captions, order, names) and their dispatch: an item runs the
// command registered under its name, a forwarded item the one under its
// target's name, and a handler of the container runs a feature of a folder
// above it by the id the container names for it. An id nobody registered
// is a feature that is not there yet, and the container says so.
//
//   RegistraComando(r, "mnuMeuItem", [](int Index) { ... });
#include "platform/registro.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

class ComandoRegistrado {
 public:
  virtual ~ComandoRegistrado() = default;
  virtual const std::string& Id() const = 0;
  // Index: the chosen item's index (-1 outside an array); texto: what the
  // caller hands beside it (empty from a menu item).
  virtual void Executa(int Index, std::string_view texto) = 0;
};

void RegistraComando(Registro& r, std::string id, std::function<void(int Index)> acao);
void RegistraComandoComTexto(Registro& r, std::string id, std::function<void(int Index, std::string_view texto)> acao);

// The command registered under `id`, or null.
ComandoRegistrado* ComandoDe(const Registro& r, std::string_view id);

// Runs the command registered under `id`; false when none is (the folder
// that brings it is not part of this program).
bool ExecutaComando(const Registro& r, std::string_view id, int Index = -1, std::string_view texto = {});

}  // namespace qv
