#include "common/servico_acoes.h"

#include "platform/relogio.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace qv {

namespace {

constexpr size_t kHistoricoMaximo = 200;

ResultadoAcao RodaProtegido(const ServicoAcoes::Trabalho& trabalho) {
  if (!trabalho) return {true, {}};
  try {
    return trabalho();
  } catch (const std::exception& e) {
    return {false, e.what()};
  } catch (...) {
    return {false, "falha desconhecida"};
  }
}

// The workers that carry out background actions. A worker lives on after
// its action and takes the next one, so an action costs a hand-over, not a
// thread's start and join. Every action starts at once: when no worker is
// idle another one is started; after a burst, workers beyond the few kept
// idle end themselves.
class Trabalhadores {
 public:
  struct Tarefa {
    ServicoAcoes::Trabalho trabalho;
    ResultadoAcao resultado;
    std::atomic<bool> pronto{false};
  };

  ~Trabalhadores() {
    {
      std::lock_guard<std::mutex> trava(mutex_);
      parar_ = true;
    }
    cond_.notify_all();
    // Work already handed over still runs to its end.
    for (auto& t : linhas_)
      if (t.joinable()) t.join();
  }

  // Hands the task to a worker; false when there is none to run it.
  bool Entrega(std::shared_ptr<Tarefa> tarefa) {
    RecolheTerminados();
    bool precisaDeOutra;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      fila_.push_back(std::move(tarefa));
      naFila_.store(fila_.size(), std::memory_order_release);
      precisaDeOutra = fila_.size() > ociosas_;
    }
    if (!precisaDeOutra) {
      cond_.notify_one();
      return true;
    }
    try {
      linhas_.emplace_back([this] { Laco(); });
      return true;
    } catch (...) {
      std::lock_guard<std::mutex> trava(mutex_);
      // A busy worker that is not ending takes it later.
      if (linhas_.size() > terminados_.size()) return true;
      fila_.pop_back();
      naFila_.store(fila_.size(), std::memory_order_release);
      return false;
    }
  }

 private:
  static constexpr size_t kOciosasMantidas = 4;

  void Laco() {
    std::unique_lock<std::mutex> trava(mutex_);
    for (;;) {
      ++ociosas_;
      if (fila_.empty() && !parar_) {
        // Actions often come in runs (a message, then the next in the
        // link's queue): a short look before sleeping spares the wake-up.
        trava.unlock();
        const auto ate = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
        while (naFila_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < ate)
          std::this_thread::yield();
        trava.lock();
      }
      cond_.wait(trava, [this] { return parar_ || !fila_.empty(); });
      --ociosas_;
      if (fila_.empty()) return;  // stopping, nothing left
      std::shared_ptr<Tarefa> tarefa = std::move(fila_.front());
      fila_.pop_front();
      naFila_.store(fila_.size(), std::memory_order_release);
      trava.unlock();
      tarefa->resultado = RodaProtegido(tarefa->trabalho);
      tarefa->trabalho = nullptr;  // its captures go now, on this thread
      tarefa->pronto.store(true, std::memory_order_release);
      tarefa.reset();
      trava.lock();
      if (!parar_ && fila_.empty() && ociosas_ >= kOciosasMantidas) {
        terminados_.push_back(std::this_thread::get_id());
        return;
      }
    }
  }

  // Joins the workers that ended themselves (on the owner's thread, the
  // only one that starts or joins them).
  void RecolheTerminados() {
    std::vector<std::thread::id> ids;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (terminados_.empty()) return;
      ids.swap(terminados_);
    }
    for (const auto& id : ids) {
      for (size_t i = 0; i < linhas_.size(); ++i) {
        if (linhas_[i].get_id() != id) continue;
        linhas_[i].join();
        linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<std::shared_ptr<Tarefa>> fila_;
  std::atomic<size_t> naFila_{0};  // fila_.size(), read without the lock
  size_t ociosas_ = 0;
  bool parar_ = false;
  std::vector<std::thread::id> terminados_;
  std::vector<std::thread> linhas_;  // only the owner's thread touches it
};

}  // namespace

struct ServicoAcoes::Impl {
  struct Item {
    uint64_t id = 0;
    std::string tipo, descricao;
    Trabalho trabalho;
    Conclusao conclusao;
    OndeExecuta onde = OndeExecuta::Janela;
    int atrasoMs = 0;
    bool visto = false;      // a tick has set aPartirDe
    uint64_t aPartirDe = 0;  // tick of the clock that ticks the service
  };
  struct EmCurso {
    Item item;
    std::shared_ptr<Trabalhadores::Tarefa> tarefa;
  };

