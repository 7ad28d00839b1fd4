// Test main: runs a requested child process first; otherwise a Qt application
// exists for the whole run (offscreen unless the environment says otherwise),
// so window and canvas tests need no display.
#include "support/processo_filho.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  int filho = qv::teste::ExecutaFilhoSePedido(argc, argv);
  if (filho >= 0) return filho;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
