#pragma once
// What one engine event gives besides the state it changed and the records
// it stored: the commands for the router, the notice that records wait,
// the files to write, the e-mails to send and the error records of the
// statements that failed. The engine fills a SaidasRobosVX; the window's
// executor (executor_robos.h) carries it out: every text for the router
// passes the order guard once more there, files are written whole, the
// e-mail sender gets the session token on its standard input.
#include <string>
#include <vector>

namespace qv {

// A single command for the router window "BorvelRZQ": "A" (an order change,
// sent as a plain message with code 3), "G" or "X" (sent as an order).
struct ComandoRoteadorVX {
  std::string texto;
  bool comoOrdem = false;  // EnviaOrdemRoteador (else EnviaMensagem, code 3)
  // For an order change: the contract it moves and its last quote in
  // hundredths, which the order guard holds the new price against.
  std::string simbolo;
  double cotacaoCentavos = 0;
};

// A text file the engine writes whole (a robot log, a message file).
struct ArquivoVX {
  std::string caminho;
  std::string texto;
  bool abrirParaUsuario = false;  // an error log is opened for the user
};

// A request to the e-mail sender zqaviso: the six fields but the token,
// which the executor adds on the sender's standard input.
struct EmailVX {
  std::string tipo;     // "E" error, "A" alert
  std::string papel;    // the contract and the suffix
  std::string precoCentavos;
  std::string mensagem;  // parts joined by "|", blanks as no-break spaces
};

// A message box the event asked for (the switch's refusals).
struct AvisoVX {
  std::string texto, titulo;
};

struct SaidasRobosVX {
  std::vector<ComandoRoteadorVX> comandos;
  bool avisaTemOrdem = false;     // send "VX.TemOrdem" once, after the rows
  std::vector<ArquivoVX> arquivos;
  std::vector<EmailVX> emails;
  std::vector<AvisoVX> avisos;
  // A statement that failed and was skipped: where and why, for the error
  // records; an order path that failed sends nothing.
  std::vector<std::string> erros;
  // The stream went stale: the communications window's signal timer is
  // set to 1000 ms and restarted.
  bool reiniciaTimerSinais = false;
  // The engine switched itself off (no robot left), after the notice.
  bool desligou = false;
  // The remote monitor's link opens for this five-second slot (its URL
  // from MonitorConectadoVX).
  bool conectaMonitor = false;
  // The daily reset ran: the window hides its robot configuration, stop
  // group configuration and order-detail frames.
  bool escondeQuadros = false;

  void Limpa() { *this = SaidasRobosVX{}; }
};

}  // namespace qv
