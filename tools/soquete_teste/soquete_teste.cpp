#include "soquete_teste/soquete_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>

namespace qv::teste {

bool EnviaTudo(int fd, const std::string& t) {
  size_t feito = 0;
  while (feito < t.size()) {
    const ssize_t n = ::send(fd, t.data() + feito, t.size() - feito, MSG_NOSIGNAL);
    if (n <= 0) return false;
    feito += static_cast<size_t>(n);
  }
  return true;
}

bool LeLinhaCRLF(int fd, std::string& entrada, std::string& l, const std::atomic<bool>& parar) {
  for (;;) {
    const size_t fim = entrada.find("\r\n");
    if (fim != std::string::npos) {
      l = entrada.substr(0, fim);
      entrada.erase(0, fim + 2);
      return true;
    }
    if (parar) return false;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    char b[4096];
    const ssize_t n = ::recv(fd, b, sizeof b, 0);
    if (n <= 0) return false;
    entrada.append(b, static_cast<size_t>(n));
  }
}

std::string Maiusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

EscutaTeste::EscutaTeste(int porta, std::function<void(int)> atende) : atende_(std::move(atende)) {
  escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (escuta_ < 0) return;
  int um = 1;
  ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(porta));
  socklen_t t = sizeof a;
  if (::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escuta_, 16) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &t) != 0) {
    ::close(escuta_);
    escuta_ = -1;
    return;
  }
  porta_ = ntohs(a.sin_port);
  aceita_ = std::thread([this] { Aceita(); });
}

EscutaTeste::~EscutaTeste() {
  parar_ = true;
  if (aceita_.joinable()) aceita_.join();
  std::vector<std::thread> c;
  {
    std::lock_guard<std::mutex> l(m_);
    c.swap(conexoes_);
  }
  for (auto& t : c) t.join();
  if (escuta_ >= 0) ::close(escuta_);
}

void EscutaTeste::Aceita() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(escuta_, nullptr, nullptr);
    if (fd < 0) continue;
    ++conexoes_feitas_;
    std::lock_guard<std::mutex> l(m_);
    conexoes_.emplace_back([this, fd] {
      atende_(fd);
      ::close(fd);
    });
  }
}

}  // namespace qv::teste
