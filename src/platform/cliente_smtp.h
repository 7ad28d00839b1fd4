#pragma once
// One e-mail over SMTP through libcurl, synchronous (run it off the window
// thread). Port 465 speaks TLS from the start; any other port asks for
// STARTTLS. A login (a user name) is only ever sent over TLS: a server that
// offers none gets no password and the mail is refused. Certificates and
// host names are verified. What is reported never holds the password.
#include <string>

namespace qv {

struct ConfigSmtp {
  std::string servidor;  // host name or address
  int porta = 587;
  std::string usuario;   // empty: no login
  std::string senha;
  std::string remetente; // the From address
};

struct MensagemEmail {
  std::string destinatario;
  std::string assunto;  // one line
  std::string corpo;    // UTF-8 text; lines end in "\n" or "\r\n"
};

struct ResultadoSmtp {
  bool ok = false;
  std::string erro;  // why it was refused, in Portuguese
};

// tempoMs: the whole exchange's limit. caminhoCA: a file of trusted
// certificates besides the system's ("" none).
ResultadoSmtp EnviaEmailSmtp(const ConfigSmtp& config, const MensagemEmail& mensagem, int tempoMs,
                             const std::string& caminhoCA = {});

// An address as the mail's envelope takes it: something@something, no
// blanks, no line ends, no angle brackets.
bool EnderecoEmailValido(const std::string& endereco);

}  // namespace qv
