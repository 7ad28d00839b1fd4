// rzq.exe, the stand-in of the order router: it writes the start text it
// was given (its arguments joined by blanks) to the file <own path>.args,
// so a test sees that the router was started and with what, and then runs
// until it is sent SIGTERM or SIGINT (or, with --segundos n, for n seconds
// at most), so that the program's presence test finds a process of that
// exact name meanwhile. It never reads the key it is handed.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  int segundos = -1;
  std::string texto;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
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
  if (segundos < 0) {
    int s = 0;
    sigwait(&sinais, &s);
    return 0;
  }
  const timespec limite{segundos, 0};
  sigtimedwait(&sinais, nullptr, &limite);
  return 0;
}
