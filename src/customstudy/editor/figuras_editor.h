#pragma once
// The pictures of the custom-study editor's style and thickness lists: a
// short black line drawn with the pen it stands for.
class QIcon;

namespace qv {

// Pen style 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, one
// pixel wide.
QIcon FiguraEstiloLinha(int estilo);
// A solid line `espessura` pixels wide (1 to 4).
QIcon FiguraEspessuraLinha(int espessura);
// The size of these pictures in pixels.
inline constexpr int kLarguraFiguraLinha = 72;
inline constexpr int kAlturaFiguraLinha = 12;

}  // namespace qv
