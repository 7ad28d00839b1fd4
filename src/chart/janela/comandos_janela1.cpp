#include "chart/janela/comandos_janela1.h"

#include "chart/janela/frm_graphic1.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/mosaico_janelas.h"
#include "platform/comando_registrado.h"
#include "platform/itens_menu.h"

#include <string>

namespace qv {

namespace {

ComandosGrafico& Janela1(const Registro& r) { return *r.Servico<GraficosDoProcesso>().Janela(1); }

}  // namespace

void RegistraComandosJanela1(Registro& r) {
  // Forwarded items: chart window 1's handler of the same name.
  RegistraComando(r, "mnuConfigJan_Click", [&r](int Index) { Janela1(r).mnuConfigJan_Click(Index); });
  RegistraComando(r, "mnuRemoverLG_Click", [&r](int) { Janela1(r).mnuRemoverLG_Click(); });
  RegistraComando(r, "mnuBarra1_Click", [&r](int) { Janela1(r).mnuBarra1_Click(); });
  RegistraComando(r, "mnuBarra2_Click", [&r](int) { Janela1(r).mnuBarra2_Click(); });
  // The extended-desktop items name their monitor in their caption.
  RegistraComando(r, "mnuGrafEstend_Click", [&r](int Index) {
    const std::string legenda = r.Servico<ItensMenu>().Legenda("mnuGrafEstend", Index);
    Janela1(r).mnuGrafEstend_Click(Index, legenda);
    // The items name what the monitors just measured allow.
    if (legenda == kLegendaDetectar) ExecutaComando(r, kComandoDetectaMonitores);
  });
  // The window icon's menu translates into the header buttons.
  RegistraComando(r, "mnuIco", [&r](int Index) {
    switch (Index) {
      case 0: Janela1(r).fm_Click(10); break;  // maximise, or restore when maximised
      case 1: Janela1(r).fm_Click(9); break;   // minimise
      case 3: Janela1(r).fm_Click(11); break;  // close the window
      default: break;
    }
  });
}

}  // namespace qv
