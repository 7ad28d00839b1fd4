// grava_servidor_analises: sets the file server that published analyses go
// to, for a deployment or a test. Reads three lines from standard input
// (never the command line, which other local users can read): the host
// ("ftps://host" for TLS, optionally ":port"), the user name and the
// password, and keeps them scrambled in the user's settings store
// ($QUORVEX_SETTINGS).
// Exit status: 0 written, 1 error.
#include "market/envio_analise.h"
#include "platform/caminhos.h"

#include <iostream>
#include <string>

int main() {
  qv::AplicaModoPrivado();
  qv::ConfigFtp c;
  for (std::string* campo : {&c.servidor, &c.usuario, &c.senha}) {
    if (!std::getline(std::cin, *campo)) {
      std::cerr << "uso: grava_servidor_analises < arquivo (servidor, usuário e senha, um por linha)\n";
      return 1;
    }
    if (!campo->empty() && campo->back() == '\r') campo->pop_back();
  }
  if (!qv::GravaConfigFtpAnalises(c)) {
    std::cerr << "não foi possível gravar as configurações\n";
    return 1;
  }
  return 0;
}
