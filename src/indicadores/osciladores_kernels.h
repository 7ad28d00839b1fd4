#pragma once
// Kernels of the oscillators of the DMI, Trix, MACD and Didi oscillator
// panes. Like the price-pane kernels: series indexed by bar number (entry k
// is bar k, entry 0 the empty bar before the series, n = size - 1), outputs
// at least as long as the inputs, NaN (kSemValor) only where a bar has no
// value, parameters checked first (an invalid one gives false), one pass over
// the bars, no allocation.
//
// Each has a companion that says from which bar it has a value (0: none).
//
// The formulas are the chart's own, which differ from the textbook ones in
// their seeds and lags (the Trix averages take the previous bar's input, the
// MACD averages are re-seeded late); bar 1 reads 0 in the DMI, the Trix and
// the MACD, since each recursion needs the bar before it and starts from 0.
// Their comparisons read a rounding residue as equality
// (residuo_arredondamento.h).
#include "indicadores/residuo_arredondamento.h"
#include "indicadores/valores_estudo.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

// Buy, sell or flat reading of an oscillator at one bar.
enum class DecisaoOsc : int8_t { Compra, Venda, Zera };

// --- DMI ---------------------------------------------------------------
// Wilder's directional movement over period `periodo`: running sums (not
// averages) S <- S - S / n + x of +DM, -DM and the true range from bar 2 on,
// DI+ = 100 S+DM / STR and DI- likewise (0 where STR is 0), ADX <-
// ((n - 1) ADX + DX) / n from 0, DX = 100 |DI+ - DI-| / (DI+ + DI-) (0 where
// that sum is 0). A period below 1 leaves every line at 0 (and false).
bool CalculaDMI(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                int periodo, std::span<double> diMais, std::span<double> diMenos, std::span<double> adx);
inline int InicioDMI(int periodo) { return periodo >= 1 ? 1 : 0; }

// Signal modes of the DMI (setting "Pref" "mnuConfigDMI").
enum class ModoDMI : int8_t { Automatico = 0, CorteADX = 1, SoCruzamento = 2 };
// The mode stored as text: "1" and "2", anything else automatic.
ModoDMI ModoDMIDoTexto(std::string_view texto);
// The ADX cut-off of mode 1 when the study stores none.
inline constexpr int kCorteDMIPadrao = 20;
// Reading of one bar; `anterior` is the reading of the bar before (buy
// before the first bar). corte: the ADX cut-off of mode 1.
DecisaoOsc DecideDMI(ModoDMI modo, double diMais, double diMenos, double adx, int corte, DecisaoOsc anterior);

// --- Trix ----------------------------------------------------------------
// Three exponential averages of the close, a = 2 / (N + 1), each fed by the
// previous bar's value of the stage before (E1(j) = a C(j - 1) + (1 - a)
// E1(j - 1)...), all from 0; Trix = 100 (E3(j) - E3(j - 1)) / E3(j - 1), 0
// while E3(j - 1) is 0 (bars 1 to 4). Signal: the sum of the Trix of bars
// j - 8 .. j from bar 1 on, divided by 9. A period below 1 computes no
// average: both lines stay 0 (and false).
bool CalculaTrix(std::span<const double> fech, int periodo, std::span<double> trix, std::span<double> sinal);
inline int InicioTrix(int periodo) { return periodo >= 1 ? 1 : 0; }
inline constexpr int kBarrasSinalTrix = 9;
// Reading of the Trix at one bar: buy above its signal, sell below, flat
// when they are equal (a residue of the percent changes' rounding apart).
DecisaoOsc DecideTrix(double trix, double sinal);

// --- MACD ----------------------------------------------------------------
// Fast and slow exponential averages of the close (a = 2 / (P + 1)) from 0,
// re-seeded at bar 4 x P3 by the simple average of the last P1 (P2) closes
// (bars before 1 count as bar 1's close); MACD = fast - slow; the signal, an
// exponential average of the MACD of period P3 from 0, seeded at bar 3 x P3
// by the simple average of the last P3 MACD values; histogram = MACD -
// signal; bar 1 reads 0. A period of 0 weighs 2 and is never seeded (a
// signal period of 0 puts both seeds at bar 0); a negative one has no value.
bool CalculaMACD(std::span<const double> fech, int rapida, int lenta, int sinal, std::span<double> macd,
                 std::span<double> linhaSinal, std::span<double> histograma);
inline int InicioMACD(int rapida, int lenta, int sinal) { return rapida >= 0 && lenta >= 0 && sinal >= 0 ? 1 : 0; }
// Reading of the MACD lines at one bar, by the pane positions of the two
// values (y = (v - min) x fator). Inline: an optimisation decides every bar
// of every set.
inline DecisaoOsc DecideMACD(double yMacd, double ySinal) {
  // Pane positions: the plot area is 100 high.
  // Chosen without branches: on real bars which line is above flips too
  // often for a branch to guess.
  constexpr double kAltura = 100;
  const bool longe = !IguaisAoResiduo(yMacd, ySinal, kAltura);
  const int compra = (yMacd > ySinal) & longe, venda = (yMacd < ySinal) & longe;
  static_assert(static_cast<int>(DecisaoOsc::Compra) == 0 && static_cast<int>(DecisaoOsc::Venda) == 1 &&
                static_cast<int>(DecisaoOsc::Zera) == 2);
  return static_cast<DecisaoOsc>(2 - 2 * compra - venda);
}
// DecideMACD of bars 1..n over the lines scaled by `fator` (y = v x fator),
// each decision's number into saida[1..n]; two bars at a time.
void DecideMACDEm(const double* macd, const double* sinal, double fator, int n, uint8_t* saida);
// The highest and lowest finite value of both lines over bars 1..n
// (-inf / +inf when none is); two bars at a time.
void ExtremosMACD(const double* macd, const double* sinal, int n, double& max, double& min);

// --- Didi oscillator -------------------------------------------------------
// Simple averages of the close over a (short), b (middle) and c (long) bars,
// bars before 1 counting as bar 1's close, each divided by the middle one:
// curta = S / M, longa = L / M, media = 1; where M is 0 the three keep their
// averages. A period below 1 averages no close: its average is 0.
bool CalculaOscDidi(std::span<const double> fech, int a, int b, int c, std::span<double> curta,
                    std::span<double> media, std::span<double> longa);
inline int InicioOscDidi(int, int, int) { return 1; }
// Half-width s of the band about 1 where a needle is looked for, from the
// whole history (bars 2..n of both lines): 0.01 when the lines span more
// than 0.1, else a tenth of their span.
double ToleranciaDidi(std::span<const double> curta, std::span<const double> longa);
// Readings of bars 1..n: a needle at bar i is a cross of the two lines
// between bars i - 2 and i - 1 inside 1 +- 2s; it sets the buy (sell) state,
// which holds while the short line stays above (below) the long one.
void DecisoesDidi(std::span<const double> curta, std::span<const double> longa, double s,
                  std::span<DecisaoOsc> decisoes);

}  // namespace qv
