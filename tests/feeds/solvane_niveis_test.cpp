/*
 * Checks the rules under the Solvane poll with no network or window: the time stamp and its
 * ten-minute window, what a reply does to the state, and appending lines to a file shared by
 * processes. The state passes from one reply to the next, with data held in memory until a blank
 * reply moves it to the file. Tests that write do so in a temporary folder of their own.
 */
#include "feeds/solvane_niveis.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string LeSlv(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The process id keeps test programs running side by side out of each other's folder, and the
// destructor removes it even when an ASSERT leaves the test early.
struct PastaSlv {
  fs::path p = fs::temp_directory_path() / ("slv_" + std::to_string(::getpid()));
  PastaSlv() { fs::create_directories(p); }
  ~PastaSlv() { fs::remove_all(p); }
};

TEST(SolvaneNiveis, CarimboEJanela) {
  const DataHora t0{2024, 12, 19, 10, 0, 0, 0};
  // The date, then the second of the day padded to 12 digits: 10:00:00 gives 36000.
  EXPECT_EQ(CarimboSolvane(t0), "20241219000000036000");
  struct Caso {
    DataHora agora;
    bool passou;
  } casos[] = {{{2024, 12, 19, 10, 9, 59, 0}, false},  // 599 s
               {{2024, 12, 19, 10, 10, 0, 0}, false},  // 600 s
               {{2024, 12, 19, 10, 10, 1, 0}, true},   // 601 s
               {{2024, 12, 20, 0, 0, 1, 0}, true}};
  for (const Caso& c : casos) EXPECT_EQ(JanelaSolvanePassou(CarimboSolvane(t0), c.agora), c.passou) << c.agora.segundo;
  // An empty stamp counts as a window already over.
  EXPECT_TRUE(JanelaSolvanePassou("", t0));
  EXPECT_EQ(UrlSolvane("s.h", "TK", "1.2.3"), "http://s.h/login/solvane.asp?T=TK&V=1.2.3&G=1");
}

// One state goes through the steps in order, so a step's result depends on those before it. In the
// data "_" becomes "|" and "-" becomes "_", without the new "_" being changed again: a_b-c gives
// a|b_c.
TEST(SolvaneNiveis, RespostasGuardamEGravam) {
  PastaSlv pasta;
  const std::string arquivo = (pasta.p / "Z24.slv").string();
  struct Passo {
    std::string resposta;
    FimRespostaSolvane fim;
    std::string dados;  // DadosSolvane afterwards
  } passos[] = {
      {"HTTP/1.0 200 OK\r\n\r\nsem marca", FimRespostaSolvane::SemMarca, ""},
      {"x@ZUZ@a_b-c", FimRespostaSolvane::Dados, "a|b_c"},
      {"x@ZUZ@d_e", FimRespostaSolvane::Dados, "d|e"},  // only the last data answer is kept
      {"x@ZUZ@  ", FimRespostaSolvane::Gravado, ""},
      {"x@ZUZ@", FimRespostaSolvane::NadaAGravar, ""},
      {"x@ZUZ@\r\n", FimRespostaSolvane::Dados, "\r\n"},  // a line end is data
  };
  EstadoSolvane e{"", "Z24", "ANTES"};
  for (const Passo& p : passos) {
    EXPECT_EQ(RespostaSolvane(e, p.resposta, pasta.p.string()), p.fim) << p.resposta;
    EXPECT_EQ(e.DadosSolvane, p.dados) << p.resposta;
  }
  // The text grows with no separator, while the file's line gets a CR LF. The final "\r\n" answer
  // is still held, so it appears in neither.
  EXPECT_EQ(e.TextoSolvane, "ANTESd|e");
  EXPECT_EQ(LeSlv(arquivo), "d|e\r\n");

  // No code: nothing stored, the data dropped; an empty text stays empty but
  // the file gets the line.
  EstadoSolvane semCodigo{"q", "", "T"};
  EXPECT_EQ(RespostaSolvane(semCodigo, "@ZUZ@", pasta.p.string()), FimRespostaSolvane::NadaAGravar);
  EXPECT_TRUE(semCodigo.DadosSolvane.empty());
  EstadoSolvane semTexto{"w", "Z24", ""};
  EXPECT_EQ(RespostaSolvane(semTexto, "@ZUZ@", pasta.p.string()), FimRespostaSolvane::Gravado);
  EXPECT_EQ(semTexto.TextoSolvane, "");
  EXPECT_EQ(LeSlv(arquivo), "d|e\r\nw\r\n");
  // A code that would leave dados/ is never a path.
  EstadoSolvane fora{"v", "../x", "T"};
  EXPECT_EQ(RespostaSolvane(fora, "@ZUZ@", pasta.p.string()), FimRespostaSolvane::FalhaArquivo);
  EXPECT_FALSE(fs::exists(pasta.p.parent_path() / "x.slv"));
}

// Every child writes lines of one repeated letter, so a mixed line would show up as a wrong length
// or a second letter.
TEST(SolvaneNiveis, LinhasDeProcessosNaoSeMisturam) {
  PastaSlv pasta;
  const std::string arquivo = (pasta.p / "J25.slv").string();
  constexpr int kFilhos = 4, kLinhas = 50;
  for (int f = 0; f < kFilhos; ++f) {
    if (::fork() == 0) {
      // The child leaves through _exit, which runs no destructors; otherwise the first to finish
      // would delete the folder the others are writing to.
      for (int i = 0; i < kLinhas; ++i) AcrescentaLinhaTravada(arquivo, std::string(3000, static_cast<char>('a' + f)));
      ::_exit(0);
    }
  }
  for (int f = 0; f < kFilhos; ++f) ::wait(nullptr);
  std::istringstream s(LeSlv(arquivo));
  std::string l;
  int linhas = 0;
  while (std::getline(s, l)) {
    ASSERT_EQ(l.size(), 3001u);  // the line and its CR
    // getline removes the LF, so the first character that differs from the letter must be the CR
    // at index 3000.
    EXPECT_EQ(l.find_first_not_of(l[0]), 3000u);
    ++linhas;
  }
  EXPECT_EQ(linhas, kFilhos * kLinhas);
}

}  // namespace
}  // namespace qv
