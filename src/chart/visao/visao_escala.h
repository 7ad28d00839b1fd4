#pragma once
// The rescale of a chart window (MaxMin): the price and volume scale of the
// visible bars, the user's scale steps, then the one call to the paint.
//
// The scale is computed in prices. On the log scale the paint itself turns
// Maximo, Minimo and its series copies into logarithms (and leaves the
// logarithms in Maximo and Minimo until the next rescale), so the rescale
// never takes a logarithm: the transform happens once per paint.
//
// Everything outside the view (the paint, the mouse pointer, the comparative
// chart menu, the window's focus, the drawing tools, the shortcut
// dispatcher, the load of deeper history) is reached through ServicosVisao,
// which the window implements.
#include "chart/carga/estado_grafico.h"

#include <optional>

namespace qv {

// Mouse pointers the view sets.
inline constexpr int kPonteiroPadrao = 0;
inline constexpr int kPonteiroAmpulheta = 11;

class ServicosVisao {
 public:
  virtual ~ServicosVisao() = default;
  // DisplayGrap with the window's own Maximo, by reference.
  virtual void displayGrap(double& maximo) const = 0;
  virtual void ponteiroMouse(int ponteiro) const = 0;  // kPonteiroAmpulheta while busy, then kPonteiroPadrao
  // While the comparative chart (mnuEstudos(2)) is ticked: the number after
  // "|" in Compara (0 when there is none). Nothing while it is not ticked.
  virtual std::optional<int> comparativo() const = 0;
  // A strategy search or the trade-filter simulator holds the chart.
  virtual bool buscaEmCurso() const = 0;
  virtual void focoGrafico() const = 0;         // keyboard focus to the price pane P
  // Esc on the price pane: untick the text, trend-line, horizontal-line and
  // Fibonacci tools, hide their header images and rubber-band lines, Reta
  // off, MarcarRetas.
  virtual void desarmaFerramentas() const = 0;
  // The window's keyboard shortcuts (TeclaFuncao), with the Shift, Alt and
  // Ctrl flags of the key's shift mask.
  virtual void teclaFuncao(int keyCode, bool shift, bool alt, bool ctrl) const = 0;
  // CarregaPapel again, for the whole daily history.
  virtual void carregaPapel() const = 0;
};

// The rescale. Cima / Baixo non-zero (true is -1) take one scale step up /
// down first: a step in one direction removes a pending step of the other
// direction before it adds one of its own. With both 0 the counted steps are
// applied again.
//
// Visible range: while ZZ is set, or while Co is 0, the view starts at bar 1
// (Co = 1, ZZ set); any other Co clears ZZ. Co and Cf are used as they are
// (bars outside 1..n read as empty).
//
// Scale: Maximo = highest high, Minimo = lowest non-zero low of bars Co..Cf.
// With MaxConta > 0 the top is high + range * MaxConta / 4 (2 decimals),
// else high + a margin of range / 50; the bottom likewise with MinConta,
// never below 0 on a chart whose bars stay at or above 0 (a bottom step that
// would cross 0 is taken back). MaxVol = 1.05 * the largest volume of the
// chosen series (2 decimals), 0 with no volume in view or with no volume
// band. Fator = 100 / (Maximo - Minimo), or 100 when that is not positive.
//
// Then the paint, with the busy pointer; the first run clears InicioEmCurso.
// Nothing reaches the caller.
void MaxMin(EstadoJanelaGrafico& estado, int Cima, int Baixo, const ServicosVisao& servicos);

}  // namespace qv
