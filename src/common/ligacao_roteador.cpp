/*
 * Sends messages to the router one at a time from a first-in, first-out queue. Envia appends a
 * message and calls Proxima, which gives the action service one try for the front message. The
 * outcome comes back to Tentou, which either schedules the same message again or removes it,
 * reports it and starts the next. The callbacks hold the shared state weakly, so an outcome that
 * arrives after the link is destroyed is ignored.
 */
#include "common/ligacao_roteador.h"

#include "common/envia_mensagem.h"
#include "platform/codec_ansi.h"

#include <atomic>
#include <deque>

namespace qv {

struct LigacaoRoteador::Estado {
  struct Item {
    PedidoRoteador pedido;
    ServicoAcoes* acoes = nullptr;
    int tentativas = 0;  // tries made
  };
  Tentativa tentativa;
  int novasTentativas = 2;
  int msEntre = 1000;
  std::deque<Item> fila;  // the front one is on its way or waiting to be tried again
  // True from the moment a try is given to the action service until Tentou gets its outcome, the
  // pause before a retry included. It keeps Envia from starting a second message meanwhile.
  bool emCurso = false;

  static void Conclui(Item& item, DesfechoRoteador d) {
    if (item.pedido.conclusao) item.pedido.conclusao(d);
  }

  // Starts the front message's next try, after `atrasoMs`; drops the
  // messages no longer wanted on the way.
  static void Proxima(const std::shared_ptr<Estado>& e, int atrasoMs) {
    while (!e->fila.empty() && !e->emCurso) {
      Item& item = e->fila.front();
      if (item.pedido.valido && !item.pedido.valido()) {
        // Taken off the queue before its callback runs, because the callback may call Envia and
        // change the queue.
        Item fora = std::move(item);
        e->fila.pop_front();
        Conclui(fora, DesfechoRoteador::Descartada);
        // The pause belonged to the dropped message, so the next one does not wait.
        atrasoMs = 0;
        continue;
      }
      e->emCurso = true;
      // Carries the detailed outcome from the worker to the completion callback. If the try never
      // stores one, NaoEntregue stands and the message counts as undelivered.
      auto desfecho = std::make_shared<std::atomic<int>>(static_cast<int>(DesfechoEnvio::NaoEntregue));
      std::weak_ptr<Estado> fraco = e;
      item.acoes->Enfileira(
          "roteador", item.pedido.descricao,
          [tentativa = e->tentativa, texto = item.pedido.texto, ordem = item.pedido.ordem, desfecho] {
            const DesfechoEnvio d = tentativa ? tentativa(texto, ordem) : DesfechoEnvio::Ausente;
            desfecho->store(static_cast<int>(d));
            return ResultadoAcao{d == DesfechoEnvio::Confirmado, {}};
          },
          [fraco, desfecho](const ResultadoAcao&) {
            if (auto e = fraco.lock()) Tentou(e, static_cast<DesfechoEnvio>(desfecho->load()));
          },
          OndeExecuta::Fundo, atrasoMs);
      return;
    }
  }

  static void Tentou(const std::shared_ptr<Estado>& e, DesfechoEnvio d) {
    e->emCurso = false;
    if (e->fila.empty()) return;
    Item& item = e->fila.front();
    ++item.tentativas;
    const bool deNovo = d == DesfechoEnvio::Ausente || d == DesfechoEnvio::NaoEntregue;
    // With novasTentativas at 2, failures 1 and 2 are retried and the third is reported.
    if (deNovo && item.tentativas <= e->novasTentativas) {
      // Tried again after the pause; Proxima drops it first when its
      // sender no longer wants it.
      Proxima(e, e->msEntre);
      return;
    }
    DesfechoRoteador r = DesfechoRoteador::Confirmada;
    switch (d) {
      case DesfechoEnvio::Confirmado: r = DesfechoRoteador::Confirmada; break;
      case DesfechoEnvio::Ausente: r = DesfechoRoteador::Ausente; break;
      case DesfechoEnvio::NaoEntregue: r = DesfechoRoteador::NaoEntregue; break;
      case DesfechoEnvio::SemConfirmacao: r = DesfechoRoteador::NaoConfirmada; break;
      case DesfechoEnvio::Invalido: r = DesfechoRoteador::Invalida; break;
    }
    Item feito = std::move(item);
    e->fila.pop_front();
    Conclui(feito, r);
    Proxima(e, 0);
  }
};

LigacaoRoteador::LigacaoRoteador(Tentativa tentativa, int novasTentativas, int msEntreTentativas)
    : estado_(std::make_shared<Estado>()) {
  estado_->tentativa = std::move(tentativa);
  estado_->novasTentativas = novasTentativas;
  estado_->msEntre = msEntreTentativas;
}

LigacaoRoteador::~LigacaoRoteador() = default;

void LigacaoRoteador::Envia(ServicoAcoes& acoes, PedidoRoteador pedido) {
  estado_->fila.push_back(Estado::Item{std::move(pedido), &acoes, 0});
  Estado::Proxima(estado_, 0);
}

size_t LigacaoRoteador::NaFila() const { return estado_->fila.size(); }

DesfechoEnvio TentaRoteador(const std::string& texto, bool ordem) {
  const std::string quadro = ordem ? EnquadraOrdem(texto) : texto;
  const size_t limite = ordem ? kMaxBytesOrdem : kMaxBytesComando;
  // Measured after framing and in code-page bytes, since an accented letter takes two bytes in
  // UTF-8 but one here.
  if (TextoParaAnsi(quadro).size() > limite) return DesfechoEnvio::Invalido;
  return EntregaCopyData(kJanelaRoteador, static_cast<uint32_t>(static_cast<int32_t>(kCodigoComando)), quadro);
}

}  // namespace qv
