#pragma once
// Outside libraries opened on first use instead of at exec (curl_dinamico.h,
// zip_dinamico.h): what their loaders share.
#include <dlfcn.h>

#include <string>

namespace qv {

// Opens `biblioteca` for the rest of the process, as a linked library would
// stay; null with `falha` saying why, in the user's words.
void* AbreBibliotecaDinamica(const char* biblioteca, std::string& falha);

// Points `destino` at the library's function `nome`; false, with the first
// missing name kept in `faltando`, when the library lacks it.
template <typename F>
bool ResolveFuncao(void* biblioteca, const char* nome, F& destino, std::string& faltando) {
  void* s = dlsym(biblioteca, nome);
  if (!s) {
    if (faltando.empty()) faltando = nome;
    return false;
  }
  destino = reinterpret_cast<F>(s);
  return true;
}

// The failure text of a library that lacks the function `faltando`.
std::string BibliotecaAntiga(const char* biblioteca, const std::string& faltando);

// The function `entrada` of the library file `caminho`; null, with `falha`
// saying why, when the file cannot be loaded or lacks it.
void* EntradaDaBiblioteca(const std::string& caminho, const char* entrada, std::string& falha);

// The function `entrada` of the program's module `modulo` (a library file
// built beside the programs, loaded on first use): beside the running
// program, as it is built and shipped; otherwise in the build's own program
// folder (test programs run from folders of their own). Null, with `falha`
// saying why the first place failed, when neither gives it.
void* EntradaDoModulo(const char* modulo, const char* entrada, std::string& falha);

}  // namespace qv
