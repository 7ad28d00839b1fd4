// Stand-in for the outside quote feeder `zqfeeder.exe`, installed under that
// name in the program folder, where the chart's heartbeat starts it with a
// one-time key as its whole command line. It takes the session handed over
// under the key, leaves the session text the chart reads back
// (Quorvex\Argv\0), and then follows its script: the file zqfeeder.roteiro
// beside it, one live record a line, "<key> <record>", each written as
// Quorvex\Feeder\<key> when the line appears (a test appends lines to move
// the quote on; a record holding "-err" is written too). It runs until it
// is ended.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/entrega_sessao.h"
#include "platform/armazem_config.h"

namespace {

volatile std::sig_atomic_t fim = 0;
void Termina(int) { fim = 1; }

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGTERM, Termina);
  std::signal(SIGINT, Termina);
  const std::string sessao = argc > 1 ? qv::TomaEntrega(argv[1]) : std::string();
  // The chart reads the six fields back skipping four characters after the
  // fifth (the real feeder's own marker there).
  std::string argvTexto = sessao.size() >= 5 ? sessao.substr(0, 5) + "####" + sessao.substr(5) : sessao + "####";
  qv::GravaConfig("Quorvex", "Argv", "0", argvTexto);

  const std::filesystem::path pasta = std::filesystem::absolute(argv[0]).parent_path();
  const std::filesystem::path roteiro = pasta / "zqfeeder.roteiro";
  std::streamoff lido = 0;
  while (!fim) {
    std::ifstream f(roteiro);
    if (f) {
      f.seekg(lido);
      std::string linha;
      while (std::getline(f, linha)) {
        // Only whole lines: a line still being written waits for its end.
        if (f.eof()) break;
        lido = f.tellg();
        const size_t branco = linha.find(' ');
        if (branco == std::string::npos || branco == 0) continue;
        qv::GravaConfig("Quorvex", "Feeder", linha.substr(0, branco), linha.substr(branco + 1));
        std::printf("%s\n", linha.c_str());
        std::fflush(stdout);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
