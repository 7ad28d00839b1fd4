#pragma once
// A chart window as the start builds it, for the tests of what its start
// leaves for later: the demo index's daily bars in the program folder, the
// minimal services, the window built and loaded but not yet shown.
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "platform/dialogos_roteiro.h"

#include <memory>
#include <optional>

namespace qv::teste {

struct PartidaDeJanela {
  PartidaDeJanela() {
    SessaoAtual().ModoTeste = "Teste";
    amb.GravaDias("IBOV", GeraHistorico(7, 400));
    servicos.emplace(dialogos);
    janela = std::make_unique<frmGraphic1>(5, servicos->Completo());
  }

  AmbienteCarga amb;
  DialogosRoteiro dialogos;
  std::optional<ServicosMinimos> servicos;
  std::unique_ptr<frmGraphic1> janela;
};

}  // namespace qv::teste
