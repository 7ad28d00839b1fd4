#include "chart/janela/frm_graphic1.h"
#include "chart/janela/mosaico_janelas.h"
#include "menus/comandos_telas.h"
#include "menus/despacho_menus.h"
#include "menus/liga_menus.h"
#include "indicadores/tabela_estudos.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

void LigaComandosJanela1() {
  // The extended-desktop items name their monitor in their caption.
  LigaJanela1("mnuGrafEstend_Click", [](int Index) {
    const std::string legenda = LegendaCanonica("mnuGrafEstend", Index);
    frmGraphic1* janela1 = JanGraf(1);
    janela1->mnuGrafEstend_Click(Index, legenda);
    // The items name what the monitors just measured allow.
    if (legenda == kLegendaDetectar) DetectaMonitores(janela1->Servicos().Servico<SistemaMonitores>());
  });

  // Studies of the auxiliary panes, each named by its item's caption.
  auto estudo = [](std::string item) {
    return [item](int Index) { JanGraf(1)->CarregaEstudo(LegendaSemAcesso(LegendaCanonica(item, Index))); };
  };
  LigaMenu("mnuOsc", estudo("mnuOsc"));
  // The items outside the mnuOsc array, each once, as the table names them.
  std::vector<std::string> itens;
  for (const DescricaoEstudo& e : TabelaEstudos())
    for (std::string_view menu : e.menus)
      if (menu.find('(') == std::string_view::npos && std::find(itens.begin(), itens.end(), menu) == itens.end())
        itens.emplace_back(menu);
  for (const std::string& item : itens) LigaMenu(item, estudo(item));
}

}  // namespace qv
