#pragma once
// Writing zip archives: a folder's files added to an archive, as copying
// them into a zip folder of the desktop does. Reading is arquivo_zip.h.
#include <string>
#include <vector>

namespace qv {

struct ResultadoCompacta {
  bool sucesso = false;
  std::vector<std::string> adicionados;  // member names written ("Layout/a.zbl", "vazio/")
  std::string erro;
};

// Adds every file and folder under `pasta` to the archive, named by its path
// inside the folder with "/" (folders end in "/"); a member of the same name
// already in the archive is replaced, the others stay. The archive is created
// when missing; an existing file that is not a zip archive is left alone and
// the call fails. Symbolic links and special files are not followed or
// stored, and neither is the archive itself when it lies inside the folder.
// The archive is written to a temporary file and renamed, so a failure leaves
// the old archive as it was. An archive left with no member is not kept
// (libzip removes it), which still counts as success.
ResultadoCompacta AdicionaPastaAoZip(const std::string& arquivoZip, const std::string& pasta);

}  // namespace qv
