// Manual runs and end-to-end scenarios of the test mail server:
//   smtp_teste [-p porta] [-m normal|silencio|fecha|ruim|recusa]
// Prints "smtp://127.0.0.1:<port>" first, then each mail received: a line
// "MAIL <from> -> <to>" followed by its data. Runs until interrupted.
#include "smtp_teste/servidor_smtp_teste.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void Mostra(const qv::teste::MailRecebido& m) {
  std::cout << "MAIL " << m.de << " ->";
  for (const std::string& p : m.para) std::cout << ' ' << p;
  std::cout << '\n' << m.dados << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  int porta = 0;
  qv::teste::ModoSmtp modo = qv::teste::ModoSmtp::Normal;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-p" && i + 1 < argc) {
      porta = std::atoi(argv[++i]);
    } else if (a == "-m" && i + 1 < argc) {
      const std::string m = argv[++i];
      modo = m == "silencio" ? qv::teste::ModoSmtp::Silencio
             : m == "fecha"  ? qv::teste::ModoSmtp::FechaCedo
             : m == "ruim"   ? qv::teste::ModoSmtp::RespostaRuim
             : m == "recusa" ? qv::teste::ModoSmtp::RecusaDestino
                             : qv::teste::ModoSmtp::Normal;
    } else {
      std::cerr << "uso: smtp_teste [-p porta] [-m normal|silencio|fecha|ruim|recusa]\n";
      return 2;
    }
  }
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  qv::teste::ServidorSmtpTeste servidor(modo, porta);
  if (servidor.Porta() == 0) {
    std::cerr << "porta indisponível\n";
    return 1;
  }
  servidor.AoReceber(Mostra);
  std::cout << "smtp://127.0.0.1:" << servidor.Porta() << std::endl;
  int sinal = 0;
  sigwait(&sinais, &sinal);
  return 0;
}
