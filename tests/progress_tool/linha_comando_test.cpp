/*
 * Checks how the tool gets the id of its run from the command line. The text is split at blanks
 * outside quotes, the first argument after the program name is taken as the id, and a separate
 * test decides whether it has the form of one. The last case covers the object that keeps the
 * command line and hands its parts to a listener.
 */
#include "progress_tool/linha_comando.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Blanks in a row or at the end make no empty parts, and a quote left open runs to the end of the
// text. A text without words gives one empty part, never an empty list.
TEST(LinhaComando, SplitFxDivideEmBrancosForaDeAspas) {
  struct Caso {
    const char* texto;
    std::vector<std::string> partes;
  } const casos[] = {
      {"tarimba55.exe 20261219.372456", {"tarimba55.exe", "20261219.372456"}},
      {"tarimba55.exe \"20261219.1\"", {"tarimba55.exe", "20261219.1"}},
      {"tarimba55.exe   a    b ", {"tarimba55.exe", "a", "b"}},
      {"a \"b c\" 'd e' f", {"a", "b c", "d e", "f"}},
      {"a \"b c", {"a", "b c"}},
      {"\"\"", {""}},
      {"", {""}},
      {"   ", {""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(SplitFx(c.texto, " "), c.partes);
  }
}

// Taking the id does not judge it: "abc" is returned as it stands and only EhIdExecucao refuses
// it. Accepted ids have digits on both sides of a single point.
TEST(LinhaComando, IdEhOPrimeiroArgumento) {
  struct Caso {
    std::vector<std::string> argv;
    const char* id;
    bool aceito;
  } const casos[] = {
      {{"tarimba55"}, "", false},
      {{"tarimba55", ""}, "", false},
      {{"tarimba55", "\"\""}, "", false},
      {{"tarimba55", "20261219.372456"}, "20261219.372456", true},
      {{"tarimba55", "\"20261219.0\""}, "20261219.0", true},
      {{"tarimba55", "20261219.5", "outro"}, "20261219.5", true},
      {{"tarimba55", "20261219.5 outro"}, "20261219.5", true},
      {{"tarimba55", "abc"}, "abc", false},
      {{"tarimba55", "2026.12.19"}, "2026.12.19", false},
      {{"tarimba55", "../x.1"}, "../x.1", false},
      {{"tarimba55", ".5"}, ".5", false},
      {{"tarimba55", "20261219."}, "20261219.", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(nenhum)");
    const std::string id = IdDaLinhaComando(c.argv);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(EhIdExecucao(id), c.aceito);
  }
}

TEST(LinhaComando, ClsMainGuardaOTextoEAvisaAntesDeVoltar) {
  struct Ouvinte : OuvinteLinhaComando {
    void Main(int contagem, const std::vector<std::string>& argumentos) override {
      this->contagem = contagem;
      lista = argumentos;
    }
    // Starts at a value no count can have, so a Main that was never called shows.
    int contagem = -1;
    std::vector<std::string> lista;
  } ouvinte;
  clsMain CmdArgv("tarimba55", ouvinte);
  CmdArgv.sCommandLine("20261219.1 x");
  // The count leaves out the program name: 2 for a list of three.
  EXPECT_EQ(ouvinte.contagem, 2);
  EXPECT_EQ(ouvinte.lista, (std::vector<std::string>{"tarimba55.exe", "20261219.1", "x"}));
  EXPECT_EQ(CmdArgv.sCommandLine(), "20261219.1 x");
  CmdArgv.ClearArgs();
  EXPECT_EQ(CmdArgv.sCommandLine(), "");
}

}  // namespace
}  // namespace qv
