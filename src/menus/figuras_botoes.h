#pragma once
// The pictures of the chart window's toolbar buttons (the tImage column of
// tblTBR, 1 to 62), drawn here as vector art so that they stay sharp at any
// screen scale and the program ships no image files for them. The menus use
// the same pictures for the items that run the same commands.
#include <QIcon>
#include <QImage>

namespace qv {

inline constexpr int kFigurasBotoes = 62;
// The grid the pictures are drawn on; the bar shows them at this size.
inline constexpr int kLadoFiguraBotao = 20;

// The picture of a button, drawn at the bar's size and at twice it for
// high-density screens (and at the menus' 16 pixels), made once per index.
// An index outside 1..62 gives an empty icon.
QIcon FiguraBotao(int indice);

// One drawing of the picture on a transparent square of `lado` pixels; a
// null image outside 1..62.
QImage ImagemFiguraBotao(int indice, int lado);

}  // namespace qv
