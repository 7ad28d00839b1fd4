#pragma once
// Where the program keeps its files.
//   program folder:  $QUORVEX_HOME, default ~/.local/share/Quorvex
//   settings store:  $QUORVEX_SETTINGS, default ~/.config/Quorvex/settings.sqlite
//   runtime folder:  $QUORVEX_RUNTIME, default $XDG_RUNTIME_DIR/quorvex
//                    (or /tmp/quorvex-<uid>), mode 0700, for message sockets
// The folders are created on first use.
#include <string>

namespace qv {

std::string PastaPrograma();
std::string ArquivoConfig();
std::string PastaExecucao();

// A path under the program folder from the program's own relative name,
// "\" or "/" separated ("dados\pap.dat" -> "<home>/dados/pap.dat").
std::string CaminhoPrograma(const std::string& relativo);

// True when the folder is a real folder (not a symlink) owned by this user and
// closed to everyone else. What lives in the runtime folder (message sockets,
// program links) is trusted only there: anyone who could write in it could
// put a socket or a program of their own under our names.
bool PastaPrivada(const std::string& pasta);

}  // namespace qv
