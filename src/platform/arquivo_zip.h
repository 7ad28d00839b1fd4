#pragma once
// Unpacking zip archives into one folder, folder names of the members
// dropped (as "unzip -j -o" does), existing files overwritten.
//
// Archives come from outside, so every member is checked before anything is
// written: a name with "..", an absolute name, a drive letter, a symbolic
// link or a name that would land outside the folder is refused. An archive
// whose entries share bytes (overlapping entries: a small file that unpacks
// many times over) is refused whole. A member is stopped as soon as it
// decompresses beyond the size it declares, and a member whose declared size
// would take the archive past its limits is not started, so the bytes an
// archive writes never exceed LimitesZip. Each member is written to a
// temporary file in the folder and renamed over the old one after one sync,
// so a failure leaves the old file or the new one.
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct LimitesZip {
  uint64_t maximoPorMembro = 2ull << 30;  // bytes after decompression
  uint64_t maximoTotal = 2ull << 30;      // all members together
  uint64_t maximoMembros = 100000;        // entries in the archive
};

struct MembroRecusado {
  std::string nome;    // the member's name as stored in the archive
  std::string motivo;  // why it was not extracted
};

struct ResultadoZip {
  // True when the archive was read and every member the mask selected was
  // extracted (none matching is still a success, with nothing extracted).
  bool sucesso = false;
  std::vector<std::string> extraidos;  // file names written into the folder
  std::vector<MembroRecusado> recusados;
  std::string erro;  // when the archive could not be opened, read or trusted
  uint64_t gravados = 0;  // bytes written to disk, refused members' included
};

// Extracts the members whose file name (without folders) matches the mask:
// "*" and "?" wildcards, case-insensitive; "*.*" and "*" select every member.
// The folder is created when missing.
ResultadoZip DescompactaZip(const std::string& arquivoZip, const std::string& mascara,
                            const std::string& pastaDestino, const LimitesZip& limites = {});

// The wildcard match DescompactaZip uses, on names without folders.
bool CombinaMascara(const std::string& nome, const std::string& mascara);

}  // namespace qv
