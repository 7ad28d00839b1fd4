#pragma once
// The Draw menu a3 ("&Desenhar") of the menu container and its Fibonacci
// submenu: the drawing tools, the line options, the object editor and the
// delete commands, acting on chart window 1 of the process; with the two
// Maintenance switches of the drawings ("Mostrar valores do &Fibonacci",
// "P&rolongar Linhas Infinitas - Ativo somente para a direita").
#include "drawing/servico_menu_desenhar.h"

namespace qv {

// Connects the Draw and Fibonacci items and reads the stored options into
// their marks.
void LigaComandosDesenhar();

// The chart's right-button pop-up: this Draw menu with its buy and sell
// items set for the pressed price.
class MenuDesenharDoGrafico : public ServicoMenuDesenhar {
 public:
  void MostraMenuDesenhar(const MenuOrdem& m) override;
};

}  // namespace qv
