#pragma once
// The one road to start an outside program or open a document, folder or URL,
// shaped after the shell's execute call the rest of the program makes.
#include <string_view>

namespace qv {

// Carries out the verb "Open" (any case; an empty verb means the same) on
// `alvo`; any other verb is refused.
//
// - An executable file (a program path, or any executable file such as
//   "rzq.exe" in the program folder) is started directly, without a shell,
//   with `parametros` as its one argument, exactly as given; an empty text
//   starts it without arguments. Callers without parameters leave the default
//   "0", so such a program gets "0" as its command line, as it always did.
// - A folder, another file (a document), an http(s) or a mailto URL opens with the
//   desktop's handler; `parametros` is not used then.
// - Anything else (a path that does not exist, other URL schemes) is refused.
//
// `modoExibicao` (how the window is shown) means nothing here and is kept for
// the callers. True when the program was started or the opener launched; as
// with the shell, what the program or opener does afterwards is not waited for.
bool ExecutaShell(std::string_view alvo, std::string_view verbo = "Open",
                  std::string_view parametros = "0", int modoExibicao = 1);

// "Open" on a path (the program's folders, such as Ordens/Robo and Arquivos),
// through ExecutaShell with the parameters "0".
bool AbreArquivo(std::string_view caminho, int modoExibicao = 10);

}  // namespace qv
