#pragma once
// Small jobs on the program's windows and controls.
#include <string_view>

class QComboBox;
class QWidget;

namespace qv {

// True when a top-level window of that name exists (shown or hidden). The
// program's windows carry their class name as objectName ("frmGraphic1");
// both names are compared in lower case.
bool FormCarregado(std::string_view nome);

// Makes the drop-down list of the box at least `largura` pixels wide; true
// when the list took that width (false for no box or a negative width).
bool AjustaLarguraCombo(QComboBox* combo, int largura);

// Lays a window out at its size and puts it centred on `dono` (nothing
// moves without one). Called before the window shows, so the window system
// places it there at once.
void CentraSobre(QWidget& janela, const QWidget* dono);

}  // namespace qv
