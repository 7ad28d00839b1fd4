#pragma once
// The custom-study menus of the container: "Estudos Personalizados" under
// the Studies menu, its commands (editor, description page, "Mostrar Estudos
// Personalizados") and the study items of the seven category sub-menus.
#include "customstudy/editor/biblioteca_estudos.h"

#include <string>

namespace qv {

class GraficosDoProcesso;
class Registro;
class Relogio;

// Rebuilds the category sub-menus and items from the study files and the
// ".ESP" cache; returns the custom half of the feature-search index.
std::string MontaMenuEstPers(const Relogio& relogio);

// Chart window 1's start: the process of window 1 builds the menus (the
// index is returned for the window, which is still being built); a further
// window's process offers "Mostrar Estudos Personalizados" and returns "".
std::string MenusEstPersInicio(const Relogio& relogio, int janela);

// The study search's key: builds them first when they are still only
// offered.
void MostraEstudosPersSePedido();

// Connects mnuEstPers (the study items of its sub-menus are the custom-study
// folder's commands).
void LigaComandosEstPers(const Registro& servicos);

// What a study saved or imported in the editor asks of the menus: the
// custom-study menus and their stored copies built again while chart
// window 1 is open, with the items the build shows and hides, and the open
// chart windows rescaled and redrawn.
class MenusEstPersDoPrograma final : public ServicoMenusEstPers {
 public:
  explicit MenusEstPersDoPrograma(const GraficosDoProcesso& graficos) : graficos_(graficos) {}
  void ReconstroiMenus() override;
  void RepintaGraficos() override;

 private:
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv
