#pragma once
// The look of every Fibonacci line the chart draws: colour, line style,
// width and level, one set for the white background ("-0" sections) and one
// for the black ("-1"). PadraoFibos writes the whole default table when it
// is missing and leaves the user's own choices alone otherwise.
#include <span>
#include <string_view>

namespace qv {

struct LinhaFibo {
  std::string_view nome;       // key in every section (the colours dialog lists the same names)
  std::string_view corBranco;  // palette colour name on the white background
  std::string_view corPreto;   // on the black background
  int estilo;                  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  int espessura;               // pixels
  int percentual;              // thousandths of the measured range
};

// The 16 lines in the order they are written and listed.
std::span<const LinhaFibo> TabelaPadraoFibos();

// The table is there when the white set's colour of the 0 % and 100 % lines
// holds any text ("INV" included); otherwise all 128 values are written.
void PadraoFibos();

}  // namespace qv
