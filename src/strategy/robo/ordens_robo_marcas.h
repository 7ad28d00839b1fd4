#pragma once
// The robot's order marks on the bars (a closing step of the paint road):
// the state of each bar's order as the outside order router reports it,
// and the mark drawn on such a bar.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/robo/ordens_robo.h"

#include <string>

namespace qv {

// What a chart window keeps for its robot's order marks: the cache prefix
// the strategy's last application on the chart gave (PrefixoDaCorrida).
// The marks are drawn while there is one.
struct MarcasRoboDaJanela {
  std::string PrefixoCache;
};

// The state text of an order after its fields were refreshed: "Aberto",
// "Parc(<exec>/<sent>)-<price>", "<time>-Exec-<price>", "Cancelada",
// "Rejeitada", a marker text as it stands, or "" for none. preEnvio: the
// robot's current order while an exit sent ahead is pending: "-PE" after
// the state word (not after an execution).
std::string TextoEstadoOrdem(const OrdemBarra& ordem, bool preEnvio = false);

// The gain target of an executed entry order, where the exit is sent ahead
// and the robot's arrow goes: the entry (hundredths) plus (bought) or minus
// (sold) the gain stop, in price units or percent, to the hundredth; 0 when
// the strategy has no fixed gain stop.
double AlvoGanhoOrdem(const RegrasStop& stops, int CV, double precoEntradaCentavos);

// Refreshes a bar's router fields (time, status and, for partial or full
// executions, price and quantity) from the router's settings applications
// GetExecHr, GetExecStatus, GetExec and GetExecQt.
void AtualizaOrdemDoRoteador(OrdemBarra& ordem, const ConfigPintura& config);

// The symbol a robot order trades: RbtPapel in capitals, but the chart's
// symbol for "M" alone or "M" followed by a number (the entry adjustment).
std::string SimboloOrdem(const std::string& RbtPapel, const std::string& simboloGrafico);

// The robot's current order came back rejected while the robot switches
// itself off after one: the robot goes off, the slot reads "Robô
// Desativado" (later paints raise no second alert), and after the paint the
// error log is written and shown and the user is mailed. Nothing goes out
// from a paint that sends no actions (a run's).
void AlertaOrdemRejeitada(ContextoPintura& c, int barra, OrdemBarra& ordem);

// The order arrow captioned "Ordem  " and the order's state beside it, for
// a bar whose side (GuardasSinal::SentidoEnviado) is "C" or "V". Colour
// &HFFFF on the dark theme, else &H8080; arrow and text only for a visible
// bar (Co < bar <= Cf).
void DesenhaOrdemRobo(ContextoPintura& c, int barra);

}  // namespace qv
