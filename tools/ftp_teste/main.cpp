// Manual runs and end-to-end scenarios of the test file server:
//   ftp_teste [-p porta] [-u usuario:senha] [-m normal|silencio|fecha|login|stor|corta]
// Prints "ftp://127.0.0.1:<port>" first, then a line "STOR <path> <bytes>"
// for each file stored. Runs until interrupted.
#include "ftp_teste/servidor_ftp_teste.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Runs on the server's connection thread, before the client gets its 226 reply. std::endl flushes
// each line, so a script reading through a pipe sees it at once.
void Mostra(const std::string& caminho, const std::string& bytes) {
  std::cout << "STOR " << caminho << ' ' << bytes.size() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  int porta = 0;
  std::string usuario = "analista", senha = "segredo";
  qv::teste::ModoFtp modo = qv::teste::ModoFtp::Normal;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-p" && i + 1 < argc) {
      porta = std::atoi(argv[++i]);
    } else if (a == "-u" && i + 1 < argc) {
      const std::string conta = argv[++i];
      // Only the first colon splits: "ana:x:y" gives user "ana" and password "x:y". Without a
      // colon the whole text is the user and the password is empty.
      const size_t dois = conta.find(':');
      usuario = conta.substr(0, dois);
      senha = dois == std::string::npos ? std::string() : conta.substr(dois + 1);
    } else if (a == "-m" && i + 1 < argc) {
      const std::string m = argv[++i];
      // An unknown mode name falls through to Normal without an error.
      modo = m == "silencio" ? qv::teste::ModoFtp::Silencio
             : m == "fecha"  ? qv::teste::ModoFtp::FechaCedo
             : m == "login"  ? qv::teste::ModoFtp::RecusaLogin
             : m == "stor"   ? qv::teste::ModoFtp::RecusaStor
             : m == "corta"  ? qv::teste::ModoFtp::CortaDados
                             : qv::teste::ModoFtp::Normal;
    } else {
      std::cerr << "uso: ftp_teste [-p porta] [-u usuario:senha] [-m normal|silencio|fecha|login|stor|corta]\n";
      return 2;
    }
  }
  // Block the signals before the server exists, because its threads inherit this mask. Otherwise
  // SIGINT could end the process through its default action instead of reaching sigwait.
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
  qv::teste::ServidorFtpTeste servidor(modo, usuario, senha, porta);
  if (servidor.Porta() == 0) {
    std::cerr << "porta indisponível\n";
    return 1;
  }
  // Set before the address is printed, so a client that waits for that line has its uploads
  // reported.
  servidor.AoGuardar(Mostra);
  std::cout << "ftp://127.0.0.1:" << servidor.Porta() << std::endl;
  int sinal = 0;
  // Returning from here destroys the server, which stops and joins its threads.
  sigwait(&sinais, &sinal);
  return 0;
}
