/*
 * Fills a table of libzip function pointers by name at run time. CarregaZip does the work for a
 * given library, while Zip() and FalhaZip() read one shared result that whichever is called first
 * creates.
 */
#include "platform/zip_dinamico.h"

#include "platform/biblioteca_dinamica.h"

#include <mutex>

namespace qv {
namespace {

constexpr const char* kBibliotecaZip = "libzip.so.4";

struct ZipDoProcesso {
  FuncoesZip funcoes;
  std::string falha;
};

ZipDoProcesso& DoProcesso() {
  // call_once makes threads that arrive during the load wait for it, so none sees a half-filled
  // table. A failed load is not tried again: its empty table and its reason stay for the whole
  // process.
  static ZipDoProcesso z;
  static std::once_flag uma;
  std::call_once(uma, [] { z.funcoes = CarregaZip(kBibliotecaZip, z.falha); });
  return z;
}

}  // namespace

FuncoesZip CarregaZip(const char* biblioteca, std::string& falha) {
  void* lib = AbreBibliotecaDinamica(biblioteca, falha);
  if (!lib) return {};
  FuncoesZip f;
  std::string faltando;
  bool ok = ResolveFuncao(lib, "zip_open", f.open, faltando);
  // `&=` does not short-circuit, so every name is still looked up after one is missing.
  ok &= ResolveFuncao(lib, "zip_close", f.close, faltando);
  ok &= ResolveFuncao(lib, "zip_discard", f.discard, faltando);
  ok &= ResolveFuncao(lib, "zip_get_num_entries", f.get_num_entries, faltando);
  ok &= ResolveFuncao(lib, "zip_get_name", f.get_name, faltando);
  ok &= ResolveFuncao(lib, "zip_name_locate", f.name_locate, faltando);
  ok &= ResolveFuncao(lib, "zip_file_get_external_attributes", f.file_get_external_attributes, faltando);
  ok &= ResolveFuncao(lib, "zip_stat_init", f.stat_init, faltando);
  ok &= ResolveFuncao(lib, "zip_stat_index", f.stat_index, faltando);
  ok &= ResolveFuncao(lib, "zip_fopen_index", f.fopen_index, faltando);
  ok &= ResolveFuncao(lib, "zip_fread", f.fread, faltando);
  ok &= ResolveFuncao(lib, "zip_fclose", f.fclose, faltando);
  ok &= ResolveFuncao(lib, "zip_strerror", f.strerror, faltando);
  ok &= ResolveFuncao(lib, "zip_file_strerror", f.file_strerror, faltando);
  ok &= ResolveFuncao(lib, "zip_error_init_with_code", f.error_init_with_code, faltando);
  ok &= ResolveFuncao(lib, "zip_error_strerror", f.error_strerror, faltando);
  ok &= ResolveFuncao(lib, "zip_error_fini", f.error_fini, faltando);
  ok &= ResolveFuncao(lib, "zip_dir_add", f.dir_add, faltando);
  ok &= ResolveFuncao(lib, "zip_file_add", f.file_add, faltando);
  ok &= ResolveFuncao(lib, "zip_source_file", f.source_file, faltando);
  ok &= ResolveFuncao(lib, "zip_source_free", f.source_free, faltando);
  if (!ok) {
    falha = BibliotecaAntiga(biblioteca, faltando);
    // One missing function refuses the whole library: `{}` returns null pointers instead of the
    // partly filled table.
    return {};
  }
  f.carregada = true;
  return f;
}

const FuncoesZip& Zip() { return DoProcesso().funcoes; }

const std::string& FalhaZip() { return DoProcesso().falha; }

}  // namespace qv
