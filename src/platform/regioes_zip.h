#pragma once
// Where each member's bytes lie in a zip archive, read from its central
// directory and local headers. A sound archive gives every member a region
// of its own; a crafted one points several entries (or one entry's data and
// the next one's header) at the same bytes, so a small file unpacks to many
// times its size. The reader of the archive (libzip) does not look for that.
#include <string>

namespace qv {

struct VerificacaoRegioes {
  bool ok = false;
  std::string erro;  // why the archive is refused; empty when ok
};

// Checks that the regions of all entries (local header, name, extra field
// and compressed data) and the central directory are disjoint and lie
// inside the file. `entradas` is the number of entries the archive reader
// found, which the central directory must agree with.
VerificacaoRegioes VerificaRegioesZip(const std::string& arquivo, unsigned long long entradas);

}  // namespace qv
