/*
 * Maps names to functions and starts this executable again with a prefixed first argument that
 * selects one of them. Registration has to happen before main() looks at argv, which the macro
 * gets from static initialisers.
 */
#include "support/processo_filho.h"

#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv::teste {
namespace {
// A static inside the function is built on first use, so registrations from other source files
// work whatever their initialisation order.
std::map<std::string, FuncaoFilho>& Registro() {
  static std::map<std::string, FuncaoFilho> r;
  return r;
}
constexpr std::string_view kPrefixo = "--quorvex-filho=";
}  // namespace

bool RegistraFilho(const char* nome, FuncaoFilho funcao) {
  Registro()[nome] = funcao;
  return true;
}

int ExecutaFilhoSePedido(int argc, char** argv) {
  if (argc < 2) return -1;
  std::string_view a = argv[1];
  if (a.substr(0, kPrefixo.size()) != kPrefixo) return -1;
  auto it = Registro().find(std::string(a.substr(kPrefixo.size())));
  // Not -1, which would let a child with an unknown name go on to run the tests.
  if (it == Registro().end()) return 127;
  std::vector<std::string> args(argv + 2, argv + argc);
  return it->second(args);
}

pid_t IniciaFilho(const std::string& nome, const std::vector<std::string>& args) {
  std::vector<std::string> todos{"/proc/self/exe", std::string(kPrefixo) + nome};
  todos.insert(todos.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : todos) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("posix_spawn falhou");
  return pid;
}

int EsperaFilho(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace qv::teste
