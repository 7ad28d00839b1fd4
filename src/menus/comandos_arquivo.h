#pragma once
// The File menu's commands (mnuArquivo), chosen by the item's canonical
// caption, and the saving of the window configuration.
#include <string>

namespace qv {

class GraficosDoProcesso;
class Registro;

// `servicos`: where the items whose windows belong to later subsystems find
// the commands those registered (ids_comandos.h).
void LigaComandosArquivo(const Registro& servicos);

// Runs the command of item Index of the File menu (the chart's toolbar and
// keys call it with the index of the item they stand for), over chart
// window 1 of `servicos`'s chart windows.
void mnuArquivo_Click(const Registro& servicos, int Index);

// The window-configuration text of the open chart windows: Index 1 into a
// ".jan" file the user chooses, any other value into
// TempJanLayout\Janelas. Gives the text.
std::string SalvarConfigJan(const GraficosDoProcesso& graficos, int Index);

}  // namespace qv
