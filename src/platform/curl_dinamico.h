#pragma once
// libcurl loaded on first use instead of at exec: it and the thirty-odd
// libraries it pulls in (TLS, Kerberos, LDAP, SSH...) cost a start-up that
// makes no transfer before its first window is painted several
// milliseconds. Every libcurl call of the platform goes through this table.
//
// When the library cannot be loaded the table holds stand-ins that fail
// softly (no handle, an error code, an explanatory text), so callers report
// FalhaCurl() instead of crashing.
#include <curl/curl.h>

#include <string>

namespace qv {

struct FuncoesCurl {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_reset) easy_reset;
  decltype(&::curl_easy_escape) easy_escape;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_free) free;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_strerror) multi_strerror;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  bool carregada = false;
};

// The process's table: the first call loads libcurl and runs its global
// initialisation once; later calls (from any thread) return the same table.
const FuncoesCurl& Curl();

// Why libcurl could not be loaded, in the user's words ("" once loaded).
const std::string& FalhaCurl();

// Loads the library `biblioteca` into a table of its own (no global
// initialisation); on failure the stand-ins and `falha` say why.
FuncoesCurl CarregaCurl(const char* biblioteca, std::string& falha);

}  // namespace qv
