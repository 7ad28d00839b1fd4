#include "strategy/corridas/trabalhos_paralelos.h"

#include "platform/processos.h"

#include <algorithm>

namespace qv {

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
  threads_.reserve(n);
  for (unsigned k = 0; k < n; ++k) threads_.emplace_back([this] { Trabalha(); });
}

void TrabalhosParalelos::Trabalha() {
  for (;;) {
    if (parar_.load(std::memory_order_relaxed)) break;
    const size_t j = proximo_.fetch_add(1, std::memory_order_relaxed);
    if (j >= total_) break;
    tarefa_->Executa(j);
    // Both sequentially consistent: either the owner sees this job done
    // before it sleeps, or this thread sees the owner waiting for it.
    feitos_[j].store(1, std::memory_order_seq_cst);
    if (aguardado_.load(std::memory_order_seq_cst) == j) Acorda();
  }
  if (ativos_.fetch_sub(1, std::memory_order_acq_rel) == 1) Acorda();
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
    if (aguarda_.wait_until(trava, fim) == std::cv_status::timeout) break;
  }
  aguardado_.store(SIZE_MAX, std::memory_order_relaxed);
}

void TrabalhosParalelos::Espera() {
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

size_t TrabalhosParalelos::MenorEmCurso(size_t desde) const {
  const size_t iniciados = std::min(proximo_.load(std::memory_order_relaxed), total_);
  for (size_t k = desde; k < iniciados; ++k)
    if (!Concluido(k)) return k;
  return total_;
}

}  // namespace qv
