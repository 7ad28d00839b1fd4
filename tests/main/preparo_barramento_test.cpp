// The session bus asked for ahead of the launcher is the one connection the
// toolkit hands every later asker: the accessibility bridge then knocks on
// no bus of its own.
#include "main/preparo_barramento.h"
#include "support/pasta_temporaria.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace qv {
namespace {

// A bus address where every connection is taken, held a moment (so that an
// ask made meanwhile meets the first one still pending) and dropped: the
// bus library gives up on it, and each connection made counts.
class PortaDoBarramento {
 public:
  PortaDoBarramento() {
    const std::string caminho = pasta_.Arquivo("bus");
    escuta_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.c_str(), sizeof(endereco.sun_path) - 1);
    pronta_ = escuta_ >= 0 && bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) == 0 &&
              listen(escuta_, 8) == 0;
    if (const char* antes = std::getenv("DBUS_SESSION_BUS_ADDRESS")) antes_ = antes;
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + caminho).c_str(), 1);
    fio_ = std::thread([this] { Atende(); });
  }
  ~PortaDoBarramento() {
    para_ = true;
    fio_.join();
    if (escuta_ >= 0) close(escuta_);
    if (antes_) setenv("DBUS_SESSION_BUS_ADDRESS", antes_->c_str(), 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  bool Pronta() const { return pronta_; }
  int Conexoes() const { return conexoes_; }

 private:
  void Atende() {
    while (!para_) {
      pollfd p{escuta_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const int c = accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      ++conexoes_;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      close(c);
    }
  }

  teste::PastaTemporaria pasta_;
  int escuta_ = -1;
  bool pronta_ = false;
  std::optional<std::string> antes_;
  std::atomic<bool> para_{false};
  std::atomic<int> conexoes_{0};
  std::thread fio_;
};

// One process asks for its session bus once: the cases run in this order in
// one test. Nothing else in this program asks for it (the tests draw off
// screen, where no accessibility bridge runs).
TEST(PreparoBarramento, OPedidoAdiantadoEOMesmoQueOsPedidosDepoisEncontram) {
  PortaDoBarramento porta;
  ASSERT_TRUE(porta.Pronta());

  // A platform with no bridge on the bus: nothing is asked.
  EXPECT_FALSE(PlataformaPedeBarramento("offscreen"));
  EXPECT_FALSE(PlataformaPedeBarramento(nullptr));
  { PreparoBarramento nada(false); }
  EXPECT_EQ(porta.Conexoes(), 0);

  // X11: the bus is asked on the helper's thread; an ask of the toolkit's
  // own made while that one is pending, and one made after, find it.
  ASSERT_TRUE(PlataformaPedeBarramento("xcb"));
  {
    PreparoBarramento preparo(true);
    // Until the helper's connection is in (a helper that asks for nothing
    // is let go after a while and fails below).
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (porta.Conexoes() == 0 && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(porta.Conexoes(), 1);
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
  }
  EXPECT_EQ(porta.Conexoes(), 1);
  EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
  EXPECT_EQ(porta.Conexoes(), 1);
}

}  // namespace
}  // namespace qv
