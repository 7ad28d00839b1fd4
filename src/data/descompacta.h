#pragma once
// The two calls through which every part of the program unpacks a zip
// archive: IniciaZip prepares a run, Descompacta extracts the members that
// match a mask into a folder (as "unzip -j -o": folder names dropped,
// existing files replaced without asking).
//
// Archives come from outside: members with "..", absolute names, drive
// letters or symbolic links are refused and never written (see
// platform/arquivo_zip.h). Callers check afterwards, as they always did,
// whether the files they expect are in the folder.
#include "platform/arquivo_zip.h"

#include <string>

namespace qv {

// Prepares one unpacking run. The old library wanted the calling window and
// a text box for its messages; nothing read those messages, so there is no
// argument. Nothing can fail here, so the "Erro inicializando bibliotecas
// ZIP" alert of the old library has no cause left.
void IniciaZip();

// Extracts the members whose name (without folders) matches the mask ("*"
// and "?" wildcards, case-insensitive; "*.*" means every member) into the
// folder, created when missing; an empty mask counts as "*.*". restauraEstrutura must be false, as at every
// call site: keeping the archive's folders is not offered, and true extracts
// nothing (the result says why). The result is kept in UltimoResultadoZip()
// too, the old module value; an archive that does not exist or cannot be
// read extracts nothing.
ResultadoZip Descompacta(const std::string& arquivo, const std::string& mascara,
                         const std::string& pasta, bool restauraEstrutura = false);

// The result of the last Descompacta of this process.
const ResultadoZip& UltimoResultadoZip();

}  // namespace qv
