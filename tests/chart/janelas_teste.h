#pragma once
// Helpers of the window-lifecycle tests: stand-in window programs and waits.
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "support/pasta_temporaria.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>

namespace qv::teste {

// A window program that ends at once: the start is all a test looks at.
inline std::string ProgramaQueSai() { return "/bin/true"; }

// A window program that is this test binary running the child `filho`
// with the window's own arguments after it.
inline std::string ProgramaFilho(const PastaTemporaria& pasta, const std::string& filho) {
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string caminho = pasta.Arquivo("janela_" + filho + ".sh");
  GravaArquivo(caminho, "#!/bin/sh\nexec '" + exe + "' --quorvex-filho=" + filho + " \"$@\"\n");
  ::chmod(caminho.c_str(), 0755);
  return caminho;
}

inline bool Aguarda(const std::function<bool()>& condicao, int msMaximo = 20000) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  while (std::chrono::steady_clock::now() < fim) {
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condicao();
}

// The process that wrote window n's heartbeat; 0 when none.
inline pid_t PidDaJanela(int n) {
  const std::string marca = LeConfig("Quorvex", "GrafAbertPid", std::to_string(n));
  auto pid = LeInteiro(marca.substr(0, marca.find(':')));
  return pid ? static_cast<pid_t>(*pid) : 0;
}

}  // namespace qv::teste
