#include "data/espera_local.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The program's other timers keep running while a routine waits.
TEST(EsperaLocal, TimersCorremDuranteAEspera) {
  int disparos = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++disparos; });
  timer.start(5);
  EsperaComEventos(100);
  timer.stop();
  EXPECT_GT(disparos, 2);
  EsperaComEventos(0);  // no wait at all
}

}  // namespace
}  // namespace qv
