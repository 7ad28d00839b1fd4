#pragma once
// The Draw menu a3 ("&Desenhar") and its Fibonacci sub-menu as the menus,
// the keys and the toolbar run them: the drawing tools, the line options,
// the object editor and the delete commands, acting on chart window 1 of
// the process, with the two Maintenance switches of the drawings ("Mostrar
// valores do &Fibonacci", "P&rolongar Linhas Infinitas - Ativo somente para
// a direita"); the items then show the process's marks.
#include "platform/registro.h"

namespace qv {

class ItensMenu;

void RegistraComandosDesenhar(Registro& r);

// The Draw menu's check marks from the process's marks as they are now: the
// mouse tools, Esc and the chart's own pop-up change them too.
void MostraMarcasDesenhar(ItensMenu& itens);

}  // namespace qv
