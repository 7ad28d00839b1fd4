#pragma once
// The menus' commands as a test without the program's root needs them:
// connected over a registry of the least services while the object lives,
// disconnected when it goes.
#include "common/grafico_consultado_falso.h"
#include "menus/liga_menus.h"
#include "platform/registro.h"

namespace qv::teste {

class ComandosLigados {
 public:
  ComandosLigados() {
    servicos_.Registra<GraficoConsultado>(janela1_);
    LigaComandosMenus(servicos_);
  }
  ~ComandosLigados() { DesligaComandosMenus(); }
  ComandosLigados(const ComandosLigados&) = delete;
  ComandosLigados& operator=(const ComandosLigados&) = delete;

 private:
  GraficoConsultadoFalso janela1_;
  Registro servicos_;
};

}  // namespace qv::teste
