#include "strategy/window/modelo_estrategia.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialogos_roteiro.h"
#include "common/procura_processo.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

extern char** environ;

namespace qv {
namespace {

// The stand-in router of tools/, running under its exact name while the
// test lasts.
class RoteadorEstrategia {
 public:
  RoteadorEstrategia() {
    const std::string exe = QuorvexPastaBuild() + "/tools/roteador/rzq.exe";
    std::vector<std::string> args = {exe, "--segundos", "60"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
  }
  ~RoteadorEstrategia() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int estado = 0;
    waitpid(pid_, &estado, 0);
  }
  bool Rodando() const {
    for (int i = 0; i < 200 && pid_ > 0; ++i) {
      if (ProcuraProcessoExato("rzq.exe") > 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  pid_t pid_ = 0;
};

// With the router running, ticking the robot switch asks nothing of it:
// both directions are ticked and the robot's order settings window is asked
// for.
TEST(RoteadorEstrategia, ComORoteadorRodandoOSwitchVaiAsOrdens) {
  teste::PastaTemporaria pasta;
  RoteadorEstrategia rzq;
  ASSERT_TRUE(rzq.Rodando());
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  g.simbolo = "PETR4";
  g.titulo = "PETR4 - PETROBRAS PN";
  ModeloEstrategia m({}, g, roteiro, teste::RelogioDaMaquina());
  m.Marca(m.chkAlarme, true);
  ASSERT_TRUE(m.chkOrd.habilitado);
  m.Marca(m.chkOrd, true);
  EXPECT_TRUE(roteiro.Mostrados().empty());
  EXPECT_TRUE(m.Pedidos().abreConfigRobo);
  EXPECT_FALSE(m.Pedidos().abreRoteador);
  EXPECT_TRUE(m.chkOrd.marcado);
  EXPECT_TRUE(m.chkCV[0].marcado);
  EXPECT_TRUE(m.chkCV[1].marcado);
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv
