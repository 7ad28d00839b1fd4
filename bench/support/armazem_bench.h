#pragma once
// A settings store of its own for a benchmark run, named by QUORVEX_SETTINGS
// as the program's would be; its folder goes away with it.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::bench {

class ArmazemDoBench {
 public:
  ArmazemDoBench() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (mkdtemp(modelo.data())) pasta_ = modelo;
    setenv("QUORVEX_SETTINGS", (pasta_ + "/settings.sqlite").c_str(), 1);
  }
  ~ArmazemDoBench() {
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }
  ArmazemDoBench(const ArmazemDoBench&) = delete;
  ArmazemDoBench& operator=(const ArmazemDoBench&) = delete;

 private:
  std::string pasta_;
};

}  // namespace qv::bench
