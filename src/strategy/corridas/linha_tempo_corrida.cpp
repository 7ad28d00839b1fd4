/*
 * Records time-stamped marks in one list per thread and condenses them into a text report. A
 * thread appends to its own list without a lock; the registry's mutex is taken when a thread
 * registers a list, when Liga empties the registry and when Recolhe copies it. Recolhe therefore
 * has to run while no thread is marking, and before the next Liga, which drops the events whether
 * it turns the marks on or off. Resumo works on the copies alone.
 */
#include "strategy/corridas/linha_tempo_corrida.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>

#include <sys/resource.h>
#include <time.h>

namespace qv::linha_tempo {

std::atomic<bool> g_ligada{false};

namespace {

// The registry and the marking thread share ownership of a list. The events of a thread that has
// ended can still be collected, and a list dropped by Liga stays valid for a thread that still
// points to it.
struct Registro {
  std::mutex m;
  std::vector<std::shared_ptr<LinhaThread>> linhas;
  // Starts at 1 while each thread's own copy starts at 0, so the two differ until the thread
  // registers.
  std::atomic<uint64_t> geracao{1};
};
Registro& Reg() {
  static Registro r;
  return r;
}

}  // namespace

void AnotaLigada(Marca m, uint32_t dado) {
  thread_local std::shared_ptr<LinhaThread> minha;
  thread_local uint64_t geracao = 0;
  Registro& r = Reg();
  const uint64_t g = r.geracao.load(std::memory_order_acquire);
  // True on a thread's first mark and again after Liga has emptied the registry; without the
  // second case the thread would go on filling a list that Recolhe no longer sees.
  if (!minha || geracao != g) {
    auto nova = std::make_shared<LinhaThread>();
    // Reserved before the lock is taken, so other threads do not wait for the allocation, and the
    // first 4096 marks then cause no reallocation.
    nova->eventos.reserve(4096);
    std::lock_guard<std::mutex> trava(r.m);
    // Size and push_back stay under one lock, which makes the number equal to the list's position
    // in the registry.
    nova->thread = static_cast<int>(r.linhas.size());
    r.linhas.push_back(nova);
    minha = std::move(nova);
    geracao = g;
  }
  // The time is read after any registration, so a first mark is stamped once that work is done.
  // The clock never runs backwards, so differences between marks are not negative.
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  minha->eventos.push_back({ns, dado, m});
}

ContasThread ContasDoThread() {
  ContasThread c;
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Seconds and nanoseconds become microseconds: 2 s and 500,000 ns give 2,000,500.
  c.cpuUs = static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  c.voluntarias = u.ru_nvcsw;
  c.involuntarias = u.ru_nivcsw;
  return c;
}

// Must run on the thread that took `desde`, since the counters belong to the calling thread. It
// goes straight to AnotaLigada, so the marks are recorded even while g_ligada is off. Each
// difference has to fit 32 bits, which for CPU time means about 71 minutes.
void AnotaContas(const ContasThread& desde) {
  const ContasThread agora = ContasDoThread();
  AnotaLigada(Marca::CpuThread, static_cast<uint32_t>(agora.cpuUs - desde.cpuUs));
  AnotaLigada(Marca::Voluntarias, static_cast<uint32_t>(agora.voluntarias - desde.voluntarias));
  AnotaLigada(Marca::Involuntarias, static_cast<uint32_t>(agora.involuntarias - desde.involuntarias));
}

void Liga(bool ligada) {
  Registro& r = Reg();
  {
    std::lock_guard<std::mutex> trava(r.m);
    r.linhas.clear();
    // Raised under the same lock as the clearing, so a registration comes wholly before or wholly
    // after both.
    r.geracao.fetch_add(1, std::memory_order_acq_rel);
  }
  g_ligada.store(ligada, std::memory_order_release);
}

std::vector<LinhaThread> Recolhe() {
  Registro& r = Reg();
  std::lock_guard<std::mutex> trava(r.m);
  std::vector<LinhaThread> v;
  for (const auto& l : r.linhas) v.push_back(*l);
  return v;
}

std::string Resumo(const std::vector<LinhaThread>& linhas) {
  int64_t t0 = INT64_MAX, tFim = INT64_MIN;
  for (const LinhaThread& l : linhas)
    for (const Evento& e : l.eventos) {
      // Times in the report count from the earliest set-up mark. Without one, the earliest first
      // event serves, as each list is in time order.
      if (e.marca == Marca::IniciaInicio) t0 = std::min(t0, e.ns);
      tFim = std::max(tFim, e.ns);
    }
  if (t0 == INT64_MAX)
    for (const LinhaThread& l : linhas)
      if (!l.eventos.empty()) t0 = std::min(t0, l.eventos.front().ns);
  const auto ms = [&](int64_t ns) { return static_cast<double>(ns) / 1e6; };
  std::string s;
  char b[320];
  std::snprintf(b, sizeof b, "total %.3f ms\n", ms(tFim - t0));
  s += b;
  double ocupado = 0, ocioso = 0;
  int workers = 0;
  for (const LinhaThread& l : linhas) {
    // -1 stands for a mark that was not seen, which the report lines below test for.
    int64_t inicio = -1, fim = -1, ultimo = -1, emTrab = 0, emPrep = 0, tomaNs = 0, prepNs = 0;
    int64_t primeiroToma = -1, ultimoFeito = -1;
    int64_t iniciaIni = -1, iniciaFim = -1, mescla = 0, mesclaIni = 0, dorme = 0, dormeIni = 0, junta = 0, juntaIni = 0;
    int64_t lacunas = 0;  // between a job's end and the next job's take
    int trabalhos = 0, mesclas = 0, sonos = 0, criadas = 0;
    uint32_t cpuUs = 0, vol = 0, invol = 0;
    int64_t descIni = 0;
    int64_t ultimaCriada = -1;
    for (const Evento& e : l.eventos) {
      switch (e.marca) {
        case Marca::ThreadInicio: inicio = e.ns; ultimo = e.ns; break;
        case Marca::Toma:
          tomaNs = e.ns;
          if (primeiroToma < 0) primeiroToma = e.ns;
          // `ultimo` is also set by the thread's start, so the wait before the first job counts
          // too: start 0, take 2, done 5, take 6 gives gaps of 2 + 1 = 3.
          if (ultimo >= 0) lacunas += e.ns - ultimo;
          ++trabalhos;
          break;
        case Marca::Feito: emTrab += e.ns - tomaNs; ultimo = ultimoFeito = e.ns; break;
        case Marca::PreparaInicio: prepNs = e.ns; break;
        case Marca::PreparaFim: emPrep += e.ns - prepNs; break;
        case Marca::ThreadFim: fim = e.ns; break;
        case Marca::IniciaInicio: iniciaIni = e.ns; break;
        case Marca::ThreadCriada: ++criadas; ultimaCriada = e.ns; break;
        case Marca::IniciaFim: iniciaFim = e.ns; break;
        case Marca::MesclaInicio: mesclaIni = e.ns; break;
        case Marca::MesclaFim: mescla += e.ns - mesclaIni; ++mesclas; break;
        case Marca::DormeInicio: dormeIni = e.ns; break;
        case Marca::DormeFim: dorme += e.ns - dormeIni; ++sonos; break;
        case Marca::JuntaInicio: juntaIni = e.ns; break;
        case Marca::JuntaFim: junta += e.ns - juntaIni; break;
        case Marca::DescartaInicio: descIni = e.ns; break;
        case Marca::DescartaFim:
          std::snprintf(b, sizeof b, "freeing thread: %.3f to %.3f\n", ms(descIni - t0), ms(e.ns - t0));
          s += b;
          break;
        case Marca::CpuThread: cpuUs = e.dado; break;
        case Marca::Voluntarias: vol = e.dado; break;
        case Marca::Involuntarias: invol = e.dado; break;
      }
    }
    // The marks a thread made decide its lines, not its number: set-up marks give an owner line, a
    // start mark a worker line, and one thread may get both.
    if (iniciaIni >= 0) {
      std::snprintf(b, sizeof b,
                    "owner: set-up %.3f ms (last thread started at %.3f), merge %.3f ms in %d, sleep %.3f ms in "
                    "%d, join %.3f ms, end at %.3f\n",
                    ms(iniciaFim - iniciaIni), ultimaCriada < 0 ? 0.0 : ms(ultimaCriada - t0), ms(mescla), mesclas,
                    ms(dorme), sonos, ms(junta), ms(l.eventos.back().ns - t0));
      s += b;
    }
    if (inicio >= 0) {
      ++workers;
      const int64_t vida = (fim >= 0 ? fim : l.eventos.back().ns) - inicio;
      ocupado += ms(emTrab);
      // Time before the start, after the end and outside jobs while alive. In a run of 10 ms, a
      // worker alive from 1 to 9 with 6 ms of jobs adds 1 + 1 + 2 = 4, so busy and idle time
      // together make workers times the total.
      ocioso += ms(inicio - t0) + ms(tFim - (fim >= 0 ? fim : l.eventos.back().ns)) + ms(vida - emTrab);
      std::snprintf(b, sizeof b,
                    "worker %2d: start %.3f, first job %.3f, last done %.3f, end %.3f; %d jobs %.3f ms (of which "
                    "preparing %.3f), between jobs %.3f ms; cpu %.3f ms, waits %u, preempted %u\n",
                    l.thread, ms(inicio - t0), primeiroToma < 0 ? -1.0 : ms(primeiroToma - t0),
                    ultimoFeito < 0 ? -1.0 : ms(ultimoFeito - t0), ms((fim >= 0 ? fim : inicio) - t0), trabalhos,
                    ms(emTrab), ms(emPrep), ms(lacunas), cpuUs / 1e3, vol, invol);
      s += b;
    }
  }
  double cpuTotal = 0;
  for (const LinhaThread& l : linhas)
    for (const Evento& e : l.eventos)
      if (e.marca == Marca::CpuThread) cpuTotal += e.dado / 1e3;
  std::snprintf(b, sizeof b, "workers' cpu %.3f ms\n", cpuTotal);
  s += b;
  std::snprintf(b, sizeof b, "workers %d: in jobs %.3f ms, outside jobs %.3f ms (of %.3f)\n", workers, ocupado,
                ocioso, workers * ms(tFim - t0));
  s += b;
  return s;
}

}  // namespace qv::linha_tempo
