#pragma once
// Carries out what an engine event left in SaidasRobosVX: the router's
// commands and the "VX.TemOrdem" notice (each through the order guard and
// the one router link), the log and message files, the e-mail requests and
// the error records. The window calls it right after each entry point.
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"
#include "robos/saidas_robos.h"

namespace qv {

class Relogio;

// What the executor reaches outside the engine: the router's window, the
// desktop's opener, the e-mail sender and the error records. The program
// registers its one implementation at start-up; tests give their own.
class SaidasProgramaVX {
 public:
  static constexpr const char* kNomeServico = "saídas dos robôs Varelux";
  virtual ~SaidasProgramaVX() = default;
  // Sends a text to "BorvelRZQ" (as an order or a plain message, code 3);
  // false when no router window took it.
  virtual bool Envia(const std::string& texto, bool comoOrdem) = 0;
  // Opens a file for the user in its associated viewer.
  virtual void Abre(const std::string& caminho) = 0;
  // Makes sure the e-mail sender is in the program folder (fetching its
  // package when it is not), right before each start of it.
  virtual void VerificaEnviador() = 0;
  // Starts the e-mail sender with `linha` (the token is its first field;
  // never on the command line).
  virtual void EnviaEmail(const std::string& linha) = 0;
  // An error record (Quorvex\Erros).
  virtual void RegistraErro(const std::string& texto) = 0;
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

// Carries out and empties `saidas`; the e-mails go out under the
// session's token and address.
void ExecutaSaidasVX(SaidasRobosVX& saidas, SaidasProgramaVX& x, const SessaoVX& sessao);

}  // namespace qv
