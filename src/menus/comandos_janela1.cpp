#include "chart/janela/frm_graphic1.h"
#include "chart/janela/mosaico_janelas.h"
#include "menus/comandos_telas.h"
#include "menus/despacho_menus.h"
#include "menus/liga_menus.h"

#include <string>

namespace qv {

void LigaComandosJanela1() {
  // The extended-desktop items name their monitor in their caption.
  LigaJanela1("mnuGrafEstend_Click", [](int Index) {
    const std::string legenda = LegendaCanonica("mnuGrafEstend", Index);
    frmGraphic1* janela1 = JanGraf(1);
    janela1->mnuGrafEstend_Click(Index, legenda);
    // The items name what the monitors just measured allow.
    if (legenda == kLegendaDetectar) DetectaMonitores(janela1->Servicos().monitores);
  });
}

}  // namespace qv
