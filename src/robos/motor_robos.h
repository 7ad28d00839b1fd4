#pragma once
// The signal-robot engine's entry points. The manager window calls them
// from its events, on its own thread, one at a time: the 350 ms quote
// tick, the switch, the 60 s entry timer and the remote monitor's socket.
// Each works on the state it is given, reads its inputs from the context
// and leaves what must go out in `saidas`; none waits for the router.
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"
#include "robos/saidas_robos.h"

namespace qv {

// The tick of the quote timer (every 350 ms while the window is loaded):
// the stream watch, the chart lock, the day test, the signal state, the
// contract names and quotes, and one engine pass when there is a quote.
void TiqueCotacaoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas);

// One engine pass over the sixty rows; while the manager is off it sets
// only the table's header.
void ProcessaRobosVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas);

// The switch's click: "LIGAR" switches on (with its checks and messages
// through c.dialogos), any other caption switches off.
void ClicaLigarVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas);

// The entry timer's minute tick; does nothing while the manager is off.
void TimerEntradaVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas);

// The remote monitor's socket: connected (the request to send, "" none)
// and a reply read whole.
std::string MonitorConectadoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c);
void MonitorRespondeuVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, std::string_view resposta,
                        SaidasRobosVX& saidas);

// The daily reset: every row in use back to "OFF", order details and
// signal values emptied, the day's summaries cleared.
void ReinicioDiarioVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas);

// A robot added, or its configuration confirmed: its row in use, "OFF".
void NovoRoboVX(EstadoGerenciadorVX& e, int i);

// The robot's code name from the configuration's choices: the variant's
// first four characters without blanks, "N"/"P", "16A"/"12A", the entry
// adjustment, then "F" and the adjusted stop gain or "G" and the stop
// gain; "Nenhum" anywhere becomes "-".
std::string NomeCodigoRoboVX(std::string_view variante, bool stopsPersonalizados, bool ate16h42,
                             std::string_view ajusteEntrada, std::string_view stopGain,
                             std::string_view stopGainAjustado);

// The name's colours by its stop-gain mode (the engine repaints them every
// pass; the window paints them when the configuration is confirmed).
void CoresNomeVX(LinhaRoboVX& r);

// What the manager keeps across a restart of the program on the same day,
// besides the router's answers: each robot's day stamps, stored by the
// engine at the moment it sets them (before the order record they guard),
// and read back by the window after it reopened the robots' layout, so
// that a robot that entered today follows that entry instead of sending
// a second one.
void GuardaDiaRoboVX(ConfigRobosVX& config, int i, const LinhaRoboVX& r);
void GuardaDiaRobosVX(const EstadoGerenciadorVX& e, ConfigRobosVX& config);
void RecuperaDiaRobosVX(EstadoGerenciadorVX& e, ConfigRobosVX& config, std::string_view dataHoje);

}  // namespace qv
