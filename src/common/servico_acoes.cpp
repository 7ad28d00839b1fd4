#include "common/servico_acoes.h"

#include "platform/relogio.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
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
    std::shared_ptr<std::atomic<bool>> pronto;
    std::shared_ptr<ResultadoAcao> resultado;
    std::thread linha;
  };

  uint64_t proximoId = 1;
  std::deque<Item> fila;
  std::vector<EmCurso> emCurso;
  std::vector<std::pair<Item, ResultadoAcao>> prontos;  // window actions to report
  bool executando = false;
  AvisoAcoes* aviso = nullptr;
  std::deque<RegistroAcao> historico;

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

ServicoAcoes::~ServicoAcoes() {
  for (auto& e : impl_->emCurso)
    if (e.linha.joinable()) e.linha.join();
}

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
    if (!d.emCurso[i].pronto->load(std::memory_order_acquire)) {
      ++i;
      continue;
    }
    Impl::EmCurso e = std::move(d.emCurso[i]);
    d.emCurso.erase(d.emCurso.begin() + static_cast<std::ptrdiff_t>(i));
    if (e.linha.joinable()) e.linha.join();
    d.Relata(e.item, *e.resultado);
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
    e.pronto = std::make_shared<std::atomic<bool>>(false);
    e.resultado = std::make_shared<ResultadoAcao>();
    Trabalho trabalho = std::move(item.trabalho);
    e.item = std::move(item);
    try {
      e.linha = std::thread([trabalho = std::move(trabalho), pronto = e.pronto, resultado = e.resultado] {
        *resultado = RodaProtegido(trabalho);
        pronto->store(true, std::memory_order_release);
      });
    } catch (...) {
      // No thread: the action fails and is reported now.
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


ServicoAcoes& AcoesDoProcesso() {
  static ServicoAcoes servico;
  return servico;
}

}  // namespace qv
