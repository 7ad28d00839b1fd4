#pragma once
// Where the automatic-analysis button of the price pane goes: at the lower
// left of the price area, hanging down from just above or below y = 10 (the
// bottom of the price range) into the volume band or the date row, coloured
// by the analysis switch. The paint works it out at every repaint; the
// window applies it to its button.
#include "platform/canvas.h"

namespace qv {

// Position and size in the price pane's user scale (x from -1 at the left
// edge, y growing upward): the button hangs from `topo` down by `altura`.
// Its width is the window's own.
struct PosicaoBotaoAuto {
  double esquerda = 0;
  double topo = 0;
  double altura = 0;
  Cor corFundo = 0;
  bool visivel = false;
};

// Index of "Sem Volume" in the volume box (no volume band).
inline constexpr int kItemSemVolume = 3;

// The button's colour: light cyan while the analysis is on, light orange
// (red 255, green 224, blue 192) while it is off. 0x00BBGGRR.
constexpr Cor CorBotaoAuto(bool analiseLigada) { return analiseLigada ? 0xFFFFC0 : 0xC0E0FF; }

// The button for the volume box's selected item, the panes' bottom margin
// yMax (scale units), the heights of the header text box and of the price
// pane (twips) and the automatic-analysis switch: light cyan while the
// analysis is on, light orange while it is off. The tall form (8.9) is for a
// bottom margin of exactly three header lines; a pane with no height has no
// such margin.
PosicaoBotaoAuto PosicionaControles(int itemVolume, double yMax, double alturaTxtDados, double alturaP,
                                    bool analiseLigada);

}  // namespace qv