  uint64_t proximoId = 1;
  std::deque<Item> fila;
  std::vector<EmCurso> emCurso;
  bool executando = false;
  AvisoAcoes* aviso = nullptr;
  std::deque<RegistroAcao> historico;
  // Last member: destroyed first, so the service waits for the work still
  // running while the rest is alive.
  Trabalhadores trabalhadores;

  void Relata(Item& item, const ResultadoAcao& resultado) {
    if (item.conclusao) {
      try {
        item.conclusao(resultado);
      } catch (...) {
        // A conclusion that fails must not stop the others.
      }
    }
    historico.push_back(RegistroAcao{item.id, item.tipo, item.descricao, resultado});
    while (historico.size() > kHistoricoMaximo) historico.pop_front();
  }
};

ServicoAcoes::ServicoAcoes() : impl_(std::make_unique<Impl>()) {}

ServicoAcoes::~ServicoAcoes() = default;

uint64_t ServicoAcoes::Enfileira(std::string tipo, std::string descricao, Trabalho trabalho, Conclusao conclusao,
                                 OndeExecuta onde, int atrasoMs) {
  Impl::Item item;
  item.id = impl_->proximoId++;
  item.tipo = std::move(tipo);
  item.descricao = std::move(descricao);
  item.trabalho = std::move(trabalho);
  item.conclusao = std::move(conclusao);
  item.onde = onde;
  item.atrasoMs = atrasoMs > 0 ? atrasoMs : 0;
  const uint64_t id = item.id;
  impl_->fila.push_back(std::move(item));
  if (impl_->aviso) impl_->aviso->AcoesPendentes();
  return id;
}

int ServicoAcoes::Executa(const Relogio& relogio) {
  Impl& d = *impl_;
  if (d.executando) return 0;
  d.executando = true;
  int relatadas = 0;

  // Background work that finished since the last tick.
  for (size_t i = 0; i < d.emCurso.size();) {
    if (!d.emCurso[i].tarefa->pronto.load(std::memory_order_acquire)) {
      ++i;
      continue;
    }
    Impl::EmCurso e = std::move(d.emCurso[i]);
    d.emCurso.erase(d.emCurso.begin() + static_cast<std::ptrdiff_t>(i));
    d.Relata(e.item, e.tarefa->resultado);
    ++relatadas;
  }

  // Due actions, in queue order. Actions queued while these run wait for
  // the next tick, so one tick never loops.
  const uint64_t agora = relogio.Tique();
  std::deque<Impl::Item> restantes;
  std::deque<Impl::Item> devidos;
  for (auto& item : d.fila) {
    if (!item.visto) {
      item.visto = true;
      item.aPartirDe = agora + static_cast<uint64_t>(item.atrasoMs);
    }
    (item.aPartirDe <= agora ? devidos : restantes).push_back(std::move(item));
  }
  d.fila = std::move(restantes);
  for (auto& item : devidos) {
    if (item.onde == OndeExecuta::Janela) {
      const ResultadoAcao r = RodaProtegido(item.trabalho);
      d.Relata(item, r);
      ++relatadas;
      continue;
    }
    Impl::EmCurso e;
    e.tarefa = std::make_shared<Trabalhadores::Tarefa>();
    e.tarefa->trabalho = std::move(item.trabalho);
    e.item = std::move(item);
    if (!d.trabalhadores.Entrega(e.tarefa)) {
      // No worker: the action fails and is reported now.
      d.Relata(e.item, {false, "sem recursos para executar a ação"});
      ++relatadas;
      continue;
    }
    d.emCurso.push_back(std::move(e));
  }
  d.executando = false;
  return relatadas;
}

void ServicoAcoes::DefineAviso(AvisoAcoes* aviso) { impl_->aviso = aviso; }

size_t ServicoAcoes::Pendentes() const { return impl_->fila.size() + impl_->emCurso.size(); }

bool ServicoAcoes::ExecutaAteTerminar(const Relogio& relogio, int msMaximo) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  for (;;) {
    Executa(relogio);
    if (Pendentes() == 0) return true;
    if (std::chrono::steady_clock::now() >= fim) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::vector<RegistroAcao> ServicoAcoes::Historico() const {
  return {impl_->historico.begin(), impl_->historico.end()};
}

}  // namespace qv
