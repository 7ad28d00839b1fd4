#pragma once
// The remote monitor of the maker's service: the status table the manager
// reports every five seconds while the signal stream is fresh, and the
// reader of the service's reply (a statistics level, and the remote
// zeroing "ZeraVX"). The engine's side is MonitorConectadoVX and
// MonitorRespondeuVX (motor_robos.h); the window carries the exchange on
// the raw HTTP client, with its time limits and its size cap.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"

namespace qv {

// The largest reply taken off the wire, in bytes; anything longer is not a
// reply of the monitor. The reader gets it as text, where one byte of the
// system's code page may take up to three.
inline constexpr size_t kMaxBytesMonitorVX = 4096;
inline constexpr size_t kMaxRespostaMonitorVX = 3 * kMaxBytesMonitorVX;

// The status table as the service reads it (an HTML table written with
// "@" for every "<td align=center" and "|" for every "<b style=\"color:"),
// led by the switch's first letter.
std::string TabelaMonitorVX(const EstadoGerenciadorVX& e);

// The monitor's host (and port, when not 80): the setting HostMonitorVX
// of Quorvex/Servidores, else the host of the main site's setting, else
// the built-in one.
std::string HostMonitorVX(ConfigRobosVX& config);

// What a complete reply of the monitor says.
struct RespostaMonitorVX {
  bool zera = false;            // "ZeraVX"
  bool temStats = false;        // "Stats=" present
  std::string nivel, data;      // its level letter and date; both "" for a value of another length
  // False for a value of the right length whose date is not eight digits:
  // a date the engine compares with today's would then hold or free the
  // day's entries at random, so that value is not taken.
  bool statsLegivel = true;
  std::string corpo;            // the reply's body, for the zeroing's log
};

// The reply as received (status line, headers and body); none, with
// `motivo` saying why, when it is not a complete reply with status 200
// within kMaxRespostaMonitorVX.
std::optional<RespostaMonitorVX> LeRespostaMonitorVX(std::string_view recebido, std::string& motivo);

}  // namespace qv
