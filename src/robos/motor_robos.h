#pragma once
// The signal-robot engine's entry points. The manager window calls them
// from its events, on its own thread, one at a time: the 350 ms quote
// tick, the switch, the 60 s entry timer and the remote monitor's socket.
// Each works on the state it is given, reads its inputs from the context
// and leaves what must go out in `saidas`; none waits for the router.
//
// The window's part, per event:
//   SaidasRobosVX s;
//   TiqueCotacaoVX(estado, contexto, s);     // or ClicaLigarVX, ...
//   ExecutaSaidasVX(s, executor);            // executor_robos.h
// with the context on ConfigRobosArmazemVX, the clock the program
// registered, the signal stream as FazVX keeps it, chart window 1 as
// Grafico1VX from the registry, and the executor sending through the one
// router link, opening logs with the desktop's viewer, starting the e-mail
// sender with IniciaEnviadorEmailVX and recording errors with
// RegistraErroVX. After the window reopens a layout (or adds the robots
// back), RecuperaDiaRobosVX gives the robots their day stamps again.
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

// The remote monitor's link, opened by the tick (saidas.conectaMonitor):
// the URL of the slot's request, its table taken at the moment the link
// opens; the reply read whole (status line, headers and body) once the
// server closed; and an exchange that failed (no connection, a silent
// server, a reply over the size cap), which changes nothing.
std::string MonitorConectadoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c);
void MonitorRespondeuVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, std::string_view resposta,
                        SaidasRobosVX& saidas);
void MonitorFalhouVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, std::string_view motivo, SaidasRobosVX& saidas);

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
