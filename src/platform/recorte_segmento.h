#pragma once
// Cutting a straight segment to a rectangle, for the painters that must not
// hand a far-away end point on (a pane's square of 0 to 100, a surface's
// pixels).

namespace qv {

// Clips the segment to [minX, maxX] x [minY, maxY] in place (Liang-Barsky);
// false, leaving the ends as they were, when nothing of it is inside.
bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double minX, double minY, double maxX,
                     double maxY);

}  // namespace qv
