#pragma once
// The over-sold and over-bought line levels of the auxiliary panes as their
// studies were last read or asked (0 = no line), and the saved copy of the
// first pane's levels (SVSC2 saves them, SVSC puts them back), which the
// custom-study prompt keeps around its questions. One set per process: the
// study commands always address the process's chart window.
#include <array>

namespace qv {

struct NiveisPaineis {
  std::array<int, 3> NivelSV{}, NivelSC{};
  int NivelSalvoSV = 0, NivelSalvoSC = 0;
};

NiveisPaineis& NiveisDaJanela();

void SVSC2(NiveisPaineis& n);  // saves pane 0's levels
void SVSC(NiveisPaineis& n);   // puts pane 0's saved levels back

}  // namespace qv
