#pragma once
// Whether a program runs, and closing it, by the name of its process. The
// system holds no handle on the programs it starts: it looks them up in the
// list of running processes. Only the current user's processes are seen or
// ended (platform/processos.h), and a name matches by the one rule of
// NomeCasaProcesso: upper-cased "contains", our own programs compared as
// "<name>.exe", outside programs by their file names ("zqfeeder.exe").
#include <string_view>
#include <sys/types.h>

namespace qv {

// The most entries ProcuraProcesso examines, which bounds a lookup that
// callers poll.
constexpr int kMaxProcessosProcurados = 1000;

// The id of the first matching process in the snapshot (ascending pid), or 0
// when none of the first kMaxProcessosProcurados entries matches.
pid_t ProcuraProcesso(std::string_view nome);

// The id of the first process whose name (or argv[0] basename) is exactly
// `nome`, letters compared without case; 0 when none. For outside programs
// looked up by their file name, where "contains" would also take
// "old_zqfeeder.exe" or "zqfeeder.exe.bak" for the program.
pid_t ProcuraProcessoExato(std::string_view nome);

// How many processes match, over the whole snapshot.
int ContaProcessos(std::string_view nome);

// Ends the process; true when it was ended. False for 0, for this process and
// for a process that is gone or not ours. (The old form also took a window
// handle to find the process by; no caller needs it here.)
bool FechaProcesso(pid_t pid);

// Ends every matching process, one lookup and termination at a time, until
// none is found. Stops at the first termination that fails, so a process that
// cannot be ended (this process itself, for one) never keeps it looping, and
// after a bounded number of rounds in any case. An empty name, which would
// match every process of the user, does nothing.
void FechaPrograma(std::string_view nome);

// FechaPrograma for the quote feeder, "zqfeeder.exe".
void FechaFeeder();

}  // namespace qv
