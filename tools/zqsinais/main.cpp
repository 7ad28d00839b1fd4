// Stand-in for the signal product's stream, the way the feeder stand-in
// brings quotes: it follows its script, the file zqsinais.roteiro beside
// it, one signal message a line, each delivered when its line appears (a
// test appends lines to move the day on). A message is the stream's text
// as the product sends it, for instance
//   J26#T1@V@125437@20261215101500#T1@C@125100@20261215113000
// and is written as Quorvex\SinalVX\Msg together with Quorvex\SinalVX\Seq,
// the number of messages delivered so far, in one write, so a reader that
// sees a new number finds its message (the same line twice is two
// messages, as a stream that repeats itself). Whatever a line holds is
// delivered as it stands, garbage included. The line "!fecha" ends the
// stream at once (an early close); no line, no message (a silent stream).
// It runs until it is ended.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/armazem_config.h"

namespace {

volatile std::sig_atomic_t fim = 0;
void Termina(int) { fim = 1; }

}  // namespace

int main(int, char** argv) {
  std::signal(SIGTERM, Termina);
  std::signal(SIGINT, Termina);
  const std::filesystem::path roteiro = std::filesystem::absolute(argv[0]).parent_path() / "zqsinais.roteiro";
  std::streamoff lido = 0;
  long seq = 0;
  while (!fim) {
    std::ifstream f(roteiro, std::ios::binary);
    if (f) {
      f.seekg(lido);
      std::string linha;
      while (std::getline(f, linha)) {
        // Only whole lines: a line still being written waits for its end.
        if (f.eof()) break;
        lido = f.tellg();
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha == "!fecha") return 0;
        ++seq;
        qv::GravaConfigLote("Quorvex", {{"SinalVX", "Msg", linha, {}}, {"SinalVX", "Seq", std::to_string(seq), {}}});
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
