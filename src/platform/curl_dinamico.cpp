#include "platform/curl_dinamico.h"

#include "platform/biblioteca_dinamica.h"

#include <cstdarg>
#include <mutex>

namespace qv {
namespace {

constexpr const char* kBibliotecaCurl = "libcurl.so.4";

// Stand-ins for a missing library: every call fails as libcurl fails when it
// cannot start, and nothing is ever allocated.
CURLcode SemGlobal(long) { return CURLE_FAILED_INIT; }
CURL* SemHandle() { return nullptr; }
// Variadic because the table takes its pointer type from the real curl_easy_setopt; the extra
// argument is not read.
CURLcode SemOpcao(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode SemTransferencia(CURL*) { return CURLE_FAILED_INIT; }
CURLcode SemInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
void SemLibera(CURL*) {}
void SemReset(CURL*) {}
char* SemEscape(CURL*, const char*, int) { return nullptr; }
const char* SemTexto(CURLcode) { return "biblioteca libcurl ausente"; }
void SemFree(void*) {}
curl_slist* SemLista(curl_slist*, const char*) { return nullptr; }
void SemListaLibera(curl_slist*) {}
CURLM* SemMulti() { return nullptr; }
CURLMcode SemMultiHandle(CURLM*, CURL*) { return CURLM_BAD_HANDLE; }
// Zeroes the count even though it fails, so a loop that runs while transfers remain active ends.
CURLMcode SemMultiPerform(CURLM*, int* ativos) {
  if (ativos) *ativos = 0;
  return CURLM_BAD_HANDLE;
}
CURLMsg* SemMultiInfo(CURLM*, int* restantes) {
  if (restantes) *restantes = 0;
  return nullptr;
}
CURLMcode SemMultiPoll(CURLM*, curl_waitfd*, unsigned int, int, int*) { return CURLM_BAD_HANDLE; }
const char* SemMultiTexto(CURLMcode) { return "biblioteca libcurl ausente"; }
CURLMcode SemMultiLibera(CURLM*) { return CURLM_BAD_HANDLE; }

// The pointers of FuncoesCurl have no initialisers, so a function added there needs a line here as
// well as in CarregaCurl. `carregada` stays false, which keeps DoProcesso from running the global
// initialisation.
FuncoesCurl Ausente() {
  FuncoesCurl f;
  f.global_init = SemGlobal;
  f.easy_init = SemHandle;
  f.easy_setopt = SemOpcao;
  f.easy_perform = SemTransferencia;
  f.easy_getinfo = SemInfo;
  f.easy_cleanup = SemLibera;
  f.easy_reset = SemReset;
  f.easy_escape = SemEscape;
  f.easy_strerror = SemTexto;
  f.free = SemFree;
  f.slist_append = SemLista;
  f.slist_free_all = SemListaLibera;
  f.multi_init = SemMulti;
  f.multi_add_handle = SemMultiHandle;
  f.multi_remove_handle = SemMultiHandle;
  f.multi_perform = SemMultiPerform;
  f.multi_info_read = SemMultiInfo;
  f.multi_poll = SemMultiPoll;
  f.multi_strerror = SemMultiTexto;
  f.multi_cleanup = SemMultiLibera;
  return f;
}

struct CurlDoProcesso {
  FuncoesCurl funcoes;
  std::string falha;
};

CurlDoProcesso& DoProcesso() {
  static CurlDoProcesso c;
  static std::once_flag uma;
  // Threads arriving during the load wait here until it and the global initialisation are done, so
  // none sees a half-filled table.
  std::call_once(uma, [] {
    c.funcoes = CarregaCurl(kBibliotecaCurl, c.falha);
    if (c.funcoes.carregada) c.funcoes.global_init(CURL_GLOBAL_DEFAULT);
  });
  return c;
}

}  // namespace

FuncoesCurl CarregaCurl(const char* biblioteca, std::string& falha) {
  void* lib = AbreBibliotecaDinamica(biblioteca, falha);
  if (!lib) return Ausente();
  FuncoesCurl f;
  std::string faltando;
  // `&=` does not short-circuit as && would: the remaining names are still looked up after one is
  // missing.
  bool ok = ResolveFuncao(lib, "curl_global_init", f.global_init, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_init", f.easy_init, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_setopt", f.easy_setopt, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_perform", f.easy_perform, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_getinfo", f.easy_getinfo, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_cleanup", f.easy_cleanup, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_reset", f.easy_reset, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_escape", f.easy_escape, faltando);
  ok &= ResolveFuncao(lib, "curl_easy_strerror", f.easy_strerror, faltando);
  ok &= ResolveFuncao(lib, "curl_free", f.free, faltando);
  ok &= ResolveFuncao(lib, "curl_slist_append", f.slist_append, faltando);
  ok &= ResolveFuncao(lib, "curl_slist_free_all", f.slist_free_all, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_init", f.multi_init, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_add_handle", f.multi_add_handle, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_remove_handle", f.multi_remove_handle, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_perform", f.multi_perform, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_info_read", f.multi_info_read, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_poll", f.multi_poll, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_strerror", f.multi_strerror, faltando);
  ok &= ResolveFuncao(lib, "curl_multi_cleanup", f.multi_cleanup, faltando);
  if (!ok) {
    falha = BibliotecaAntiga(biblioteca, faltando);
    return Ausente();
  }
  f.carregada = true;
  return f;
}

const FuncoesCurl& Curl() { return DoProcesso().funcoes; }

const std::string& FalhaCurl() { return DoProcesso().falha; }

}  // namespace qv
