#pragma once
// A list of independent jobs run on several threads: each thread takes the
// next job by an atomic index, so the jobs start in order; the owner reads
// which ones have finished and merges them in job order, so what it builds
// equals a serial run's. A stop request lets the jobs in hand finish and
// starts no other.
//
// The threads are kept by the process between runs, asleep: a run wakes as
// many as it asks for instead of starting them one after another, and each
// keeps what its jobs reserved for the next run. A woken thread takes the
// cores of the thread that started the run, as a new thread would. The
// owner wakes the first; each woken thread wakes two more before it takes
// a job, so that the wake-ups spread from core to core instead of all
// coming from one.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

// The work of one job; called from the worker threads, so it must touch
// only the job's own state and what no job writes.
class TarefaTrabalhos {
 public:
  virtual ~TarefaTrabalhos() = default;
  virtual void Executa(size_t trabalho) = 0;
};

// Told on the worker that ends last, as it ends; it must not wait for the run.
class OuvinteFimTrabalhos {
 public:
  virtual ~OuvinteFimTrabalhos() = default;
  virtual void TrabalhosTerminaram() = 0;
};

class TrabalhosParalelos {
 public:
  TrabalhosParalelos() = default;
  ~TrabalhosParalelos();
  TrabalhosParalelos(const TrabalhosParalelos&) = delete;
  TrabalhosParalelos& operator=(const TrabalhosParalelos&) = delete;

  // Set before Inicia; the listener must outlive the run.
  void AoTerminar(OuvinteFimTrabalhos& ouvinte) { ouvinte_ = &ouvinte; }
  // Starts `total` jobs on `threads` threads (0 = ThreadsPadrao; never more
  // threads than jobs). The task must outlive the run.
  void Inicia(TarefaTrabalhos& tarefa, size_t total, unsigned threads = 0);
  // No further job is taken.
  void Para() { parar_.store(true, std::memory_order_relaxed); }
  bool Parado() const { return parar_.load(std::memory_order_relaxed); }
  bool Concluido(size_t trabalho) const { return feitos_[trabalho].load(std::memory_order_acquire) != 0; }
  // Every thread has ended (all jobs done, or stopped).
  bool Terminou() const { return ativos_.load(std::memory_order_acquire) == 0; }
  // Waits for the threads to end.
  void Espera();
  size_t Total() const { return total_; }
  // The lowest job from `desde` on that is started and not finished;
  // Total() when none.
  size_t MenorEmCurso(size_t desde = 0) const;
  // Sleeps until the jobs [de, ate) are all finished, the threads have
  // ended, or `limite` has passed. The owner is woken by the worker that
  // finishes the job it is waiting for, so it does not take a core from the
  // jobs by looking.
  void EsperaConcluidos(size_t de, size_t ate, std::chrono::milliseconds limite);

  // One thread per core the calling thread may run on (its affinity mask).
  static unsigned ThreadsPadrao();

  // A thread the process keeps for the runs (what it is, where it lives).
  struct Trabalhador;

 private:
  static void Vive(Trabalhador& t);
  void Trabalha(Trabalhador& t);
  void Acorda();

  TarefaTrabalhos* tarefa_ = nullptr;
  OuvinteFimTrabalhos* ouvinte_ = nullptr;
  size_t total_ = 0;
  std::atomic<size_t> proximo_{0};
  std::atomic<bool> parar_{false};
  std::atomic<unsigned> ativos_{0};
  std::unique_ptr<std::atomic<uint8_t>[]> feitos_;
  // The job the owner sleeps on (Total() when none): only the worker that
  // finishes it takes the lock to wake it.
  std::atomic<size_t> aguardado_{SIZE_MAX};
  std::mutex aguardaM_;
  std::condition_variable aguarda_;
  // Threads handed this run that have not yet left it (Espera waits for
  // none to be left: the last thing a thread does with the run).
  unsigned naCorrida_ = 0;
  unsigned saidos_ = 0;
  // The threads of this run, in the order they wake one another.
  std::vector<Trabalhador*> daCorrida_;
};

}  // namespace qv
