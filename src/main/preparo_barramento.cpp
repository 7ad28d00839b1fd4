#include "main/preparo_barramento.h"

#include <QDBusConnection>

#include <cstring>
#include <system_error>

namespace qv {

PreparoBarramento::PreparoBarramento(bool pedir) {
  if (!pedir) return;
  try {
    fio_ = std::thread([] { (void)QDBusConnection::sessionBus().isConnected(); });
  } catch (const std::system_error&) {
    // No thread to spare: the bridge asks for the bus itself, as without this.
  }
}

PreparoBarramento::~PreparoBarramento() {
  if (fio_.joinable()) fio_.join();
}

bool PlataformaPedeBarramento(const char* plataforma) {
  return plataforma && std::strcmp(plataforma, "xcb") == 0;
}

}  // namespace qv
