#pragma once
// Price <-> pane-position conversions of the price pane, and the tick of the
// index and dollar futures contracts.
//
// The price pane puts the bottom of the visible range (Minimo) at y = 10 and
// its top (Maximo) at y = 110, y growing upward. A price first becomes a
// scale value (the price itself on the linear scale, ln(price x chkLogTag)
// on the log scale) and the scale value a pane y. Maximo, Minimo and Fator
// are in scale units: the painter takes the logarithm of the rescaled range
// once per paint (while the log scale is on) and these routines convert the
// prices it places against that range.
//
// Nothing here throws or reads a global: the scale comes in as a value.
// A logarithm that cannot be taken (a price that is not positive) or an
// exponential that overflows gives "no value", which counts as 0 wherever
// it enters arithmetic, as the chart has always shown it.
#include "chart/carga/visao_grafico.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// The price scale as the conversions read it.
struct EscalaPreco {
  double Minimo = 0;      // bottom of the visible range, scale units (y = 10)
  double Maximo = 0;      // top of the visible range, scale units (y = 110)
  double Fator = 100;     // pane units per scale unit
  bool log = false;       // the log-scale box is checked
  int32_t chkLogTag = 1;  // multiplier applied to a price before its logarithm
};

// The scale of a chart's view. `log` is true only while the log-scale box is
// checked; EscalaLogMarcada turns the box's value into that flag.
EscalaPreco EscalaDaVisao(const VisaoGrafico& visao, bool log, int32_t chkLogTag);

// The log-scale box counts as checked only at value 1: 0 and the grey state
// 2 are the linear scale.
constexpr bool EscalaLogMarcada(int valorChkLog2) { return valorChkLog2 == 1; }

// Pane units per scale unit for a visible range: 100 / (maximo - minimo), or
// 100 when that span is not positive (a flat or empty range).
double FatorEscala(double maximo, double minimo);

// x rounded to `casas` decimals (0 to 15), halves to the even digit. A value
// too large to carry those decimals, or not finite, comes back unchanged.
double ArredondaCasas(double x, int casas);

// ln(valor x multiplicador) rounded to 14 decimals; no value when the
// product is not positive or not finite.
std::optional<double> LogComFator(double valor, double multiplicador);
// e^valor / multiplicador rounded to 2 decimals, so every price that comes
// back from the log scale is in hundredths; no value when the exponential
// overflows or the multiplier is 0.
std::optional<double> ExpComFator(double valor, double multiplicador);

// The two above with the chart's chkLogTag; 0 where they give no value.
double LogEscala(double valor, int32_t chkLogTag);
double ExpEscala(double valor, int32_t chkLogTag);

// Price -> scale value: LogEscala on the log scale (so a price that is not
// positive is 0), the price itself on the linear one.
double PrecoParaEscala(double preco, const EscalaPreco& escala);
// Scale value -> price: ExpEscala on the log scale, the value itself on the
// linear one.
double EscalaParaPreco(double valor, const EscalaPreco& escala);

// Pane y of a price: 10 + Fator x (scale value - Minimo), never below 10
// (a price below the visible range sits on the bottom line); no ceiling.
// When the position overflows, the price itself comes back. Inline: the
// studies call it for every bar they draw.
inline double YDaEscala(double valor, double minimo, double fator, double preco) {
  const double y = 10 + fator * (valor - minimo);
  if (std::isnan(y) || std::isinf(y)) return preco;
  return y < 10 ? 10 : y;
}
inline double PrecoParaY(double preco, const EscalaPreco& escala) {
  return YDaEscala(escala.log ? LogEscala(preco, escala.chkLogTag) : preco, escala.Minimo, escala.Fator, preco);
}
// The same position without the floor: the overlay studies cut their lines
// at the bottom of the price area instead of running them along it.
inline double PrecoParaYSemPiso(double preco, const EscalaPreco& escala) {
  const double y = 10 + escala.Fator * ((escala.log ? LogEscala(preco, escala.chkLogTag) : preco) - escala.Minimo);
  return std::isfinite(y) ? y : preco;
}
// The same with a minimum and factor of the caller's own in place of the
// scale's Minimo and Fator (the log switch and multiplier still apply).
double PrecoParaYEm(double minimo, double fator, double preco, const EscalaPreco& escala);

// The pane y at fraction t of the price distance between two pane positions
// (linear in price, not in pane units: on the log scale a Fibonacci level at
// 0.382 lies at 38.2 % of the price move). A scale whose Fator is 0 or not
// finite has no prices behind its positions: the fraction is then taken of
// the pane distance.
double InterpolaY(double y1, double y2, double t, const EscalaPreco& escala);

// Position of v on a 10-to-110 scale from `base` to `topo`, with no floor
// and no ceiling. valorLog tells whether v is a logarithm already (a drawn
// object taken on the log scale), escalaLog whether the target scale is
// logarithmic; v is moved onto the target scale with the multiplier first.
// A flat scale (topo = base) is placed with factor 100, as the price pane
// places prices on a flat range; 0 when the position overflows.
double PrecoParaYEscala(double valor, bool valorLog, bool escalaLog, double topo, double base,
                        double multiplicador);

// A value given as text, as the transforms accept it: the empty text is 0,
// otherwise a number in the Brazilian form ("1.234,5"); no value for any
// other text (a caller that gets none skips its statement).
std::optional<double> LeValorEscala(std::string_view texto);

// The price on the tick of an index (IND, WIN: 5 points) or dollar (DOL,
// WDO: 0,5) futures contract whose symbol begins with those letters (exact
// case); no value for any other symbol. Halves away from zero; 0 for a price
// that is not a number.
std::optional<double> ArredondaTickFuturo(double preco, std::string_view simbolo);

// The price on the tick of the contract `simbolo` names: a six-character
// symbol beginning, in any case, with IND/WIN or DOL/WDO takes that
// contract's tick; every other symbol gets the price back unchanged.
double ArredondaTick(double preco, std::string_view simbolo);

}  // namespace qv
