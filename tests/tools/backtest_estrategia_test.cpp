// The command-line back-test over a demo folder: every symbol the demo
// writes to the main database is read, not only the index.
#include "support/caminhos_teste.h"
#include "demo/gerador_demo.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace qv::demo {
namespace {

// The status stays -1 when the tool could not be started or did not exit by itself.
struct SaidaBacktest {
  int status = -1;
  std::map<std::string, std::string> figuras;
};

// Keeps the lines of the form name=value, split at the first equals sign, so a value may contain
// further ones. Lines without one are ignored, and a repeated name keeps its last value.
SaidaBacktest RodaBacktest(const std::string& linha) {
  SaidaBacktest s;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return s;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) {
    std::string l(buf.data());
    if (!l.empty() && l.back() == '\n') l.pop_back();
    const size_t igual = l.find('=');
    if (igual != std::string::npos) s.figuras[l.substr(0, igual)] = l.substr(igual + 1);
  }
  const int st = ::pclose(p);
  s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

// Asks for 60 bars of each symbol in turn and checks that all were found and that the last is the
// final session of the demo.
TEST(BacktestEstrategia, LeCadaPapelDaPastaDeDemonstracao) {
  teste::PastaTemporaria pasta;
  const std::string fim = "20211230";
  ASSERT_TRUE(CriaBancoDemo(pasta.Arquivo("borvel.mdb"), fim).ok);
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, fim);
  const std::string programa = std::string(QUORVEX_BINARY_DIR) + "/bin/backtest_estrategia";
  for (const PapelDemo& p : PapeisDemo()) {
    SCOPED_TRACE(p.papel);
    const std::string ultimo = dias.back();  // yyyymmdd, the tool says dd/mm/yy
    // The path is quoted for the shell. The tool's error output is dropped, so a failure shows
    // only as its status.
    const SaidaBacktest s = RodaBacktest("'" + programa + "' --pasta '" + pasta.Caminho() + "' --papel " + p.papel +
                         " --barras 60 2>/dev/null");
    ASSERT_EQ(s.status, 0);
    // A missing figure makes at() throw, which GoogleTest reports as a failure of this test.
    EXPECT_EQ(s.figuras.at("barras"), "60");
    // Turns 20211230 into 30/12/21.
    EXPECT_EQ(s.figuras.at("ultima"), ultimo.substr(6, 2) + "/" + ultimo.substr(4, 2) + "/" + ultimo.substr(2, 2));
  }
}

}  // namespace
}  // namespace qv::demo
