// Test main: runs a requested child process first; otherwise the tests run
// in a process namespace of their own (support/espaco_processos.h) and a Qt
// application exists for the whole run (offscreen unless the environment
// says otherwise), so window and canvas tests need no display.
#include "support/espaco_processos.h"
#include "support/processo_filho.h"

#include <QApplication>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// The argument a chart window's process is started with ("<n>,<key>"). A
// test that reaches the command opening further chart windows starts the
// running program, which is this test binary: such a copy ends at once
// instead of running every test again (and starting further copies).
bool EhPartidaDeJanela(std::string_view a) {
  const size_t virgula = a.find(',');
  if (virgula == 0 || virgula == std::string_view::npos || virgula + 1 == a.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (i != virgula && !std::isxdigit(static_cast<unsigned char>(a[i]))) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int filho = qv::teste::ExecutaFilhoSePedido(argc, argv);
  if (filho >= 0) return filho;
  if (argc == 2 && EhPartidaDeJanela(argv[1])) return 0;
  // Before any thread or window exists (a namespace is made only by a
  // process with one thread).
  const int isolado = qv::teste::IsolaEmEspacoDeProcessos(argc, argv);
  if (isolado >= 0) return isolado;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
