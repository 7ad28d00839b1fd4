// The session bus asked for ahead of the launcher is the one connection the
// toolkit hands every later asker: the accessibility bridge then knocks on
// no bus of its own.
#include "main/preparo_barramento.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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

// A session bus daemon of the test's own, in a folder of its own: no
// service it could start, so nothing but the test's processes talks on it.
class BarramentoDeSessao {
 public:
  BarramentoDeSessao() {
    const std::string socket = pasta_.Arquivo("bus");
    const std::string config = pasta_.Arquivo("sessao.conf");
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:path="
                          << socket
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    const std::string opcao = "--config-file=" + config;
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>(opcao.c_str()),
                    const_cast<char*>("--nofork"), nullptr};
    // Its notes (it may not raise its file limit here) go to its folder.
    const std::string notas = pasta_.Arquivo("notas");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 2, notas.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawnp(&pid_, "dbus-daemon", &acoes, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acoes);
    struct stat info{};
    for (int i = 0; pid_ > 0 && i < 2000 && stat(socket.c_str(), &info) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (pid_ > 0 && stat(socket.c_str(), &info) == 0) endereco_ = "unix:path=" + socket;
  }
  ~BarramentoDeSessao() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // Empty when the daemon did not start.
  const std::string& Endereco() const { return endereco_; }

 private:
  teste::PastaTemporaria pasta_;
  pid_t pid_ = -1;
  std::string endereco_;
};

// What the accessibility bridge does with a running bus, in a process of
// its own (the toolkit keeps its session connection for the life of a
// process): the bus asked ahead on the helper's thread, then, on the main
// thread, a watch for the bridge's service and a look whether it is there.
// The service then comes up, and the news of it must reach the watch once,
// and only when the event loop runs, as the bridge's own connection gives it.
// Exit code: 0 as expected, else the step that differed.
QV_PROCESSO_FILHO(ponte_no_barramento) {
  int argc = 1;
  char nome[] = "ponte_no_barramento";
  char* argv[] = {nome, nullptr};
  QCoreApplication app(argc, argv);
  PreparoBarramento preparo(true);
  const QString servico = QStringLiteral("org.a11y.Bus");
  QDBusConnection barramento = QDBusConnection::sessionBus();
  if (!barramento.isConnected()) return 10;
  QDBusServiceWatcher vigia(servico, barramento, QDBusServiceWatcher::WatchForRegistration);
  int avisos = 0;
  QObject::connect(&vigia, &QDBusServiceWatcher::serviceRegistered, [&avisos] { ++avisos; });
  if (barramento.interface()->isServiceRegistered(servico)) return 11;

  // Another client of the bus brings the service up. The answer to the
  // later look comes after the bus's news of the name, so the news is in
  // by then.
  QDBusConnection outro = QDBusConnection::connectToBus(QString::fromLocal8Bit(std::getenv("DBUS_SESSION_BUS_ADDRESS")),
                                                         QStringLiteral("outro_cliente"));
  if (!outro.isConnected() || !outro.registerService(servico)) return 12;
  if (!barramento.interface()->isServiceRegistered(servico)) return 13;
  if (avisos != 0) return 14;

  QElapsedTimer relogio;
  relogio.start();
  while (avisos == 0 && relogio.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (avisos != 1) return 15;

  // This process holds one connection of the toolkit's on the bus, the one
  // the helper asked for and the main thread found, beside the other client.
  const QStringList nomes = outro.interface()->registeredServiceNames().value();
  int unicos = 0;
  for (const QString& n : nomes)
    if (n.startsWith(QLatin1Char(':'))) ++unicos;
  if (unicos != 2 || !nomes.contains(barramento.baseService())) return 16;
  QDBusConnection::disconnectFromBus(QStringLiteral("outro_cliente"));
  return 0;
}

// With a real bus, the connection asked ahead is the one the bridge's steps
// find, and the news it watches for is neither lost nor given before the
// event loop runs.
TEST(PreparoBarramento, ComUmBarramentoDeVerdadeAPonteRecebeOQueReceberia) {
  BarramentoDeSessao bus;
  ASSERT_FALSE(bus.Endereco().empty()) << "dbus-daemon did not start";
  std::optional<std::string> antes;
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) antes = a;
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Endereco().c_str(), 1);
  const int codigo = teste::EsperaFilho(teste::IniciaFilho("ponte_no_barramento"));
  if (antes) setenv("DBUS_SESSION_BUS_ADDRESS", antes->c_str(), 1);
  else unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_EQ(codigo, 0);
}

}  // namespace
}  // namespace qv
