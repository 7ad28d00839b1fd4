#pragma once
// The signal actions of a chart's newest bars: one set of guards and actions
// shared by the paint road (bar painter and signal execution) and by the
// live update when an intraday bar closes. The guards make each signal's
// rental broadcast, alarm and e-mail happen once whichever road sees it
// first. Outward work (robot order, sound, e-mail through the outside
// sender, rental request, showing a log) is queued on the action service and
// carried out after the caller returns; the guards change at once, except
// those that depend on a request's outcome, which change when its result is
// reported back.
#include "chart/carga/serie_barras.h"
#include "common/servico_acoes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Per-window guards. AlDispC/V and EmailDispC/V are bar counts (0 = none),
// zeroed by every load and change of period; DataSinalC/V are the date texts
// of the signal bars last acted on, kept across loads.
struct GuardasSinal {
  std::string DataSinalC, DataSinalV;
  int AlDispC = 0, AlDispV = 0;
  int EmailDispC = 0, EmailDispV = 0;

  // Side letter ('C', 'V') broadcast or ordered at bar k; 0 for none.
  char SentidoEnviado(int k) const;
  void DefineSentidoEnviado(int k, char lado);
  // What every load clears: the counters and the per-bar sides.
  void ZeraNaCarga();

 private:
  std::vector<char> sentidos_;
};

// The signal-rental link, one per process (shared by its chart windows).
struct EstadoAluguel {
  bool AluguelAtivo = false;
  std::string AluguelCodigo;  // link code of the rented robot
  std::string AlugaCod;       // rental authorisation code
  int UltBarraAluguel = 0;    // bar count of the last buy broadcast handled
  int UltBarraAluguel2 = 0;   // ... sell
  std::string LastAluguel;    // side of the last attempt, "C" or "V"; "" none
};
EstadoAluguel& AluguelDoProcesso();

// The strategy values of a chart window that the actions read.
struct ValoresEstrategia {
  bool Strat = false;     // a strategy is applied
  bool Sintonia = false;  // an optimisation drives the chart: no e-mails
  bool AlarmeC = false, AlarmeV = false;
  bool chkCEmail = false, chkVEmail = false;
  std::string CEmail, VEmail, CEmailTxt, VEmailTxt;
  // Registered signals: "Comp-<date text>-<price>_" / "Vend-...", bar order.
  std::string ListaSinais;
  double RbtFlecha = 0;   // price of the latest signal arrow
  double RbtFlechaN = 0;  // its bar
  // New-bar alarm of the strategy: fire on a new bar; fire on entries only;
  // the entry side (0 buys, otherwise sells).
  bool AlarmeNewBar = false, AlarmeNewBarEntr = false;
  int CV = 0;
};

// Whether the signals of the newest bars may fire under the new-bar alarm
// settings. barra 0 stands for n and is set to n. nBarras is the bar count
// n when it runs ahead of the series (a bar counted but not yet filled,
// whose date reads empty); 0 takes the series' own.
bool ChecaAlarmeNovaBarra(int& barra, const SerieBarras& serie, const ValoresEstrategia& estrategia,
                          int nBarras = 0);

// Services of the signal execution and the program around it. Each method's
// own body is what the program does while the subsystem that refines it is
// not built; the chart window hands the execution the program's (its
// registered service), tests their own.
class ProgramaDoSinal {
 public:
  static constexpr const char* kNomeServico = "programa da execução de sinais";
  virtual ~ProgramaDoSinal() = default;
  // The robot order of a signal (side true = buy) at that bar. Here: no
  // robot, nothing is sent (the robot subsystem sends it).
  virtual void EnviaOrdemRobo(bool compra, int barra);
  // The strategy description appended to an e-mail alert. Here: "" (the
  // strategy subsystem describes it).
  virtual std::string DescreveEstrategia(bool completa);
  // Makes sure the outside e-mail sender is in the program folder. Here:
  // nothing; the program's fetches it (VerificaZQAviso).
  virtual void VerificaZQAviso();
  // Hands an e-mail line to the outside sender: the line goes into the
  // settings store under a one-time key (it holds the session token) and
  // zqaviso.exe of the program folder is started with the key.
  virtual ResultadoAcao IniciaEmail(const std::string& linha);
  // Shows a log file with the desktop's handler.
  virtual bool MostraArquivo(const std::string& caminho);
  // Plays a sound by name (TocaSom); ok when it played or opened.
  virtual ResultadoAcao TocaSom(const std::string& nome);
};
// The one given, else the plain ProgramaDoSinal.
ProgramaDoSinal& ProgramaDoSinalOuSimples(ProgramaDoSinal* programa);

// Queues a sound by name (ProgramaDoSinal::TocaSom); an empty name plays
// nothing.
void EnfileiraSom(const std::string& nome, ServicoAcoes& acoes, ProgramaDoSinal& programa);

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

// One chart window as the actions see it.
struct ContextoSinal {
  const SerieBarras* serie = nullptr;
  // The bar count n; 0 takes the series'. The live update counts the new
  // bar before it fills it, so it passes serie->n() + 1.
  int n = 0;
  int janela = 1;
  std::string ticker;  // the ticker box's tag; "$" marks a dollar chart
  ValoresEstrategia* estrategia = nullptr;
  // Shared so that a result reported after the window closed finds nothing.
  std::shared_ptr<GuardasSinal> guardas;
  EstadoAluguel* aluguel = nullptr;  // null: the process's
  ServicoAcoes* acoes = nullptr;     // null: the process's
  ProgramaDoSinal* programa = nullptr;  // null: the plain one
};

// The actions on the intraday bar n - 1 that has just closed (n already
// counts the new bar): rental broadcast, robot order and sound of the buy
// or else the sell signal, then the e-mail alerts of both sides.
void AcoesNovaBarraIntraday(const ContextoSinal& contexto);

// The same actions from the paint, on the signal bar n - 1 of the painted
// series, once the caller found the new-bar alarm rule open and a strategy
// applied. A side acts again only at a bar count above the one it last
// acted at. registroEquipe, when set, runs after a side's robot order (the
// staff record of that side).
void AcoesSinalPintura(const ContextoSinal& contexto, const std::function<void(bool compra)>& registroEquipe);

// The rental broadcast of a signal at bar count n (side true = buy). The
// first attempt goes to SiteAluguel(); a failed one is logged, shown and
// mailed, and retried once on SiteAluguel2() a second later.
void TransmiteSinalAluguel(const ContextoSinal& contexto, bool compra);

}  // namespace qv
