#pragma once
// What a custom study draws as lines: the segments of its four lines (straight
// or as steps), in an auxiliary pane its zero line, strategy marker and
// over-bought / over-sold level lines. The segment routines know nothing of
// the pane's scale, so the price pane draws its segments with them too.
#include "customstudy/runner/execucao_estudo.h"
#include "platform/canvas.h"

#include <functional>

namespace qv {

struct ContextoPintura;
class QuadroOscilador;

// The pen of a study line: its colour, draw style and width (a width below
// 1 is refused by the canvas and the pen keeps its width).
void DefineCanetaLinha(Canvas& tela, const AparenciaLinha& aparencia);

// One bar's piece of a line, from (x0, y0) at the earlier bar to the bar's
// own (x1, y1), in the pen as it stands. Straight: one line. As steps: a
// riser at x0 from y0 to y1, then a run at y1 from x0 to x1, so the value
// changes at the earlier bar and holds until the bar's own position.
void SegmentoEstudo(Canvas& tela, double x0, double y0, double x1, double y1, bool escada);

// The value an auxiliary pane places for element b of a line: an empty
// element (or one past the series) stands at 0; a text that reads as no
// number cannot be placed.
bool ValorDesenhavel(const SerieEstudo& serie, int b, double& valor);

// The signal step of one bar (the rules, or the crossing mode), run before
// anything of the bar is drawn; empty: no signals.
using PassoSinalBarra = std::function<void(int barra)>;

// The drawing steps of an auxiliary pane, over the pane's frame `q` (its
// canvas, or one that draws nothing, and its published scale).
// The zero line at LZEstudo when that reads as a number, in the ink colour.
void LinhaZeroEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e);
// The narrow hatched bar in the left margin while a strategy is applied and
// the pane takes part in its buys or sells.
void MarcaEstrategiaEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e);
// The pass over bars `primeira` to Cf: the signal step, then the bar's
// segments of every coloured line (visible bars only, from the second bar
// on), and at Cf the read-outs, which move TitX on.
void PassaBarrasEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e, int primeira, double& TitX,
                       const PassoSinalBarra& sinal);
// The pen back to the ink, solid and 1 wide, then the over-sold (green) and
// over-bought (red) lines when either level is set.
void LinhasNivelEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e);

}  // namespace qv
