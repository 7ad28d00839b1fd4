#pragma once
// Child processes for tests. A test binary re-runs itself as a child with
// "--quorvex-filho=<name> args...": main() calls the registered function and
// exits with its result before gtest or Qt start, so children fork nothing
// and carry no threads of the parent.
//
//   QV_PROCESSO_FILHO(escritor) { ... return 0; }   // at namespace scope
//   pid_t pid = qv::teste::IniciaFilho("escritor", {"a", "b"});
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv::teste {

using FuncaoFilho = int (*)(const std::vector<std::string>& args);

bool RegistraFilho(const char* nome, FuncaoFilho funcao);

// Runs a registered child and returns its exit code when argv asks for one;
// returns -1 otherwise.
int ExecutaFilhoSePedido(int argc, char** argv);

// Starts this same executable as the named child; returns its pid.
pid_t IniciaFilho(const std::string& nome, const std::vector<std::string>& args = {});

// Waits for a child; returns its exit code, or 128 + signal when killed.
int EsperaFilho(pid_t pid);

}  // namespace qv::teste

#define QV_PROCESSO_FILHO(nome)                                                      \
  static int qv_filho_##nome(const std::vector<std::string>& args);                  \
  static const bool qv_filho_registrado_##nome =                                     \
      ::qv::teste::RegistraFilho(#nome, &qv_filho_##nome);                           \
  static int qv_filho_##nome([[maybe_unused]] const std::vector<std::string>& args)
