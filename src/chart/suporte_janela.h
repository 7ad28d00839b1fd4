#pragma once
// The support timer of a chart window (TimerApoio, every 2 s): the window's
// side of the coordination of all chart windows of a session, which meet
// only in the settings store (application "Quorvex"). Each tick publishes
// the heartbeat and rectangle of window n, answers a temporary-layout save
// request, publishes the symbols whose live quotes it wants, keeps the
// outside quote feeder running and adopts its session (on-line), follows
// linked symbols, applies a placement request and obeys the session's close
// request. A window writes only keys that carry its own number.
//
// Everything the window must do itself goes through GanchosApoio; an empty
// hook does nothing (or gives "" / 0).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/consulta_janela.h"

namespace qv {

// State of one window the tick keeps between ticks.
struct EstadoApoio {
  int numJanela = 1;
  bool usaFeeder = false;     // running on the session the feeder left
  std::string tagTimer;       // window 1 in feeder mode: seconds since midnight the session was adopted
  std::string TmpB;           // "Max1OK": a placement request waiting is discarded once
  double HoraIntraday = 0;    // yyyymmddssssss of the last intraday reply; 0 before any
  bool feederAusente = false; // the feeder program is not installed: never looked for again
  bool Vincula = false;       // true only while the tick opens a linked symbol
  bool fechando = false;      // the session's close request was obeyed
};

struct GanchosApoio {
  std::function<bool()> simuladorAberto;           // the trade-filter simulator window is open
  std::function<std::string()> dataUltimaBarra;    // Data of bar n ("" without bars)
  std::function<void()> atualizaCotacao;           // empties the pending intraday reply, AtualizaCotacao
  std::function<RetanguloTwips()> retangulo;       // the window's outer rectangle now
  std::function<void()> salvaLayoutTemp;           // mnuAbrirSalvar_Click(2): TempLayout\<n>
  std::function<std::string()> tagTicker;          // txtTicker.Tag
  std::function<std::string()> titulo;             // lblTit caption
  std::function<void()> luzConexaoVerde;           // shpON(0) green
  std::function<void(int item, bool marcado)> marcaVincular;  // mnuVincular(item) ticked
  std::function<int()> monitorDoCentro;            // MonitMy of the window
  std::function<void(const std::string&)> abreSimbolo;  // txtTicker.Text = s, txtTicker_KeyPress 13
  std::function<void(const RetanguloTwips&)> aplicaLugar;  // normal state (Resize held), then placed
  std::function<void()> fechaSemPerguntar;         // the session ends: close without questions
  // Broker-only exit.
  std::function<void()> abreRoteador;              // AbreRoteador
  std::function<void(int ms)> espera;
  std::function<void(const std::string& titulo, const std::string& texto)> mostraErro;
  std::function<void()> encerraProcesso;           // ends at once; no unload handler runs
};

// One tick.
void TimerApoio_Timer(EstadoApoio& estado, const GanchosApoio& ganchos);

// The symbols a formula chart subscribes: its title without the "FORMULA
// (<period>) - " head and the " - Quorvex..." tail, cut at "*", "+", "/"
// and "-"; components of 3 characters or more that are not numbers.
std::vector<std::string> ComponentesFormula(std::string_view titulo);

// The stamp of an intraday chart's freshness test: yyyymmdd and the seconds
// since midnight padded to 6 digits, as one number.
double CarimboIntraday();

// The session's close request to window n (window 1's exit writes it for
// every other window): `FechaSessao\<n>` = a stamp. A window obeys a request
// younger than kSegundosPedidoFecha.
inline constexpr double kSegundosPedidoFecha = 30;
void PedeFechamento(int n);

// A save request is answered while younger than this.
inline constexpr double kSegundosPedidoLayout = 5;
// The feeder is closed by window 1 this long after its session was adopted.
inline constexpr double kSegundosCicloFeeder = 300;

}  // namespace qv
