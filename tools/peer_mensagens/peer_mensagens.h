#pragma once
// A receiver of window messages on a thread of its own that records exactly
// what arrived (code, raw Windows-1252 bytes, whether the closing NUL came).
// Tests use it as the order router "BorvelRZQ" and the agent "BorvelAgt".
// Create it after the test's PastaTemporaria, so its socket is the test's own.
#include "platform/mensagens.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::teste {

class PeerMensagensTeste {
 public:
  // `aoReceber`, when given, runs on the peer's thread for each message
  // before it is recorded and acknowledged (a slow receiver, for example).
  explicit PeerMensagensTeste(std::string titulo,
                              std::function<void(const MensagemRecebida&)> aoReceber = {});
  ~PeerMensagensTeste();
  PeerMensagensTeste(const PeerMensagensTeste&) = delete;
  PeerMensagensTeste& operator=(const PeerMensagensTeste&) = delete;

  // False when the title was taken or the socket could not be made.
  bool Aberto() const { return aberto_; }
  const std::string& Titulo() const { return titulo_; }

  // Everything received so far, in arrival order.
  std::vector<MensagemRecebida> Recebidas();

  // Waits up to ms until at least n messages were received.
  bool Espera(size_t n, int ms);

 private:
  void Executa();

  std::string titulo_;
  std::function<void(const MensagemRecebida&)> aoReceber_;
  ReceptorMensagens receptor_;
  bool aberto_ = false;
  int parada_ = -1;
  std::mutex mutex_;
  std::condition_variable recebeu_;
  std::vector<MensagemRecebida> recebidas_;
  std::thread thread_;
};

}  // namespace qv::teste
