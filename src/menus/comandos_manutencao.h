#pragma once
// The maintenance menu's option switches and commands: the options of its
// "&Gráficos" and "Cores de F&undo" sub-menus and of its own items, the last
// group (proxy, monitors, the agent, the studies menu), the account data and
// the restoring of the initial settings.
#include <string_view>

namespace qv {

class GraficosDoProcesso;
class Registro;

// The commands take the services and chart windows of `servicos`.
void LigaComandosManutencao(const Registro& servicos);

// One click of a switch of the option table (menus/opcoes_menu.h): stores
// its new text, moves its check mark, and gives the new mark.
bool TrocaOpcaoDoItem(std::string_view item, int indice = -1);

// Public commands other parts run (printing switches the black background
// off and on again; the keys Shift+F1 and F5).
void mnuFundoPreto_Click(const GraficosDoProcesso& graficos);
void mnuManuOutros_Click(int Index, const Registro& servicos);
void mnuMeusDados_Click(const Registro& servicos);

}  // namespace qv
