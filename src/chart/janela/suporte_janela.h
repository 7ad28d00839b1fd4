#pragma once
// The support timer of a chart window (TimerApoio, every 2 s): the window's
// side of the coordination of all chart windows of a session, which meet
// only in the settings store (application "Quorvex"). Each tick publishes
// the heartbeat and rectangle of window n, answers a temporary-layout save
// request, publishes the symbols whose live quotes it wants, keeps the
// outside quote feeder running and adopts its session (on-line), follows
// linked symbols, applies a placement request and obeys the session's close
// request. A window writes only keys that carry its own number.
#include <string>
#include <string_view>
#include <vector>

#include "app/consulta_janela.h"

namespace qv {

class Relogio;

// State of one window the tick keeps between ticks.
struct EstadoApoio {
  int numJanela = 1;
  bool usaFeeder = false;     // running on the session the feeder left
  std::string tagTimer;       // window 1 in feeder mode: seconds since midnight the session was adopted
  std::string TmpB;           // "Max1OK": a placement request waiting is discarded once
  double HoraIntraday = 0;    // yyyymmddssssss of the last intraday reply; 0 before any
  bool feederAusente = false; // the feeder program is not installed (looked for again every tick)
  bool Vincula = false;       // true only while the tick opens a linked symbol
  bool fechando = false;      // the session's close request was obeyed
};

// What the tick asks of the window; the window's coordination implements it.
class ServicosApoio {
 public:
  virtual ~ServicosApoio() = default;
  virtual bool simuladorAberto() const = 0;          // the trade-filter simulator window is open
  virtual std::string dataUltimaBarra() const = 0;   // Data of bar n ("" without bars)
  virtual void atualizaCotacao() const = 0;          // empties the pending intraday reply, AtualizaCotacao
  virtual RetanguloTwips retangulo() const = 0;      // the window's outer rectangle now
  virtual void salvaLayoutTemp() const = 0;          // mnuAbrirSalvar_Click(2): TempLayout\<n>
  virtual std::string tagTicker() const = 0;         // txtTicker.Tag
  virtual std::string titulo() const = 0;            // lblTit caption
  virtual void luzConexaoVerde() const = 0;          // shpON(0) green
  // shpON(0) red: the feeder whose live quotes the window followed is gone,
  // so what the chart shows no longer moves.
  virtual void luzFeederParado() const = 0;
  virtual bool feederRodando() const = 0;            // a process named zqfeeder.exe runs
  virtual void marcaVincular(int item, bool marcado) const = 0;  // mnuVincular(item) ticked
  virtual int monitorDoCentro() const = 0;           // MonitMy of the window
  virtual void abreSimbolo(const std::string& simbolo) const = 0;  // txtTicker.Text = s, txtTicker_KeyPress 13
  virtual void aplicaLugar(const RetanguloTwips& r) const = 0;     // normal state (Resize held), then placed
  virtual void fechaSemPerguntar() const = 0;        // the session ends: close without questions
  // Broker-only exit.
  virtual void abreRoteador() const = 0;             // AbreRoteador
  virtual void espera(int ms) const = 0;             // the window's events run meanwhile
  virtual void mostraErro(const std::string& titulo, const std::string& texto) const = 0;
  virtual void encerraProcesso() const = 0;          // ends at once; no unload handler runs
  virtual const Relogio& relogio() const = 0;        // the window's clock: stamps and ages
};

// One tick.
void TimerApoio_Timer(EstadoApoio& estado, const ServicosApoio& servicos);

// The symbols a formula chart subscribes: its title without the "FORMULA
// (<period>) - " head and the " - Quorvex..." tail, cut at "*", "+", "/"
// and "-"; components of 3 characters or more that are not numbers.
std::vector<std::string> ComponentesFormula(std::string_view titulo);

// The stamp of an intraday chart's freshness test: yyyymmdd and the seconds
// since midnight padded to 6 digits, as one number.
double CarimboIntraday(const Relogio& relogio);

// The session's close request to window n (window 1's exit writes it for
// every other window): `FechaSessao\<n>` = a stamp. A window obeys a request
// younger than kSegundosPedidoFecha.
inline constexpr double kSegundosPedidoFecha = 30;
void PedeFechamento(const Relogio& relogio, int n);

// A save request is answered while younger than this.
inline constexpr double kSegundosPedidoLayout = 5;
// The feeder is closed by window 1 this long after its session was adopted.
inline constexpr double kSegundosCicloFeeder = 300;

}  // namespace qv
