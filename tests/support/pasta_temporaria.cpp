/*
 * Makes a unique folder, saves three environment variables and points them into it, then on
 * destruction restores them before deleting the folder. The environment belongs to the whole
 * process, so objects that overlap must end in reverse order of creation.
 */
#include "support/pasta_temporaria.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::teste {
namespace {
// Existence is kept apart from the value, so a variable that was set but empty does not come back
// as unset.
void Guarda(const char* nome, std::string& valor, bool& tinha) {
  const char* v = std::getenv(nome);
  tinha = v != nullptr;
  if (v) valor = v;
}
void Restaura(const char* nome, const std::string& valor, bool tinha) {
  if (tinha) setenv(nome, valor.c_str(), 1);
  else unsetenv(nome);
}
}  // namespace

PastaTemporaria::PastaTemporaria() {
  // mkdtemp writes the chosen name over the X's, hence a string of its own.
  std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-teste-XXXXXX").string();
  if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp falhou");
  raiz_ = modelo;
  std::filesystem::create_directories(PastaPrograma());
  std::filesystem::create_directories(raiz_ + "/run");
  std::filesystem::permissions(raiz_ + "/run", std::filesystem::perms::owner_all);
  Guarda("QUORVEX_HOME", homeAntigo_, tinhaHome_);
  Guarda("QUORVEX_SETTINGS", configAntigo_, tinhaConfig_);
  Guarda("QUORVEX_RUNTIME", runtimeAntigo_, tinhaRuntime_);
  setenv("QUORVEX_HOME", PastaPrograma().c_str(), 1);
  setenv("QUORVEX_SETTINGS", ArquivoConfig().c_str(), 1);
  setenv("QUORVEX_RUNTIME", (raiz_ + "/run").c_str(), 1);
}

PastaTemporaria::~PastaTemporaria() {
  Restaura("QUORVEX_HOME", homeAntigo_, tinhaHome_);
  Restaura("QUORVEX_SETTINGS", configAntigo_, tinhaConfig_);
  Restaura("QUORVEX_RUNTIME", runtimeAntigo_, tinhaRuntime_);
  // With an error_code a failed removal cannot throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(raiz_, ec);
}

// A file that cannot be opened reads as an empty string.
std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void GravaArquivo(const std::string& caminho, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
  std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace qv::teste
