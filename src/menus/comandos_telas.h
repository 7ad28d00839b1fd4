#pragma once
// The multi-chart screens of the File menu: the monitor items built from the
// detected monitors and their four tiling commands.
#include <string>

namespace qv {

class Registro;
class SistemaMonitores;

// Captions and items after a detection of `monitores` monitors (at least 1).
void MontaMenuMonitores(int monitores);

// Detects the monitors `sistema` shows, rebuilds the monitor items and gives
// their number. The menu commands measure the monitors chart window 1 was
// given.
int DetectaMonitores(const SistemaMonitores& sistema);

// The tiling commands open over chart window 1 of the registry's windows.
void LigaComandosTelas(const Registro& servicos);

}  // namespace qv
