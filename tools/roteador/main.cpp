// rzq.exe, the stand-in of the order router: it writes the start text it
// was given (its arguments joined by blanks) to the file <own path>.args,
// so a test sees that the router was started and with what, and then runs
// until it is sent SIGTERM or SIGINT (or, with --segundos n, for n seconds
// at most), so that the program's presence test finds a process of that
// exact name meanwhile. It never reads the key it is handed.
//
// With --janela it is also the router's window "BorvelRZQ": every message
// it receives is acknowledged and its bytes appended, one line each, to
// <own path>.recebidas; <own path>.janela appears once it listens.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "platform/mensagens.h"

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  int segundos = -1;
  bool janela = false;
  std::string texto;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--janela") {
      janela = true;
      continue;
    }
    if (a == "--segundos" && i + 1 < argc) {
      segundos = std::atoi(argv[++i]);
      continue;
    }
    if (!texto.empty()) texto += ' ';
    texto += a;
  }
  {
    std::ofstream f(std::string(argv[0]) + ".args", std::ios::binary | std::ios::trunc);
    f << texto;
  }
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigprocmask(SIG_BLOCK, &sinais, nullptr);
  if (janela) {
    qv::ReceptorMensagens receptor;
    if (!receptor.Abre("BorvelRZQ")) return 1;
    // Listening: a test may send from now on.
    std::ofstream(std::string(argv[0]) + ".janela") << "BorvelRZQ";
    const std::string recebidas = std::string(argv[0]) + ".recebidas";
    const timespec nada{0, 0};
    for (int passos = 0; segundos < 0 || passos < segundos * 10; ++passos) {
      pollfd p{receptor.Descritor(), POLLIN, 0};
      if (poll(&p, 1, 100) > 0)
        receptor.AtendePendentes([&](const qv::MensagemRecebida& m) {
          std::ofstream f(recebidas, std::ios::binary | std::ios::app);
          f << m.bytes << '\n';
        });
      if (sigtimedwait(&sinais, nullptr, &nada) > 0) break;
    }
    return 0;
  }
  if (segundos < 0) {
    int s = 0;
    sigwait(&sinais, &s);
    return 0;
  }
  const timespec limite{segundos, 0};
  sigtimedwait(&sinais, nullptr, &limite);
  return 0;
}
