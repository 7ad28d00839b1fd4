#pragma once
// The one road to start an outside program or open a document, folder or URL,
// shaped after the shell's execute call the rest of the program makes.
#include <string_view>

namespace qv {

// Starts or opens `alvo` with the verb "Open" (any other verb is refused).
//
// - An executable file (a program path, or any executable file such as
//   "rzq.exe" in the program folder) is started directly, without a shell,
//   with `parametros` as its one argument, exactly as given. A program started
//   without parameters gets "0" as that argument, as the callers always did.
// - A folder, a document or an http(s) URL opens with the desktop's handler.
//
// `modoExibicao` (how the window is shown) has no meaning here and is kept
// for the callers. True when the program was started or the opener launched.
bool ExecutaShell(std::string_view alvo, std::string_view verbo = "Open",
                  std::string_view parametros = "0", int modoExibicao = 1);

}  // namespace qv
