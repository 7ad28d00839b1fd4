#pragma once
// The market windows as the chart windows open them, registered as the
// commands of chart/janela/ids_comandos_janela.h: the announcement popup
// (frmMsg), the news bar (chart window 1's own), the news window, the
// symbol finder, the last-quotes table and the index panel.
#include "platform/registro.h"

namespace qv {

void RegistraAberturasMercado(Registro& r);

}  // namespace qv
