#pragma once
// The numbers a custom study shows besides its lines: the read-outs of the
// last visible bar on the pane's title band, the value scale at the pane's
// right edge, and the two spreadsheet-link cells of its pane (row pane + 16:
// 16 to 18 the auxiliary panes, 19 the price pane).
#include "customstudy/runner/execucao_estudo.h"

#include <array>
#include <string>

namespace qv {

struct ContextoPintura;
class QuadroOscilador;

// "  L<k>= <value>  " for every coloured line at bar Cf, each in its line's
// colour, in a row from TitX, which each read-out moves on by 1.02 x its
// width. An empty element reads 0,00; a text that is no number is skipped.
void LeiturasEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e, double& TitX);

// The ticks and labels at the right edge: the over-bought level, the zero
// line (blue) and the over-sold level when a level is set; otherwise the
// lower bound, the two thirds between and the upper bound.
void EscalaValoresEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e);

// The title cell: the study's name, a blank and the variables above 0 in
// parentheses, "Meu Estudo (14, 2,5)"; "Meu Estudo " when none is above 0.
std::string CelulaTituloEstudo(const std::string& Estudo, const std::array<double, 4>& fVar);
// The value cell: the lines that hold something at the newest bar n,
// "L1: 45,2 - L2: 50,1 - L3: 30".
std::string CelulaValorEstudo(const ExecucaoEstudoPers& e);

// The run's last step on either pane: the two cells of its pane for the
// legend pass, which sends them while the spreadsheet link is on.
void EnviaPlanilhaEstPers(ContextoPintura& c, const ExecucaoEstudoPers& e);

}  // namespace qv
