#pragma once
// A chart window of a registry's table as a test reaches it: the window
// itself, beyond its commands.
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/graficos_do_processo.h"
#include "platform/registro.h"

namespace qv::teste {

// The window of slot `slot` of `servicos`'s table; null while it is not
// created.
inline frmGraphic1* JanelaDoRegistro(const Registro& servicos, int slot) {
  return dynamic_cast<frmGraphic1*>(servicos.Servico<GraficosDoProcesso>().Janela(slot));
}

}  // namespace qv::teste
