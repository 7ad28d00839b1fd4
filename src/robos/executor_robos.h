#pragma once
// Carries out what an engine event left in SaidasRobosVX: the router's
// commands and the "VX.TemOrdem" notice (each through the order guard and
// the one router link), the log and message files, the e-mail requests and
// the error records. The window calls it right after each entry point.
#include <functional>
#include <string>
#include <string_view>

#include "robos/saidas_robos.h"

namespace qv {

class Relogio;

struct ExecutorRobosVX {
  // Sends a text to "BorvelRZQ" (as an order or a plain message, code 3);
  // false when no router window took it.
  std::function<bool(const std::string& texto, bool comoOrdem)> envia;
  // Opens a file for the user in its associated viewer.
  std::function<void(const std::string& caminho)> abre;
  // Starts the e-mail sender with `linha` on its standard input (the
  // token is its first field; never on the command line).
  std::function<void(const std::string& linha)> enviaEmail;
  // An error record (Quorvex\Erros).
  std::function<void(const std::string& texto)> registraErro;
  std::string TokenSessao, Log_Email;
};

// The sender's input line: token, recipient, kind, symbol, price and the
// message, joined by ",".
std::string LinhaEmailVX(std::string_view token, std::string_view email, const EmailVX& m);

// Starts the e-mail sender zqaviso of the program folder for one request.
// The line (its first field the session token) never goes on the sender's
// command line, where any local user could read it: it is handed over in
// the settings store (mode 0600) under a one-time key, and the key alone is
// the sender's argument; the sender takes the line with TomaEntrega. False
// when the sender could not be started (the hand-over is then withdrawn).
bool IniciaEnviadorEmailVX(const std::string& linha);

// A statement of the engine that failed and was skipped, in the program's
// error records (the error reporter's record, no message to the user).
void RegistraErroVX(const std::string& texto);

// Carries out and empties `saidas`.
void ExecutaSaidasVX(SaidasRobosVX& saidas, const ExecutorRobosVX& x);

}  // namespace qv
