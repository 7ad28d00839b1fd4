/*
 * Receives messages on a background thread and keeps them for a test to inspect. Executa sleeps in
 * poll on the receiver and on an eventfd that the destructor writes to. Each message goes through
 * the callback, then into recebidas_ under mutex_, and the notification wakes Espera.
 */
#include "peer_mensagens/peer_mensagens.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qv::teste {

PeerMensagensTeste::PeerMensagensTeste(std::string titulo,
                                       std::function<void(const MensagemRecebida&)> aoReceber)
    : titulo_(std::move(titulo)), aoReceber_(std::move(aoReceber)) {
  parada_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // Without the eventfd the title is not even opened, as the thread could not be told to stop.
  aberto_ = parada_ >= 0 && receptor_.Abre(titulo_);
  if (aberto_) thread_ = std::thread([this] { Executa(); });
}

PeerMensagensTeste::~PeerMensagensTeste() {
  if (thread_.joinable()) {
    // An eventfd takes an 8-byte count; nobody reads it back, so it stays readable until the
    // thread sees it.
    const uint64_t um = 1;
    [[maybe_unused]] ssize_t n = ::write(parada_, &um, sizeof um);
    thread_.join();
  }
  receptor_.Fecha();
  if (parada_ >= 0) ::close(parada_);
}

void PeerMensagensTeste::Executa() {
  for (;;) {
    pollfd fds[2] = {{receptor_.Descritor(), POLLIN, 0}, {parada_, POLLIN, 0}};
    int r = ::poll(fds, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    // Stopping wins over messages that are ready in the same round.
    if (r < 0 || (fds[1].revents & POLLIN)) return;
    receptor_.AtendePendentes([this](const MensagemRecebida& m) {
      // Runs without the lock, so a slow callback does not hold up Recebidas.
      if (aoReceber_) aoReceber_(m);
      std::lock_guard<std::mutex> trava(mutex_);
      recebidas_.push_back(m);
      recebeu_.notify_all();
    });
  }
}

std::vector<MensagemRecebida> PeerMensagensTeste::Recebidas() {
  std::lock_guard<std::mutex> trava(mutex_);
  return recebidas_;
}

bool PeerMensagensTeste::Espera(size_t n, int ms) {
  std::unique_lock<std::mutex> trava(mutex_);
  // The condition is tested before waiting, so messages that came earlier count.
  return recebeu_.wait_for(trava, std::chrono::milliseconds(ms),
                           [&] { return recebidas_.size() >= n; });
}

}  // namespace qv::teste
