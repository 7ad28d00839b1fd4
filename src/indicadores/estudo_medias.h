#pragma once
// Moving averages of the close for the price pane: simple and exponential,
// with the envelope bands around average 1. Series are indexed by bar
// number (entry k is bar k, entry 0 the empty bar before the series).
//
// A bar where an average is exactly 0 has no value: it is neither drawn nor
// registered, and the next bar is joined to the last bar that had one.
#include <span>

namespace qv {

// Simple average of period `periodo` over bars inicio..min(ultima, n), each
// value multiplied by `fator` (1 for the average, the band factor of an
// envelope). Bars before bar 1 count as copies of the first close, so bar 0
// (the first bar of a view that starts at the series' start) averages the
// first close alone. When the value at `inicio` is 0 the average has no
// value anywhere (it has nothing to start its line from). Bars outside the
// range get NaN. False, with every entry NaN, for a period below 1, an empty
// series, `inicio` below 0, a factor that is not finite or an output shorter
// than the series.
bool MediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator,
                  std::span<double> saida);

// Exponential average of period `periodo` over bars periodo+1..min(ultima, n),
// whatever the view: bar periodo+1 holds the seed, the mean of the closes of
// bars 2..periodo+1 (a value the line starts from, never drawn itself);
// later bars add (close - previous) * 2 / (periodo + 1) to the previous
// value. A seed of 0 leaves the average without value. False, with every
// entry NaN, for a period below 1 or an output shorter than the series.
bool MediaExponencial(std::span<const double> fech, int periodo, int ultima, std::span<double> saida);
// The seed bar: the first bar with a value.
inline int InicioMediaExponencial(int periodo) { return periodo + 1; }

// The two averages above brought up to date after the closes from bar
// `desde` on changed (the live quote rewrites the newest close): `saida`
// holds what the same call gave over closes equal to `fech` before `desde`,
// and afterwards holds what it gives over `fech`, bit for bit. Only the bars
// that can change are walked again: the exponential kind goes on from the
// value before `desde`, the simple kind from the last fresh count of its
// window before `desde`; anything else is computed whole.
bool RenovaMediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator, int desde,
                        std::span<double> saida);
bool RenovaMediaExponencial(std::span<const double> fech, int periodo, int ultima, int desde,
                            std::span<double> saida);

// Multiplier of an envelope band: pass 1 the upper band, pass 2 the lower.
inline double FatorEnvelope(int envelopes, int passo) {
  return passo == 1 ? envelopes / 100.0 + 1.0 : 1.0 - envelopes / 100.0;
}

}  // namespace qv
