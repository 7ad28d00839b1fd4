#pragma once
// Paints the drawn objects of one auxiliary pane, after the price pane's:
// the trend lines and horizontals, the Fibonacci retracements and the texts
// drawn on that pane on charts of the same period, in the pane's own value
// scale (x 0 to 100 across the visible bars, y 0 to 100 across the pane's
// bottom and top values). No log scale, labels or handles here.
#include "drawing/lista_objetos.h"

#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;
struct MarcasDesenho;
class Canvas;
class SerieBarras;


// The vertical factor of pane k: 100 / (top - bottom), or 100 when the pane
// has no range.
double FatorPainel(double topo, double base);

// A segment cut to the square 0 to 100; false when none of it is inside.
bool CortaSegmento(double& x1, double& y1, double& x2, double& y2);
// The straight line through two points across the square 0 to 100 (its two
// crossings of the border); false for coinciding points or a line that
// misses the square.
bool EstendeReta(double& x1, double& y1, double& x2, double& y2);

// Paints pane k's objects of the lists on `P`, a pane showing values from
// `base` to `topo` (both 0: 0 to 100), with the Draw menu's `marcas`;
// gives the records skipped as unreadable, with why.
std::vector<std::string> PintaObjetosPainel(ContextoPintura& c, Canvas& P, int k, double topo, double base,
                                            const ListasObjetos& listas, const MarcasDesenho& marcas);

}  // namespace qv
