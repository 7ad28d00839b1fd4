#pragma once
// Window numbers and window processes. Every chart window beyond the first is
// a further process of the same program, running under the name
// "borvel_<n>" (n = its window number, 2 to 99); window 1 runs as "borvel".
// No copy of the program file is made: the process list shows the name
// through a link in the private runtime folder (IniciaPrograma).
//
// Which windows run is told by their heartbeats, `Quorvex\GrafAbert\<n>`
// (centiseconds since midnight), written with the process's mark
// (MarcaProcesso) in `Quorvex\GrafAbertPid\<n>`: a heartbeat whose process
// is gone never counts, whatever its age. A window number is claimed under a
// lock before its process starts, so two windows that start at the same
// moment never get the same number.
#include "platform/processos.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qv {

class Relogio;

// The highest n from 2 to 99 for which a process named "borvel_<n>" runs
// (one look at the process list, names matched as ProcessoCasaNome does);
// 1 when none runs.
int LeMaiorInstancia();
int LeMaiorInstancia(const std::vector<InfoProcesso>& processos);

// The program file that window processes run: the running executable unless
// DefineProgramaJanelas named another (tests; empty restores the default).
std::string ProgramaJanelas();
void DefineProgramaJanelas(std::string caminho);

// The process name of window n: "borvel" for n below 2, else "borvel_<n>".
std::string NomeProcessoJanela(int n);

// Starts the process of window n with the argument text as its one argument
// (none when empty). Not waited for; returns its pid, 0 when it could not be
// started.
pid_t AbreInstancia(const std::string& argumento, int n);

// Opening progress. The mark is the time of day in milliseconds of the
// previous step (set first by the entry routine).
double MarcaPassoAbertura();
void DefineMarcaPassoAbertura(double milissegundos);
// The time of day in milliseconds, rounded, by `relogio`.
double MilissegundosDoDia(const Relogio& relogio);

// Publishes step `passo` of the process with progress key `chave`:
// `TelaAbrePerc\<chave>` = the step (unless it holds "."), and under
// `TelaAbreStep` the milliseconds since the previous step, keyed
// "<chave>-<step padded to three>%" ("<chave>-0<step>%" for a sub-step such
// as "71.A"). Then the mark moves to now.
void ProgressoAbertura(const Relogio& relogio, const std::string& chave, const std::string& passo);

// While one lives, the steps published are kept and written together, one
// transaction instead of one per step: when it ends, at step "100", when
// GravaProgressoJunto is called, or at the first step once the oldest kept
// one is 50 ms old. For a start's stretch that runs without waiting.
class JuntaProgresso {
 public:
  JuntaProgresso();
  ~JuntaProgresso();
  JuntaProgresso(const JuntaProgresso&) = delete;
  JuntaProgresso& operator=(const JuntaProgresso&) = delete;
};

// Writes the steps kept so far (before a step that may wait: a load, a
// download).
void GravaProgressoJunto();

// Stamps exchanged between the window processes (heartbeats, save and
// close requests): centiseconds since local midnight, rounded, as plain
// digits. Ages are taken modulo one day, so a stamp written just before
// midnight and read just after it is seconds old, not a day.
constexpr long long kCentesimosDia = 8640000;
long long CarimboAgora(const Relogio& relogio);
// A stamp as stored: digits only (no sign, no grouping) and below one day.
std::optional<long long> LeCarimbo(std::string_view texto);
// Seconds from the stamp to now, 0 up to (not including) one day; a stamp up
// to a minute ahead of now counts as 0.
double IdadeCarimbo(const Relogio& relogio, long long carimbo);
// Age of window n's heartbeat; nothing when it has none or it is not a stamp.
std::optional<double> IdadeBatimento(const Relogio& relogio, int n);

// Heartbeat of window n written by this process: its stamp and this process's
// mark. Also ends the claim on n.
void GravaBatimento(const Relogio& relogio, int n);
// Removes the heartbeat of window n (a window that closes).
void ApagaBatimento(int n);
// True when window n has a heartbeat and the process that wrote it runs.
bool JanelaViva(int n);
// The process of window n when JanelaViva(n); 0 otherwise. Its mark
// (MarcaProcesso) is what must still match before the process is signalled.
pid_t ProcessoDaJanela(int n, std::string* marca = nullptr);
// The window numbers with a live heartbeat, ascending.
std::vector<int> JanelasVivas();

// How long a claim holds a number for a process that has not yet written its
// heartbeat (longer than a window takes to open).
constexpr int kSegundosReserva = 60;

// Claims the next window number: one above the highest number in use (a live
// heartbeat or a claim younger than kSegundosReserva), at least `minimo`; when
// that passes 99, the lowest free number from `minimo` on. 0 when no number
// is free or the claim could not be written.
int ReservaNumeroJanela(const Relogio& relogio, int minimo = 2);
// Claims exactly n (1 to 99) when it is not in use; false otherwise.
bool ReservaJanela(const Relogio& relogio, int n);

}  // namespace qv
