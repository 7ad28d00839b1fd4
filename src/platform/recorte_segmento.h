#pragma once
// Cutting a straight segment to a rectangle, for the painters that must not
// hand a far-away end point on (a pane's square of 0 to 100, a surface's
// pixels).

namespace qv {

// The cut of a segment that may leave the rectangle (RecortaSegmento).
bool RecortaSegmentoFora(double& x1, double& y1, double& x2, double& y2, double minX, double minY, double maxX,
                         double maxY);

// The ends the full cut gives a segment it keeps whole: its parameters are 0
// and 1, and the ends come from the same sums as for any other cut, to the
// last bit (x1 + 1 * (x2 - x1) is not always x2).
[[gnu::always_inline]] inline void SegmentoInteiroDoRecorte(double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double t0 = 0, t1 = 1;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = x1 + t0 * dx;
  y1 = y1 + t0 * dy;
}

// Clips the segment to [minX, maxX] x [minY, maxY] in place (Liang-Barsky);
// false, leaving the ends as they were, when nothing of it is inside.
//
// A study line calls this at every bar and nearly every segment lies
// inside. Then the cut keeps the whole segment (its parameters stay 0 and
// 1, as every division of the full cut comes out at or beyond them), so the
// ends are worked out here with the same sums the full cut makes, to the
// last bit, and without its four divisions.
inline bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double minX, double minY, double maxX,
                            double maxY) {
  constexpr double kMaior = 1.7976931348623157e308;
  const bool dentro = x1 >= minX && x1 <= maxX && x2 >= minX && x2 <= maxX && y1 >= minY && y1 <= maxY &&
                      y2 >= minY && y2 <= maxY && minX >= -kMaior && maxX <= kMaior && minY >= -kMaior &&
                      maxY <= kMaior;
  if (!dentro) return RecortaSegmentoFora(x1, y1, x2, y2, minX, minY, maxX, maxY);
  SegmentoInteiroDoRecorte(x1, y1, x2, y2);
  return true;
}

}  // namespace qv
