#pragma once
// Automatic channels of the price pane: the visible bars split into trend
// segments at the turning points of an exponential moving average of the
// closes; each segment of 10 bars or more gets two lines parallel to the
// chord of the average over it, one shifted up to the highest high and one
// down to the lowest low of its inner bars, and its angle in degrees as it
// stands on the screen.
#include "chart/carga/serie_barras.h"

#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;
struct DadosLegendasEstudos;

struct CanalAuto {
  int s = 0, e = 0;       // first and last bar of the segment
  double V = 0, E = 0;    // the average at s and at e
  double A = 0, B = 0;    // shift of the upper (>= 0) and lower (<= 0) line from the chord
};

// The channels drawn over bars Co..Cf with period N, in the
// order they close. The average starts again at Co on every call.
std::vector<CanalAuto> CalculaCanais(const SerieBarras& s, int Co, int Cf, int N);

// The legend's text of the channel that ends at Cf: " - " lower " / " upper,
// two decimals.
std::string TextoPrecosCanal(const CanalAuto& c);

// The study on a paint (TracaCanais): the lines in RGB(192, 0, 0), the bold
// underlined label of the angle the upper line makes on the screen, and Canal for the legend (left as it was when no
// channel is drawn).
void TracaCanais(ContextoPintura& c, DadosLegendasEstudos& d);

}  // namespace qv
