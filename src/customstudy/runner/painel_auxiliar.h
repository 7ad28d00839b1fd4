#pragma once
// A custom study painted in one of the auxiliary panes P2(0) to P2(2): its
// title, the pane's scale from the extremes of the study's lines, the zero
// line, the strategy marker, the pass over the bars (signals and segments),
// the read-outs, the level lines and value scale, and the spreadsheet cells.
//
// The pane's scale is published in JanelaPintura::escalaP2[Index] (bounds,
// factor and the study's variables), so the pane's crosshair read-out and
// its drawn objects turn positions into values with the bounds painted.
// A pane without a surface (a strategy run) is painted over a canvas that
// draws nothing, so its signals do not depend on pixels.
#include "customstudy/runner/execucao_estudo.h"
#include "customstudy/runner/linhas_estudo.h"

#include <array>
#include <string>

namespace qv {

struct ContextoPintura;

// The pane's title: "::", the study's name and the variables that are not 0
// in parentheses, "::Meu Estudo (14, 2,5)"; no parentheses when all are 0.
std::string TituloEstudoPers(const std::string& Estudo, const std::array<double, 4>& fVar);

// The pane's bounds widened by 3.5 % of their range each way (two decimals;
// a lower bound that lands exactly on 0 goes to -m), and the factor that
// maps them to y 0..100. `prepara`: the range is positive and the pane is
// wiped and titled; otherwise the factor is 100 and the pane keeps what it
// shows.
struct FaixaEstudoPers {
  double MaxPainel = 0, MinPainel = 0;
  double Fator = 100;
  bool prepara = false;
};
FaixaEstudoPers AlargaFaixaEstudo(double MaxPainel, double MinPainel);

// The auxiliary-pane branch of a run (e.Index 0 to 2; any other pane paints
// nothing). MaxPainel / MinPainel: the extremes of the visible lines, widened
// in place. TitX: the window's read-out position, set by the title and moved
// on by the read-outs (a pane that keeps its picture starts from the value
// the window holds). `sinal`: the signal step of each bar. Ends with the
// pane's spreadsheet cells (EnviaPlanilhaEstPers: a caller need not send
// them again); clears the pane's pending-evaluation mark.
void PintaEstudoPainelAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, double& MaxPainel, double& MinPainel,
                               double& TitX, const PassoSinalBarra& sinal = {});

}  // namespace qv
