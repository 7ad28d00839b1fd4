#include "platform/preparo_fontes.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qv {

PreparoFontes::PreparoFontes() {
  try {
    fio_ = std::thread([] { (void)FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the toolkit loads the configuration at its first
    // font, as without this.
  }
}

PreparoFontes::~PreparoFontes() {
  if (fio_.joinable()) fio_.join();
}

}  // namespace qv
