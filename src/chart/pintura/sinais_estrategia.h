#pragma once
// Strategy signals as the painters meet them: every signalling study walks
// bars 1..n and, per bar, calls exactly one of MarcaSinalCompra,
// MarcaSinalVenda or MarcaSinalZera for its pane. The registration itself
// (the signal pass: day lock, combined-strategy rule, date range, day-trade
// close, entry filters, stop rules, the executed signals and their markers)
// is the strategy folder's: it implements MarcacaoSinais and its window part
// hands it to each window's parts' states (MarcacaoDaJanela). A paint
// without it registers no signal and draws no marker.
//
// Here stays what the painters, the study commands, the layouts and the
// strategy window keep of the registration between paints: the slot masks,
// the exit and stop settings, and the calls the studies make.
//
// Nothing here depends on pixels: a paint over a canvas that draws nothing
// registers the same signals as one on screen.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/parametros_estrategia.h"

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
// Slots 0..2 are the auxiliary panes, 3 the price pane's own study. The
// strategy window sets them (strategy/signals/mascaras_estrategia.h), the
// study commands clear a removed study's slot to 2.
struct MascarasEstrategia {
  std::array<int, 4> MascaraCompra{2, 2, 2, 2};
  std::array<int, 4> MascaraVenda{2, 2, 2, 2};
  int NumEstratCompra = 0;  // slots set to 1 on the buy side by the last strategy applied
  int NumEstratVenda = 0;
};

// The combined strategy runs its own pass when several slots combine on a
// side, or when one buy and one sell slot are not the same slot.
inline bool CombinaSlots(const MascarasEstrategia& m) {
  if (m.NumEstratCompra > 1 || m.NumEstratVenda > 1) return true;
  if (m.NumEstratCompra == 1 && m.NumEstratVenda == 1)
    for (size_t k = 0; k < 4; ++k)
      if (m.MascaraCompra[k] != m.MascaraVenda[k]) return true;
  return false;
}

// The strategy's stop rules of an open position. Values are price units
// of the symbol when booStopPR is on, else percent.
struct RegrasStop {
  bool booStop = false;  // master switch
  bool StopBarras = false;
  int StopBarrasN = 0;   // exit this many bars after the entry bar, at the bar's open
  bool booStopPR = true;
  bool booStopG = false;
  double Stop0 = 0;      // stop gain
  bool booStopL = false;
  double Stop1 = 0;      // stop loss
  int opStop = 0;        // 0 fixed stops from the entry, 1 under/over the previous bar, other: none
  double Stop2 = 0;      // distance of the previous-bar stop
  bool booStopDiarioL = false;
  double StopDiario1 = 0;  // daily loss limit
  bool booStopDiarioG = false;
  double StopDiario0 = 0;  // daily gain limit
};

// What the registration keeps of a chart window between paints. Everything
// a pass computes (kinds per bar, day locks, colour memory, entry prices,
// the executed signals) belongs to the pass and starts afresh at every paint.
struct RegistroSinais {
  MascarasEstrategia mascaras;
  bool Unico = false;  // only a stop closes: the opposite signal does not
  bool SaiCV = false;  // the buy and sell studies are the same: a flat reading closes
  RegrasStop stops;
  std::string RbtPapel;  // the symbol the chart's robot trades
  bool mnuCandle3em1 = false;
  // Bar of the last buy record handed to the master robot, per pane; it
  // lives with the window so a repaint does not hand the same runs again.
  std::array<int, 4> UltBarraMaster{};
};

// A strategy is applied to the chart.
inline bool EstrategiaAplicada(const ContextoPintura& c) { return ParametrosDe(c.j.partes).Strat; }

// The window's registration state, which the strategy's window part makes
// among the window's parts' states when the window is built; null when the
// window has none, and then no strategy takes part.
RegistroSinais* RegistroDaJanela(ContextoPintura& c);

