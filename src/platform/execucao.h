#pragma once
// Starting programs and opening documents, in place of the shell's "Open".
// No shell is involved: arguments reach the program exactly as given.
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv {

// Starts the program at `caminho` with `args` (argv[1]...) and returns its
// pid, or 0 when it could not be started (missing or non-executable file,
// missing working folder, an invalid process name).
//
// - `pastaTrabalho`: the child's current folder; empty keeps ours.
// - `nomeProcesso`: the name the program runs under (argv[0] and the name the
//   process list shows). When it differs from the file's own name the program
//   is executed through a symlink of that name in the private folder
//   PastaExecucao()/programas, so nothing is copied; a name holding "/" is
//   refused. Empty: argv[0] is `caminho` and the name is the file's.
// - `ambiente`: "NOME=valor" entries the child's environment gets besides
//   ours, each in place of ours of the same name; an entry without "=" or
//   with an empty name refuses the start.
//
// The child runs in a session of its own with default signal handling and
// only the standard descriptors open, so it outlives us as a program opened
// by the shell would. It is never waited for by callers: a detached thread
// waits for that one pid and reaps it when it ends, so no zombie is left and
// no other wait in the program (tests, QProcess) is disturbed.
pid_t IniciaPrograma(const std::string& caminho, const std::vector<std::string>& args = {},
                     const std::string& pastaTrabalho = {}, const std::string& nomeProcesso = {},
                     const std::vector<std::string>& ambiente = {});

// The first executable file of that name in the folders of $PATH (a default
// list when PATH is unset); empty when there is none.
std::string ProcuraNoPath(const std::string& programa);

// Names the calling thread, which for the main thread is the name the process
// list shows (at most 15 bytes are kept). False when refused.
bool DefineNomeProcesso(const std::string& nome);

// Opens a document, folder or URL with the desktop's handler (xdg-open, or the
// program named by $QUORVEX_XDG_OPEN). False when the opener is missing or
// could not be started; what the opener does afterwards is not waited for.
bool AbreDocumento(const std::string& caminhoOuUrl);

}  // namespace qv
