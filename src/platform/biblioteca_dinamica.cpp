#include "platform/biblioteca_dinamica.h"

namespace qv {

void* AbreBibliotecaDinamica(const char* biblioteca, std::string& falha) {
  falha.clear();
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

}  // namespace qv
