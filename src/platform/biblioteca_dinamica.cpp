/*
 * Loads shared libraries at run time and looks up functions in them, giving null and a text on
 * failure. A module is sought first beside the running executable, then in QUORVEX_PASTA_MODULOS
 * when the build defines it. No handle is closed here, so a function pointer handed out stays
 * usable.
 */
#include "platform/biblioteca_dinamica.h"

#include <unistd.h>

namespace qv {

void* AbreBibliotecaDinamica(const char* biblioteca, std::string& falha) {
  falha.clear();
  // RTLD_NOW makes a missing function fail here instead of at its first call; RTLD_LOCAL keeps the
  // library's symbols from satisfying those of libraries loaded later.
  void* lib = dlopen(biblioteca, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* motivo = dlerror();
    falha = std::string("biblioteca ") + biblioteca + " não pôde ser carregada" +
            (motivo ? std::string(" (") + motivo + ")" : std::string());
  }
  return lib;
}

std::string BibliotecaAntiga(const char* biblioteca, const std::string& faltando) {
  return std::string("biblioteca ") + biblioteca + " antiga demais (falta " + faltando + ")";
}

void* EntradaDaBiblioteca(const std::string& caminho, const char* entrada, std::string& falha) {
  void* lib = AbreBibliotecaDinamica(caminho.c_str(), falha);
  if (!lib) return nullptr;
  void* funcao = nullptr;
  std::string faltando;
  if (!ResolveFuncao(lib, entrada, funcao, faltando)) {
    falha = BibliotecaAntiga(caminho.c_str(), faltando);
    return nullptr;
  }
  return funcao;
}

void* EntradaDoModulo(const char* modulo, const char* entrada, std::string& falha) {
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string pasta = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
  pasta = pasta.substr(0, pasta.rfind('/') == std::string::npos ? 0 : pasta.rfind('/'));
  void* funcao = nullptr;
  if (!pasta.empty()) funcao = EntradaDaBiblioteca(pasta + "/" + modulo, entrada, falha);
#ifdef QUORVEX_PASTA_MODULOS
  if (!funcao) {
    // Kept apart so that falha still tells of the first place when both fail.
    std::string outra;
    funcao = EntradaDaBiblioteca(std::string(QUORVEX_PASTA_MODULOS) + "/" + modulo, entrada, outra);
    if (funcao) falha.clear();
  }
#endif
  return funcao;
}

}  // namespace qv
