#include "strategy/corridas/trabalhos_paralelos.h"

#include "platform/processos.h"
#include "strategy/corridas/linha_tempo_corrida.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <semaphore>
#include <system_error>

namespace qv {

// A thread of the process's set: asleep until a run hands it its jobs.
struct TrabalhosParalelos::Trabalhador {
  std::binary_semaphore vez{0};
  TrabalhosParalelos* corrida = nullptr;
  cpu_set_t nucleos{};      // the cores the run's starter may use
  cpu_set_t meusNucleos{};  // the cores this thread may use now
  bool nucleosConhecidos = false;
  size_t posicao = 0;       // its place in the run's list
};

namespace {

// The sleeping threads of the process. Made once and never freed: the
// threads sleep in it until the process ends.
struct ReservaThreads {
  std::mutex m;
  std::vector<TrabalhosParalelos::Trabalhador*> livres;
};
ReservaThreads& Reserva() {
  static ReservaThreads* r = new ReservaThreads;
  return *r;
}

}  // namespace

unsigned TrabalhosParalelos::ThreadsPadrao() { return NucleosDoProcesso(); }

TrabalhosParalelos::~TrabalhosParalelos() {
  Para();
  Espera();
}

void TrabalhosParalelos::Inicia(TarefaTrabalhos& tarefa, size_t total, unsigned threads) {
  Espera();
  tarefa_ = &tarefa;
  total_ = total;
  proximo_.store(0);
  parar_.store(false);
  feitos_ = std::make_unique<std::atomic<uint8_t>[]>(total == 0 ? 1 : total);
  for (size_t k = 0; k < total; ++k) feitos_[k].store(0, std::memory_order_relaxed);
  if (threads == 0) threads = ThreadsPadrao();
  const auto n = static_cast<unsigned>(std::min<size_t>(threads, total));
  ativos_.store(n, std::memory_order_release);
  saidos_ = 0;
  naCorrida_ = 0;
  if (n == 0) return;
  cpu_set_t nucleos;
  CPU_ZERO(&nucleos);
  const bool comNucleos = pthread_getaffinity_np(pthread_self(), sizeof nucleos, &nucleos) == 0;
  std::vector<Trabalhador*> tomados;
  {
    ReservaThreads& r = Reserva();
    std::lock_guard<std::mutex> trava(r.m);
    const size_t k = std::min<size_t>(n, r.livres.size());
    tomados.assign(r.livres.end() - static_cast<std::ptrdiff_t>(k), r.livres.end());
    r.livres.resize(r.livres.size() - k);
  }
  daCorrida_.clear();
  for (unsigned k = 0; k < n; ++k) {
    Trabalhador* t = nullptr;
    if (k < tomados.size()) {
      t = tomados[k];
    } else {
      t = new Trabalhador;
      try {
        std::thread([t] { Vive(*t); }).detach();
      } catch (const std::system_error&) {
        // No thread to be had: the run goes on with those it has (the jobs
        // are taken by index, so any number of threads finishes them);
        // with none, the caller hears of it.
        delete t;
        {
          std::lock_guard<std::mutex> trava(aguardaM_);
          ativos_.fetch_sub(n - k, std::memory_order_acq_rel);
        }
        if (k == 0) throw;
        break;
      }
    }
    t->corrida = this;
    t->nucleos = nucleos;
    t->nucleosConhecidos = comNucleos;
    t->posicao = daCorrida_.size();
    daCorrida_.push_back(t);
    ++naCorrida_;
    linha_tempo::Anota(linha_tempo::Marca::ThreadCriada, k);
  }
  if (!daCorrida_.empty()) daCorrida_.front()->vez.release();
}

void TrabalhosParalelos::Vive(Trabalhador& t) {
  for (;;) {
    t.vez.acquire();
    if (t.nucleosConhecidos && !CPU_EQUAL(&t.nucleos, &t.meusNucleos)) {
      if (pthread_setaffinity_np(pthread_self(), sizeof t.nucleos, &t.nucleos) == 0) t.meusNucleos = t.nucleos;
    }
    TrabalhosParalelos* c = t.corrida;
    // The list is the run's until every thread of it has left.
    for (size_t f = 2 * t.posicao + 1; f <= 2 * t.posicao + 2 && f < c->daCorrida_.size(); ++f)
      c->daCorrida_[f]->vez.release();
    c->Trabalha(t);
  }
}

void TrabalhosParalelos::Trabalha(Trabalhador& t) {
  linha_tempo::Anota(linha_tempo::Marca::ThreadInicio);
  const bool contas = linha_tempo::g_ligada.load(std::memory_order_relaxed);
  const linha_tempo::ContasThread antes = contas ? linha_tempo::ContasDoThread() : linha_tempo::ContasThread{};
  for (;;) {
    if (parar_.load(std::memory_order_relaxed)) break;
    const size_t j = proximo_.fetch_add(1, std::memory_order_relaxed);
    if (j >= total_) break;
    linha_tempo::Anota(linha_tempo::Marca::Toma, static_cast<uint32_t>(j));
    tarefa_->Executa(j);
    linha_tempo::Anota(linha_tempo::Marca::Feito, static_cast<uint32_t>(j));
    // Both sequentially consistent: either the owner sees this job done
    // before it sleeps, or this thread sees the owner waiting for it.
    feitos_[j].store(1, std::memory_order_seq_cst);
    if (aguardado_.load(std::memory_order_seq_cst) == j) Acorda();
  }
  linha_tempo::Anota(linha_tempo::Marca::ThreadFim);
  if (contas) linha_tempo::AnotaContas(antes);
  // Back among the sleeping before it leaves the run, so that a run
  // starting as this one ends finds it there instead of starting another.
  // A run that takes it now waits on its semaphore until it has left.
  {
    ReservaThreads& r = Reserva();
    std::lock_guard<std::mutex> trava(r.m);
    r.livres.push_back(&t);
  }
  // Under the lock, and the last touch of the run: once the owner sees
  // every thread gone it may free the run.
  std::lock_guard<std::mutex> trava(aguardaM_);
  ++saidos_;
  if (ativos_.fetch_sub(1, std::memory_order_acq_rel) == 1 && ouvinte_) ouvinte_->TrabalhosTerminaram();
  aguarda_.notify_all();
}

void TrabalhosParalelos::Acorda() {
  // Taken so that the owner is either not yet checking or already asleep.
  { std::lock_guard<std::mutex> trava(aguardaM_); }
  aguarda_.notify_one();
}

void TrabalhosParalelos::EsperaConcluidos(size_t de, size_t ate, std::chrono::milliseconds limite) {
  if (ate > total_) ate = total_;
  const auto fim = std::chrono::steady_clock::now() + limite;
  std::unique_lock<std::mutex> trava(aguardaM_);
  // The last job of the batch first: jobs start in order, so it is most
  // often the last to finish, and one wake-up does for the whole batch.
  size_t alvo = ate;
  for (;;) {
    if (Terminou()) break;
    if (alvo == ate || Concluido(alvo)) {
      alvo = ate;
      for (size_t k = ate; k > de; --k)
        if (!Concluido(k - 1)) {
          alvo = k - 1;
          break;
        }
      if (alvo == ate) break;
    }
    aguardado_.store(alvo, std::memory_order_seq_cst);
    if (feitos_[alvo].load(std::memory_order_seq_cst) != 0 || Terminou()) continue;
    linha_tempo::Anota(linha_tempo::Marca::DormeInicio, static_cast<uint32_t>(alvo));
    const std::cv_status st = aguarda_.wait_until(trava, fim);
    linha_tempo::Anota(linha_tempo::Marca::DormeFim);
    if (st == std::cv_status::timeout) break;
  }
  aguardado_.store(SIZE_MAX, std::memory_order_relaxed);
}

void TrabalhosParalelos::Espera() {
  std::unique_lock<std::mutex> trava(aguardaM_);
  if (saidos_ == naCorrida_) return;
  linha_tempo::Anota(linha_tempo::Marca::JuntaInicio);
  aguarda_.wait(trava, [this] { return saidos_ == naCorrida_; });
  linha_tempo::Anota(linha_tempo::Marca::JuntaFim);
}

size_t TrabalhosParalelos::MenorEmCurso(size_t desde) const {
  const size_t iniciados = std::min(proximo_.load(std::memory_order_relaxed), total_);
  for (size_t k = desde; k < iniciados; ++k)
    if (!Concluido(k)) return k;
  return total_;
}

}  // namespace qv
