/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction;
 * copying is barred because two owners would delete the same folder.
 */
#pragma once
// A throw-away folder under the system's temporary folder for one benchmark.
#include <cstdlib>
#include <filesystem>
#include <string>

class PastaBench {
 public:
  PastaBench() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (::mkdtemp(modelo.data())) raiz_ = modelo;
  }
  ~PastaBench() {
    std::error_code ec;
    if (!raiz_.empty()) std::filesystem::remove_all(raiz_, ec);
  }
  PastaBench(const PastaBench&) = delete;
  PastaBench& operator=(const PastaBench&) = delete;
  std::string Arquivo(const std::string& nome) const { return raiz_ + "/" + nome; }

 private:
  std::string raiz_;
};
