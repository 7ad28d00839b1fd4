#pragma once
// The multi-chart screens of the File menu: the monitor items built from the
// detected monitors and their four tiling commands.
#include <string>

namespace qv {

// Captions and items after a detection of `monitores` monitors (at least 1).
void MontaMenuMonitores(int monitores);

// Detects the monitors, rebuilds the monitor items and gives their number.
int DetectaMonitores();

void LigaComandosTelas();

}  // namespace qv
