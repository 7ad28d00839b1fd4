#pragma once
// The Draw menu a3 ("&Desenhar") of the menu container and its Fibonacci
// submenu, whose commands are the drawing folder's
// (drawing/comandos_menu_desenhar.h): their marks, and the menu as the
// chart's right-button pop-up.
#include "drawing/servico_menu_desenhar.h"
#include "platform/registro.h"

namespace qv {

// Reads the stored options into the items' marks, which follow the
// process's marks whenever the menus open; once, when the container is built.
void PreparaMenuDesenhar();

// The chart's right-button pop-up: this Draw menu with its buy and sell
// items set for the pressed price, as the manual order panel of the
// program (`servicos`, painel_ordens_menus.h) shows now.
class MenuDesenharDoGrafico : public ServicoMenuDesenhar {
 public:
  explicit MenuDesenharDoGrafico(const Registro& servicos) : servicos_(servicos) {}
  void MostraMenuDesenhar(const MenuOrdem& m) override;

 private:
  const Registro& servicos_;
};

}  // namespace qv
