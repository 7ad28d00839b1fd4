#pragma once
// The Draw menu a3 ("&Desenhar") and its Fibonacci sub-menu as the menus,
// the keys and the toolbar run them: the drawing tools, the line options,
// the object editor and the delete commands, acting on chart window 1 of
// the process, with the two Maintenance switches of the drawings ("Mostrar
// valores do &Fibonacci", "P&rolongar Linhas Infinitas - Ativo somente para
// a direita"); the items then show the program's marks.
#include "platform/registro.h"

#include <string_view>

namespace qv {

class ItensMenu;
struct MarcasDesenho;

// What the menu container runs by these ids through the commands it was
// connected to: when it is built, the stored drawing options into the
// program's marks and this process's window tools; when the Draw menu or
// its Fibonacci sub-menu opens, their check marks.
inline constexpr std::string_view kComandoLeOpcoesDesenho = "LeOpcoesDesenho";
inline constexpr std::string_view kComandoMostraMarcasDesenhar = "MostraMarcasDesenhar";

void RegistraComandosDesenhar(Registro& r);

// The Draw menu's check marks from `marcas` and this process's window tools
// as they are now: the mouse tools, Esc and the chart's own pop-up change
// them too.
void MostraMarcasDesenhar(ItensMenu& itens, const MarcasDesenho& marcas);

}  // namespace qv
