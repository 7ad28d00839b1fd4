#pragma once
// The File menu's "Índice do Ticker de Cotações": the ticker tape's
// personal symbol lists and indices (mnuI), and the choice of one.
namespace qv {

class Registro;

// Rebuilds mnuI from the list files and borvel.ind; the stored choice
// carries the check mark.
void MontaMenuListas();

// Chart window 1's mnuI_Click, which the container's items forward to;
// the window is the one of the registry's chart windows.
void LigaComandosListas(const Registro& servicos);

}  // namespace qv
