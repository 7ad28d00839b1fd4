#pragma once
// Head-and-shoulders figures of the automatic analysis: five block pivots,
// high-low-high-low-high with the middle high the highest (a top) or the
// mirror image (an inverted figure), drawn on the price pane with their
// neckline and the target projected from the break of the neckline.
#include "studies/auto_figuras.h"

#include <array>
#include <optional>
#include <string_view>

namespace qv {

struct FiguraOCO {
  bool topo = true;                  // "10101"; false: the inverted "01010"
  std::array<double, 5> X{}, P{};    // pivot positions (pane units) and prices
  double anguloPescoco = 0;          // neckline angle in pane units, degrees, 2 decimals
  // The neckline through pivots 2 and 4 in prices: from the left shoulder
  // (X[0], N1) to Xp (as far beyond the right shoulder as the figure is
  // wide), N(X) = P[1] + s (X - X[1]).
  double s = 0, N1 = 0, N5 = 0, Xp = 0, NXp = 0;
  // The target: the head's second leg repeated from the neckline at the
  // right shoulder, ending at (XAlvo, PAlvo); then a line parallel to the
  // neckline, as long as its part between the shoulders, ending at
  // (XFim, PFim).
  double XAlvo = 0, PAlvo = 0, XFim = 0, PFim = 0;
};

// The figure of five pivots (oldest first), or nothing: a sequence other
// than "10101"/"01010", prices not in the figure's strict order, a left
// shoulder before the first visible bar, a neckline steeper than 40 degrees
// on the pane, or pivots out of time order.
std::optional<FiguraOCO> FiguraHOCO(const QuadroFiguras& q, std::string_view Seq,
                                    const std::array<PivoFigura, 5>& pivos);

// TracaOCO: the figure, when there is one, drawn on the pane; the head's
// label names the term. Leaves the pane with width 1, solid style and the
// theme's ink.
std::optional<FiguraOCO> TracaOCO(Canvas& P, const QuadroFiguras& q, std::string_view Seq,
                                  const std::array<PivoFigura, 5>& pivos, int Prazo);

}  // namespace qv