// The registration of the studies' readings and the markers they draw.
class MarcacaoSinais {
 public:
  virtual ~MarcacaoSinais() = default;
  // One reading (a buy, a sell or flat) at a bar on a pane; the arguments
  // are those of the three routines below.
  virtual void Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido,
                     int& saidaStop, double larguraBarra, double& preco) const = 0;
  // One marker on the price pane (DesenhaSinal below).
  virtual void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                            std::string_view legendaFiltro) const = 0;
  // A study's own entry price for its pane's position, read by the stops.
  virtual void RegistraEntrada(ContextoPintura& c, int painel, double preco) const = 0;
  // A paint begins (its state is being cleared): what the registration
  // kept of the window's last paint goes, so each paint's pass starts from
  // nothing.
  virtual void NovaPintura(ContextoPintura& c) const = 0;
  // Whether a reading on `painel` may draw on, or change the state of, that
  // pane's own canvas (c.j.P2[painel]) in this paint: while it cannot, the
  // pane's lines may wait and be drawn after its readings.
  virtual bool TocaPainel(const ContextoPintura& c, int painel) const {
    (void)c, (void)painel;
    return true;
  }
  // The side ('C', 'V') the window's signal execution broadcast or ordered
  // at a bar; 0 for none.
  virtual char SentidoEnviado(const ContextoPintura& c, int barra) const {
    (void)c, (void)barra;
    return 0;
  }
  // An entry the study filtered out itself counts as one of the bar's
  // day's operations (the limit of entries a day).
  virtual void ContaOperacaoDia(ContextoPintura& c, int barra) const {
    (void)c, (void)barra;
  }
};

// The registration a window's signals go to, as the strategy's window part
// left it in the window's EstadosDasPartes; none: a paint registers no
// signal, draws no marker and never touches a pane.
struct MarcacaoDaJanela {
  const MarcacaoSinais* marcacao = nullptr;
};

// The paint's registration; null without one. A study that registers a
// reading at every bar looks it up once.
const MarcacaoSinais* MarcacaoDaPintura(const ContextoPintura& c);
// MarcacaoSinais::NovaPintura of the paint's registration; nothing without one.
void NovaPinturaDosSinais(ContextoPintura& c);
// MarcacaoSinais::TocaPainel of the paint's registration; false without one.
bool LeituraTocaPainel(const ContextoPintura& c, int painel);
// MarcacaoSinais::SentidoEnviado of the paint's registration; 0 without one.
char SentidoEnviadoNaBarra(const ContextoPintura& c, int barra);

// The three registration routines, through the paint's MarcacaoSinais.
// barra 1..n, painel 0..3; comprado and vendido are the caller's position,
// kept from call to call (false at the start of its pass); saidaStop is the
// window's stop-exit flag (pass c.j.leituras.SaidaStop: not 0 while a stop
// exit is being executed); larguraBarra is the bar width W; preco is the
// study's price for the signal (0 = none: the bar's close), which the
// routines may change.
void MarcaSinalCompra(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                      int& saidaStop, double larguraBarra, double& preco);
void MarcaSinalVenda(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                     int& saidaStop, double larguraBarra, double& preco);
void MarcaSinalZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido,
                    int& saidaStop, double larguraBarra, double& preco);

// Draws one signal marker on the price pane: an arrow under the bar's low
// (buy) or over its high (sell) with its caption lines: the bar's close, or
// "Ordem  " with the order flag; pattern codes 1000..1002 add the pattern
// name and "Comp"/"Vend" ("Pré-Comp"/"Pré-Vend" on the newest bar) and are
// drawn only while mnuCandle3em1 is on; a filter caption adds one line.
void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                  std::string_view legendaFiltro);

// A study's own entry price for the position of its pane.
void RegistraEntradaPainel(ContextoPintura& c, int painel, double preco);

// MarcacaoSinais::ContaOperacaoDia of the paint's registration; nothing
// without one.
void ContaOperacaoNoDia(ContextoPintura& c, int barra);

}  // namespace qv
