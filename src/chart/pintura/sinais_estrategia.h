#pragma once
// Strategy signals as the painters meet them: every signalling study walks
// bars 1..n and, per bar, calls exactly one of MarcaSinalCompra,
// MarcaSinalVenda or MarcaSinalZera for its pane. The registration itself
// (whether the reading opens or closes a position of the applied strategy,
// the chart's signal list ListaSinais, the arrow of an executed signal) is
// the strategy folder's: it implements MarcacaoSinais and registers it, and
// the chart window hands it to its paint (JanelaPintura::marcacao). A paint
// without it registers no signal.
//
// Here stay what the painters, the strategy window's boxes and the window
// keep of the registration between paints (the slot masks, each pane's
// colour memory), and the signal marker every signalling painter draws.
//
// Nothing here depends on pixels: a paint over a canvas that draws nothing
// registers the same signals as one on screen.
#include "chart/pintura/contexto_pintura.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Signal kind of a bar on a pane (TipoSinal0..3); Compra is also the value
// of a bar no routine touched.
enum class TipoSinalBarra : uint8_t { Compra = 0, Venda = 1, Zera = 2 };

// Which strategy slot takes part in the buys and the sells: 1 = its study
// takes part, 0 = it has a study that does not, 2 = the slot has no study.
// Slots 0..2 are the auxiliary panes, 3 the price pane's own study.
struct MascarasEstrategia {
  std::array<int, 4> MascaraCompra{2, 2, 2, 2};
  std::array<int, 4> MascaraVenda{2, 2, 2, 2};
  int QtdeCompra = 0;  // slots whose buy mask is 1
  int QtdeVenda = 0;

  // MCompVend: from the strategy window's boxes of slot k: ticked and
  // enabled buy / sell boxes. A ticked box that is not enabled leaves the
  // slot's code as it was. Gives QtdeCompra and QtdeVenda run together as a
  // whole number (1 and 1 give 11).
  int MCompVend(const std::array<bool, 4>& compraMarcada, const std::array<bool, 4>& vendaMarcada,
                const std::array<bool, 4>& compraHabilitada, const std::array<bool, 4>& vendaHabilitada);
};

// Colours of the signal markers (0x00BBGGRR).
inline constexpr Cor kCorSinalAFavor = 0x00C000;  // a buy of a bought strategy, a sell of a sold one
inline constexpr Cor kCorSinalContra = 0x0000FF;  // the other signals
inline constexpr Cor kCorFiltrada = 0x808080;     // "Entrada Filtrada"

// What the registration keeps of a chart window between paints: the
// strategy's slot masks and exit options, each pane's colour memory (the
// kind of the last signal the pane showed, as the pane's background colour
// kept it) and entry prices. The per-paint part (the per-bar kinds, the
// date of the last signal bar, the entry bar, ListaSinais) lives in the
// paint's EstadoSinaisPintura and ValoresEstrategia, which every paint
// clears.
struct RegistroSinais {
  MascarasEstrategia mascaras;
  bool Unico = false;  // only a stop closes: the opposite signal does not
  bool SaiCV = false;  // the buy and sell studies are the same: a flat reading closes
  std::string RbtPapel;  // the symbol the chart's robot trades
  bool mnuCandle3em1 = false;

  std::array<int, 4> corAnterior{-1, -1, -1, -1};  // TipoSinalBarra shown; -1 none (white)
  std::array<double, 4> PrecoEntradaPainel{};
  double UltPrecoCompra = 0, UltPrecoVenda = 0;
};

// A strategy is applied to the chart (either of the window's two flags).
inline bool EstrategiaAplicada(const ContextoPintura& c) { return c.j.Strat || c.j.estrategia.Strat; }

// The window's registration state (in its EstadoSinaisGrafico); null when
// the window has none, and then no strategy takes part.
RegistroSinais* RegistroDaJanela(ContextoPintura& c);

// The registration of one reading of a signalling study (tipo: a buy, a
// sell or flat) at a bar on a pane; the arguments are those of the three
// routines below.
class MarcacaoSinais {
 public:
  virtual ~MarcacaoSinais() = default;
  virtual void Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido,
                     int& estadoSinal, double& preco) const = 0;
};

// The three registration routines, through the paint's MarcacaoSinais. barra 1..n, painel 0..3; comprado and
// vendido are the caller's position, kept from call to call (false at the
// start of its pass); estadoSinal is the window's signal-state word (pass
// c.j.sinais.estadoSinal: not 0 while a stop exit is being executed);
// larguraBarra is the bar width W; preco is the study's price for the
// signal (0 = the bar's close), which the routines may set to 0 when the
// strategy refuses it.
void MarcaSinalCompra(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                      int& estadoSinal, double larguraBarra, double& preco);
void MarcaSinalVenda(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                     int& estadoSinal, double larguraBarra, double& preco);
void MarcaSinalZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                    int& estadoSinal, double larguraBarra, double& preco);

// Draws one signal marker on the price pane: an arrow under the bar's low
// (buy) or over its high (sell) with its caption lines: the bar's close, or
// "Ordem  " with the order flag; pattern codes 1000..1002 add the pattern
// name and "Comp"/"Vend" ("Pré-Comp"/"Pré-Vend" on the newest bar) and are
// drawn only while mnuCandle3em1 is on; a filter caption adds one line.
// Pen and fill colour are left at the colour, the font at 8.25 points and
// the current point where the captions end. Bars not after Co or after Cf
// get no drawing. Drawn on the price pane c.P.
void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                  std::string_view legendaFiltro);

}  // namespace qv
