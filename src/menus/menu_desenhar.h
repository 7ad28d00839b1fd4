#pragma once
// The Draw menu a3 ("&Desenhar") of the menu container and its Fibonacci
// submenu: the drawing tools, the line options, the object editor and the
// delete commands, acting on chart window 1 of the process; with the two
// Maintenance switches of the drawings ("Mostrar valores do &Fibonacci",
// "P&rolongar Linhas Infinitas - Ativo somente para a direita").
#include "drawing/servico_menu_desenhar.h"
#include "platform/registro.h"

namespace qv {

// Connects the Draw and Fibonacci items.
class JanelasEstilos;
// `estilos`: the line-style dialogs (the Fibonacci sub-menu's last item).
// `servicos`: where the market windows' command is found (null: none).
void LigaComandosDesenhar(JanelasEstilos* estilos, const Registro* servicos = nullptr);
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
