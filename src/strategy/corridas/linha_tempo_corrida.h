#pragma once
// A timeline of a run, per thread: when each worker starts, takes and ends
// each job, prepares a symbol's shared series, and when the owner sets the
// run up, starts the threads, merges, sleeps and ends it. Off unless a
// benchmark turns it on (the program never does); off, a mark costs one
// relaxed load.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::linha_tempo {

enum class Marca : uint8_t {
  ThreadInicio,   // a worker's first instruction
  Toma,           // a worker takes job `dado`
  Feito,          // a worker has handed job `dado` to the merge
  PreparaInicio,  // a worker starts a piece of a symbol's preparation
  PreparaFim,
  ThreadFim,      // a worker takes no further job
  IniciaInicio,   // the owner: the run's set-up
  ThreadCriada,   // the owner has started worker `dado`
  IniciaFim,
  MesclaInicio,   // the owner merges from job `dado`
  MesclaFim,      // ... up to job `dado`
  DormeInicio,    // the owner sleeps for a batch of jobs
  DormeFim,
  JuntaInicio,    // the owner waits for the threads to end
  JuntaFim,
  // At a worker's end, what it had while in the run: CPU microseconds, and
  // the times it gave up its core (a lock, a wait) or had it taken.
  DescartaInicio,  // a thread frees what a run held
  DescartaFim,
  CpuThread,
  Voluntarias,
  Involuntarias,
};

extern std::atomic<bool> g_ligada;
void AnotaLigada(Marca m, uint32_t dado);
inline void Anota(Marca m, uint32_t dado = 0) {
  if (g_ligada.load(std::memory_order_relaxed)) AnotaLigada(m, dado);
}

struct Evento {
  int64_t ns;  // steady_clock
  uint32_t dado;
  Marca marca;
};
struct LinhaThread {
  int thread;  // in the order the threads first marked
  std::vector<Evento> eventos;
};

// The calling thread's CPU time and switches so far; at its end, a worker
// marks the difference from what it had at its start.
struct ContasThread {
  int64_t cpuUs = 0, voluntarias = 0, involuntarias = 0;
};
ContasThread ContasDoThread();
void AnotaContas(const ContasThread& desde);

// Forgets every thread's events and turns the marks on or off.
void Liga(bool ligada);
// Every thread's events so far, threads in the order they first marked.
std::vector<LinhaThread> Recolhe();
// One line per thread: when it started and ended relative to the owner's
// set-up, how long it ran jobs, prepared and waited; and the owner's set-up,
// merge, sleep and join times.
std::string Resumo(const std::vector<LinhaThread>& linhas);

}  // namespace qv::linha_tempo
