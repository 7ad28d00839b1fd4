#pragma once
// The list of running processes and their termination, in place of the
// Windows process snapshot. Only processes of the current user are seen or
// touched.
//
// The name of a process (InfoProcesso::nome) is the name the kernel keeps for
// it (/proc/<pid>/comm), which is the file name that was executed: a program
// started through a symlink named "borvel_7" is "borvel_7" even though
// /proc/<pid>/exe resolves to the real file. The kernel cuts that name to 15
// bytes; when it is exactly 15 bytes long and the basename of argv[0] or of
// the executable starts with it, the longer of those is used instead, so
// "programa_com_nome_longo" is not seen as "programa_com_no". Only when comm
// cannot be read does the name come from argv[0] and then from the executable.
// A script is named after the script file (the kernel does the same), not
// after its interpreter.
//
// Our own programs run as "borvel", "borvel_<n>", "tarimba55" and
// "BorvelAgt"; outside programs under their own file names ("rzq.exe").
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qv {

struct InfoProcesso {
  pid_t pid = 0;
  std::string nome;       // see above: the name searches compare against
  std::string nomeArgv0;  // basename of argv[0]; empty when unreadable
  std::string nomeExe;    // basename of the executable file; empty when unreadable
};

// The current user's processes (those whose /proc/<pid> the user owns, i.e.
// by effective uid) in ascending pid order (the snapshot order),
// without zombies and kernel threads. Empty when /proc cannot be read.
std::vector<InfoProcesso> ListaProcessos();

// True when the searched text is contained in the process name, both
// upper-cased (ASCII letters only). Windows names ended in ".exe", so our own
// programs (which run without it) are compared as "<name>.exe": "borvel_3.exe"
// matches "borvel_3" but not "borvel_31", "tarimba55.exe" matches "tarimba55".
// Outside programs keep ".exe" in their file names and are compared as they
// are. An empty search matches every name.
bool NomeCasaProcesso(std::string_view nomeProcesso, std::string_view procurado);
// The process name as NomeCasaProcesso compares it (upper-cased, our own
// programs with ".EXE"): a search over many names folds each once, then
// looks for the upper-cased text in it.
std::string NomeDeBusca(std::string_view nomeProcesso);

// The search applied to a process: its name or its argv[0] basename matches,
// so a program started with a renamed argv[0] is found under either.
bool ProcessoCasaNome(const InfoProcesso& processo, std::string_view procurado);

// True when the name is one of our own programs (see above), exactly.
bool EhProgramaProprio(std::string_view nomeProcesso);

// True when the process exists and is not a zombie (whoever owns it).
bool ProcessoExiste(pid_t pid);

// A text that names one process for as long as it lives and never another:
// its pid and its start time ("<pid>:<start in clock ticks since boot>"), so a
// pid the kernel reuses later gives another text. Empty when the process does
// not exist or is a zombie. Kept in shared places (heartbeats) to tell whether
// the process that wrote them still runs.
std::string MarcaProcesso(pid_t pid);

// Ends a process of the current user: SIGTERM, up to about 1 s for it to go,
// then SIGKILL and up to about 1 s more. True when the process is gone at the
// end. False without signalling anything for pid <= 1, for this process
// itself, for a process that does not exist (or is already a zombie) and for
// another user's process.
bool TerminaProcesso(pid_t pid);

// The cores this process may run on (its affinity mask: taskset, a container's
// quota of cpus), at least 1. Work split over threads sizes itself by this, not
// by every core of the machine, or a pinned program crowds the cores it has.
unsigned NucleosDoProcesso();

}  // namespace qv
