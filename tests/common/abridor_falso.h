#pragma once
// A stand-in for the desktop's opener (xdg-open) and small helpers for tests
// that start programs: the opener appends each text it is asked to open, one
// line each, to a file of the test's temporary folder.
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/pasta_temporaria.h"

namespace qv::teste {

inline void GravaExecutavel(const std::string& caminho, const std::string& conteudo) {
  GravaArquivo(caminho, conteudo);
  std::filesystem::permissions(caminho, std::filesystem::perms::owner_all);
}

// Runs the event loop while waiting; true as soon as the condition holds.
inline bool EsperaAte(const std::function<bool()>& condicao, int msMaximo = 10000) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > fim) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline std::vector<std::string> Linhas(const std::string& caminho) {
  std::vector<std::string> linhas;
  std::istringstream entrada(LeArquivo(caminho));
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

class AbridorFalso {
 public:
  explicit AbridorFalso(const PastaTemporaria& pasta)
      : registro_(pasta.Arquivo("abertos.txt")) {
    const std::string abridor = pasta.Arquivo("abridor.sh");
    GravaExecutavel(abridor, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + registro_ + "\"\n");
    ::setenv("QUORVEX_XDG_OPEN", abridor.c_str(), 1);
  }
  ~AbridorFalso() { ::unsetenv("QUORVEX_XDG_OPEN"); }
  AbridorFalso(const AbridorFalso&) = delete;
  AbridorFalso& operator=(const AbridorFalso&) = delete;

  std::vector<std::string> Abertos() const { return Linhas(registro_); }
  bool EsperaAbertos(size_t n) const {
    return EsperaAte([&] { return Abertos().size() >= n; });
  }

 private:
  std::string registro_;
};

}  // namespace qv::teste
