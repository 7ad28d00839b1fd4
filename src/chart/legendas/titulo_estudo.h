#pragma once
// Title and value legends of an auxiliary pane. Every study that paints an
// auxiliary pane starts with TituloEstudo: it wipes the pane, gives it the
// scale every oscillator painter draws in, draws the right border, the zero
// line and the vertical time grid, puts the study's title into the pane's
// name label and sets TitX, where the value legends of the study's lines are
// then written along the title band by EscreveValorEstudo.
//
// Pane scale: (-1, 110) at the top left to (xMax + 100, -yMax) at the bottom
// right. x 0 to 100 spans the visible bars, y 0 to 100 the plot area, y 100
// to 110 the title band with its text line at y = 107.
#include "platform/canvas.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

// The pane's name label (and the name box it sits in, which takes its size).
struct RotuloPainel {
  std::string legenda;
  Cor corTexto = 0;
  Cor corFundo = 0xFFFFFF;
  double largura = 0;  // twips: the label's caption in the pane's plain font
  double altura = 0;
};

// What the grid painter left for the pane: the value margin and bottom
// margin in scale units, the ink colour of the scheme (non-zero: dark) and
// the number of bars shown.
struct MedidasPainel {
  double xMax = 0;
  double yMax = 0;
  Cor zqBlack = 0;
  int Dias = 0;
};

// The bars that get a vertical grid line: j x Dias / 6 for j = 1 to 5 (to
// the nearest whole bar, halves to the even one) and Dias itself. Bars may
// repeat; a line is drawn once per bar from 1 to Dias.
std::array<int, 6> BarrasGrade(int Dias);

// The Didi title rewritten from its three parameters, "Osc Didi (3, 8, 20)";
// a parameter that is not a whole number shows as 0.
std::string TituloDidi(std::string_view titulo);

// "  L<linha>= <valor>  " with the value in two decimals, decimal comma and
// "." grouping: "  L1= 1.234,50  ".
std::string TextoValorEstudo(int linha, double valor);

// Title of pane `painel` (see the top). A Didi title ("Osc Didi (...)") is
// rewritten from its parameters and leaves TitX as it was; any other title
// sets TitX just right of where the title would end in bold.
void TituloEstudo(Canvas& painel, RotuloPainel& rotulo, std::string_view titulo, const MedidasPainel& medidas,
                  double& TitX);

// Prints the legend of study line `linha` at TitX on the title band, in the
// pane's current ink (the caller sets the line's colour first), and moves
// TitX past it with a gap of 2 % of its width.
void EscreveValorEstudo(Canvas& painel, int linha, double valor, double& TitX);

}  // namespace qv
