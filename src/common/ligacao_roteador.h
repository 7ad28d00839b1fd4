#pragma once
// The one link to the order router's window "BorvelRZQ": every message to
// it (robot orders, click orders, commands) waits its turn in one queue and
// goes out as an action of the action service, on a worker thread, so the
// window never waits on the router. Messages leave in the order they were
// queued, one at a time.
//
// A message that did not reach the router (no router window, or the frame
// not written whole) is tried again at most twice, a second apart, by a
// delayed action (no sleep). One written whole but not acknowledged within
// the wait is never sent again: it may still be placed, so it is reported
// as unconfirmed. A message whose sender no longer wants it (a robot
// switched off) is dropped before its next try and reported as dropped;
// one already on its way is not recalled.
#include "common/servico_acoes.h"
#include "platform/mensagens.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace qv {

enum class DesfechoRoteador {
  Confirmada,     // the router handled it
  Ausente,        // no router window, every try
  NaoEntregue,    // the router's window took no whole frame, every try
  NaoConfirmada,  // written whole, no acknowledgement in time: never sent again
  Invalida,       // too long: nothing sent
  Descartada,     // its sender dropped it before it went out
};

struct PedidoRoteador {
  std::string texto;
  bool ordem = true;  // framed as an order (EnquadraOrdem); else a plain command
  std::string descricao;
  // Asked on the window's thread before every try: false drops the message.
  std::function<bool()> valido;
  // On the window's thread, once, with how it ended.
  std::function<void(DesfechoRoteador)> conclusao;
};

class LigacaoRoteador {
 public:
  // One try on a worker thread: hands the text over and says how it went.
  using Tentativa = std::function<DesfechoEnvio(const std::string& texto, bool ordem)>;

  // Tries after the first: at most `novasTentativas`, `msEntreTentativas`
  // apart (on the clock that ticks the action service).
  explicit LigacaoRoteador(Tentativa tentativa, int novasTentativas = 2, int msEntreTentativas = 1000);
  ~LigacaoRoteador();
  LigacaoRoteador(const LigacaoRoteador&) = delete;
  LigacaoRoteador& operator=(const LigacaoRoteador&) = delete;

  // Queues the message; its actions go to `acoes`. On the window's thread.
  void Envia(ServicoAcoes& acoes, PedidoRoteador pedido);

  // Messages queued or on their way.
  size_t NaFila() const;

 private:
  struct Estado;
  std::shared_ptr<Estado> estado_;
};

// One try to the router's window with the router's wait: an order framed
// by EnquadraOrdem, a command as it is, both with the code 3.
DesfechoEnvio TentaRoteador(const std::string& texto, bool ordem);

}  // namespace qv
