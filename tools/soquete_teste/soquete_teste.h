#pragma once
// What the line-protocol stand-ins (mail and file servers) share: a
// listening socket on 127.0.0.1 with one thread that accepts and one per
// connection, whole sends, and CR LF lines read in bounded waits so that a
// stopping server never hangs. POSIX sockets only.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::teste {

bool EnviaTudo(int fd, const std::string& texto);

// The next line of the connection, without its CR LF, taken from `entrada`
// (what was received and not read yet); false once the peer closed or
// `parar` is set.
bool LeLinhaCRLF(int fd, std::string& entrada, std::string& linha, const std::atomic<bool>& parar);

std::string Maiusculas(std::string texto);

// Listens on 127.0.0.1 (port 0: one the system gives) and runs `atende` on
// a thread of its own for each connection, closing the socket after it.
// The owner keeps it as its last member: the destructor sets Parando(),
// then joins every thread before the owner's other members go.
class EscutaTeste {
 public:
  EscutaTeste(int porta, std::function<void(int fd)> atende);
  ~EscutaTeste();
  EscutaTeste(const EscutaTeste&) = delete;
  EscutaTeste& operator=(const EscutaTeste&) = delete;

  int Porta() const { return porta_; }  // 0: nothing is served
  const std::atomic<bool>& Parando() const { return parar_; }
  int Conexoes() const { return conexoes_feitas_; }

 private:
  void Aceita();

  std::function<void(int)> atende_;
  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false};
  std::atomic<int> conexoes_feitas_{0};
  std::mutex m_;
  std::vector<std::thread> conexoes_;
  std::thread aceita_;
};

}  // namespace qv::teste
