#pragma once
// What a chart window shows of its series: the visible bars, the price and
// volume scale and the counters of the zoom and scale steps. The rescale
// (MaxMin) sets these values, the zoom and scroll keys move them, and the
// paint, the studies and the mouse code read them. Plain values only, so the
// same view runs in a test, a strategy search and the window.
#include <cstdint>

namespace qv {

struct VisaoGrafico {
  // Visible bars. Bars are numbered 1..n in the series; Co = 0 means no
  // rescale has run yet. Panes map x 0..100 onto bars Co..Co+Dias.
  int Co = 0;           // first visible bar
  int Cf = 0;           // last visible bar
  int Dias = 0;         // bars shown
  bool ZZ = false;      // the view starts at the first loaded bar

  // Price scale in scale units (log-transformed while the log scale is on):
  // the price area runs from y = 10 (Minimo) to y = 110 (Maximo).
  double Maximo = 0;
  double Minimo = 0;
  double MaxVol = 0;    // top of the volume band; 0 when no visible bar has volume
  double Fator = 100;   // 100 / (Maximo - Minimo), or 100 when that range is not positive

  // Scale steps: quarter-range widenings above and below, and the net
  // vertical step count (+ up, - down; it skips 0).
  int MaxConta = 0;
  int MinConta = 0;
  int CimaBaixo = 0;

  int h = 0;            // auxiliary-pane height in twips (0 while the panes are hidden)

  // Header choices the rescale and the paint read.
  int indiceVolume = -1;   // cboVolume: 0 Neg, 1 Vol, 2 Reais, 3 no volume band, -1 nothing chosen
  bool escalaLog = false;  // chkLog2 ticked: the paint turns the scale and its series copies into logarithms
  bool Linka = false;      // the window follows the symbol of a linked window

  // Guards.
  bool InicioEmCurso = true;  // start-up in progress; the first rescale clears it
  bool Resize = false;        // while set, resizing does not lay the panes out
  bool Load = false;          // the window is restoring or writing its layout
  bool IgnoraEventos = false; // event guard of the period, log and history boxes
  bool CPAP = false;          // guard of the history box only
};

}  // namespace qv
