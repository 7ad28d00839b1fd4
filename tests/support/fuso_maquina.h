#pragma once
// The machine's time zone (the TZ variable) set for one test and put back
// afterwards, for code that must not follow it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qv::teste {

class FusoDaMaquina {
 public:
  explicit FusoDaMaquina(const char* tz) {
    if (const char* v = std::getenv("TZ")) antes_ = v;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~FusoDaMaquina() {
    if (antes_)
      setenv("TZ", antes_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  FusoDaMaquina(const FusoDaMaquina&) = delete;
  FusoDaMaquina& operator=(const FusoDaMaquina&) = delete;

 private:
  std::optional<std::string> antes_;
};

}  // namespace qv::teste
