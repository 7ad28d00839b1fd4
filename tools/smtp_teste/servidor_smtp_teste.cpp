#include "smtp_teste/servidor_smtp_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace qv::teste {

namespace {

bool Envia(int fd, const std::string& t) {
  size_t feito = 0;
  while (feito < t.size()) {
    const ssize_t n = ::send(fd, t.data() + feito, t.size() - feito, MSG_NOSIGNAL);
    if (n <= 0) return false;
    feito += static_cast<size_t>(n);
  }
  return true;
}

std::string Maiusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

ServidorSmtpTeste::ServidorSmtpTeste(ModoSmtp modo, int porta) : modo_(modo) {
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

ServidorSmtpTeste::~ServidorSmtpTeste() {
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

std::vector<MailRecebido> ServidorSmtpTeste::Mails() const {
  std::lock_guard<std::mutex> l(m_);
  return mails_;
}

std::vector<std::string> ServidorSmtpTeste::Comandos() const {
  std::lock_guard<std::mutex> l(m_);
  return comandos_;
}

void ServidorSmtpTeste::Aceita() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(escuta_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> l(m_);
    conexoes_.emplace_back([this, fd] {
      Atende(fd);
      ::close(fd);
    });
  }
}

void ServidorSmtpTeste::Atende(int fd) {
  std::string entrada;
  // One line (without its CR LF), or false when the peer closed or the
  // server stops.
  auto linha = [&](std::string& l) {
    for (;;) {
      const size_t fim = entrada.find("\r\n");
      if (fim != std::string::npos) {
        l = entrada.substr(0, fim);
        entrada.erase(0, fim + 2);
        return true;
      }
      if (parar_) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char b[4096];
      const ssize_t n = ::recv(fd, b, sizeof b, 0);
      if (n <= 0) return false;
      entrada.append(b, static_cast<size_t>(n));
    }
  };
  if (modo_ == ModoSmtp::Silencio) {
    std::string l;
    while (linha(l)) {
    }
    return;
  }
  if (!Envia(fd, "220 smtp-teste ESMTP\r\n")) return;
  MailRecebido mail;
  std::string l;
  while (linha(l)) {
    {
      std::lock_guard<std::mutex> g(m_);
      comandos_.push_back(l);
    }
    if (modo_ == ModoSmtp::FechaCedo) return;
    const std::string cmd = Maiusculas(l.substr(0, l.find(' ')));
    const std::string arg = l.find(' ') == std::string::npos ? std::string() : l.substr(l.find(' ') + 1);
    if (cmd == "EHLO") {
      if (modo_ == ModoSmtp::RespostaRuim) {
        Envia(fd, "isto nao e smtp\r\n");
        continue;
      }
      Envia(fd, "250-smtp-teste\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
    } else if (cmd == "HELO") {
      Envia(fd, "250 smtp-teste\r\n");
    } else if (cmd == "STARTTLS") {
      Envia(fd, "454 TLS indisponivel\r\n");
    } else if (cmd == "AUTH") {
      Envia(fd, "535 login recusado\r\n");
    } else if (cmd == "MAIL") {
      mail = {};
      mail.de = arg;
      Envia(fd, "250 ok\r\n");
    } else if (cmd == "RCPT") {
      if (modo_ == ModoSmtp::RecusaDestino) {
        Envia(fd, "550 destinatario recusado\r\n");
        continue;
      }
      mail.para.push_back(arg);
      Envia(fd, "250 ok\r\n");
    } else if (cmd == "DATA") {
      Envia(fd, "354 fim com .\r\n");
      std::string d;
      while (linha(d) && d != ".") mail.dados += (d.rfind("..", 0) == 0 ? d.substr(1) : d) + "\r\n";
      {
        std::lock_guard<std::mutex> g(m_);
        mails_.push_back(mail);
      }
      if (aviso_) aviso_(mail);
      Envia(fd, "250 recebido\r\n");
    } else if (cmd == "QUIT") {
      Envia(fd, "221 tchau\r\n");
      return;
    } else if (cmd == "RSET" || cmd == "NOOP") {
      Envia(fd, "250 ok\r\n");
    } else {
      Envia(fd, "502 comando desconhecido\r\n");
    }
  }
}

}  // namespace qv::teste
