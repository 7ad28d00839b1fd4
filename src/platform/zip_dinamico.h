#pragma once
// libzip loaded on first use instead of at exec: it brings OpenSSL's
// libcrypto and libbz2 with it, which cost every start several milliseconds
// before the first window is painted, although archives are only read or
// written by a few commands. Every libzip call of the platform goes through
// this table.
//
// When the library cannot be loaded, `carregada` is false and the table's
// functions are null: callers check it first and report FalhaZip().
#include <zip.h>

#include <string>

namespace qv {

struct FuncoesZip {
  decltype(&::zip_open) open;
  decltype(&::zip_close) close;
  decltype(&::zip_discard) discard;
  decltype(&::zip_get_num_entries) get_num_entries;
  decltype(&::zip_get_name) get_name;
  decltype(&::zip_name_locate) name_locate;
  decltype(&::zip_file_get_external_attributes) file_get_external_attributes;
  decltype(&::zip_stat_init) stat_init;
  decltype(&::zip_stat_index) stat_index;
  decltype(&::zip_fopen_index) fopen_index;
  decltype(&::zip_fread) fread;
  decltype(&::zip_fclose) fclose;
  decltype(&::zip_strerror) strerror;
  decltype(&::zip_file_strerror) file_strerror;
  decltype(&::zip_error_init_with_code) error_init_with_code;
  decltype(&::zip_error_strerror) error_strerror;
  decltype(&::zip_error_fini) error_fini;
  decltype(&::zip_dir_add) dir_add;
  decltype(&::zip_file_add) file_add;
  decltype(&::zip_source_file) source_file;
  decltype(&::zip_source_free) source_free;
  bool carregada = false;
};

// The process's table: the first call loads libzip; later calls (from any
// thread) return the same table.
const FuncoesZip& Zip();

// Why libzip could not be loaded, in the user's words ("" once loaded).
const std::string& FalhaZip();

// Loads the library `biblioteca` into a table of its own; on failure
// `carregada` is false and `falha` says why.
FuncoesZip CarregaZip(const char* biblioteca, std::string& falha);

}  // namespace qv
