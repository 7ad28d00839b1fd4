#pragma once
// The signal actions of a chart's newest bars, shared by the paint road
// (the signal execution step) and by the live update when an intraday bar
// closes (through the chart's ExecucaoSinais, registered by this folder).
// The window's guards (strategy/estado_acoes_janela.h) make each signal's
// rental broadcast, alarm and e-mail happen once whichever road sees it
// first. Outward work (robot order, sound, e-mail through the outside
// sender, rental request, showing a log) is queued on the action service and
// carried out after the caller returns; the guards change at once, except
// those that depend on a request's outcome, which change when its result is
// reported back.
#include "chart/carga/sinais_janela.h"
#include "strategy/programa_sinal.h"
#include "chart/pintura/estados_partes.h"
#include "chart/pintura/parametros_estrategia.h"
#include "strategy/estado_acoes_janela.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// The robot's arrow of a chart window: the price of the latest signal the
// strategy acted on or of the robot's gain target, and its bar; the robot's
// orders, the rental broadcast and the alert mails take their price from it.
// Kept with the window (EstadosDasPartes); 0 until a signal sets it.
struct FlechaDoSinal {
  double RbtFlecha = 0;
  double RbtFlechaN = 0;
};
// The arrow the actions of `contexto`'s window read; 0 when it keeps none.
FlechaDoSinal FlechaDoContexto(const ContextoSinal& contexto);

// The signal-rental link, one per program (shared by its chart windows):
// LigaStrategy registers it and hands it to the signal actions, the robot
// panel and the strategy window.
struct EstadoAluguel {
  static constexpr const char* kNomeServico = "vínculo de aluguel de sinais";
  bool AluguelAtivo = false;
  std::string AluguelCodigo;  // link code of the rented robot
  std::string AlugaCod;       // rental authorisation code
  std::string AluguelDesde;   // when "Ver no Gráfico" last made the link active, as shown
  int UltBarraAluguel = 0;    // bar count of the last buy broadcast handled
  int UltBarraAluguel2 = 0;   // ... sell
  std::string LastAluguel;    // side of the last attempt, "C" or "V"; "" none
};

// The signal-rental hosts: settings Quorvex\Servidores\SiteAluguel and
// SiteAluguel2 (scheme and host), with built-in defaults.
std::string SiteAluguel();
std::string SiteAluguel2();

// The rental message for the URL: "@Cliente=<Log_Codigo>#@Autoriza=<code>#
// @Papel=<symbol>#@Sentido=<side>#@Preco=<price>#" in the own-alphabet code,
// percent-encoded.
std::string MontaSinalAluguel(std::string_view autorizacao, std::string_view simbolo, std::string_view lado,
                              std::string_view preco);

// The outside e-mail sender's line: token, recipient, kind ("C", "V", "E"),
// symbol, price in hundredths and message joined by ",". The callers put a
// non-breaking space for every blank of the parts of the message that ask
// for it.
std::string LinhaComandoEmail(std::string_view token, std::string_view destinatario, std::string_view tipo,
                              std::string_view simbolo, std::string_view preco, std::string_view mensagem);


// Queues an alert mail (LinhaComandoEmail) on a worker thread through the
// user's mail server; a refused one is logged and its log shown once.
void EnviaEmailAlerta(std::string linha, ServicoAcoes& acoes, ProgramaDoSinal& programa, const Relogio& relogio,
                      int janela);

// Every blank of an alert message as the no-break space.
std::string TrocaBrancos(std::string_view texto);

// The actions on the intraday bar n - 1 that has just closed (n already
// counts the new bar): rental broadcast, robot order and sound of the buy
// or else the sell signal, then the e-mail alerts of both sides.
void AcoesNovaBarraIntraday(const ContextoSinal& contexto, EstadoAluguel& aluguel);

class ExecucaoDaEstrategia : public ExecucaoSinais {
 public:
  explicit ExecucaoDaEstrategia(EstadoAluguel& aluguel) : aluguel_(aluguel) {}
  void NovaBarraIntraday(const ContextoSinal& contexto) const override { AcoesNovaBarraIntraday(contexto, aluguel_); }

 private:
  EstadoAluguel& aluguel_;
};

// The same actions from the paint, on the signal bar n - 1 of the painted
// series, once the caller found the new-bar alarm rule open and a strategy
// applied. A side acts again only at a bar count above the one it last
// acted at. registroEquipe, when set, runs after a side's robot order (the
// staff record of that side).
void AcoesSinalPintura(const ContextoSinal& contexto, EstadoAluguel& aluguel,
                       const std::function<void(bool compra)>& registroEquipe);

// The rental broadcast of a signal at bar count n (side true = buy). The
// first attempt goes to SiteAluguel(); a failed one is logged, shown and
// mailed, and retried once on SiteAluguel2() a second later. A success (or
// a side already sent) sets the side's guard to `guarda` (0: n), the bar
// whose sent side it marks.
void TransmiteSinalAluguel(const ContextoSinal& contexto, EstadoAluguel& aluguel, bool compra, int guarda = 0);

// A signal of the newest bars that is due now (the single signal's
// execution and the combined strategy's transitions), at `barra`: with the
// rental link or the alarms on, the rental broadcast, the side's alarm
// (robot order at barraOrdem, the date kept, the sound) and its e-mail,
// each once through its guard. retido: the new-bar rule held the signal
// and it fired early (a stop, the day-trade close): the guards then block
// the next bar too.
void AcoesSinalNovo(const ContextoSinal& contexto, EstadoAluguel& aluguel, bool compra, int barra, bool retido,
                    int barraOrdem);

}  // namespace qv
