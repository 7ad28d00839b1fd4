#pragma once
// The menus' commands as a test without the program's root needs them:
// connected over the registry the test's chart window 1 was built with
// while the object lives, disconnected when it goes.
#include "menus/liga_menus.h"
#include "platform/registro.h"

namespace qv::teste {

class ComandosLigados {
 public:
  explicit ComandosLigados(const Registro& servicos) { LigaComandosMenus(servicos); }
  ~ComandosLigados() { DesligaComandosMenus(); }
  ComandosLigados(const ComandosLigados&) = delete;
  ComandosLigados& operator=(const ComandosLigados&) = delete;
};

}  // namespace qv::teste
