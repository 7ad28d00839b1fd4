#include "smtp_teste/servidor_smtp_teste.h"

namespace qv::teste {

ServidorSmtpTeste::ServidorSmtpTeste(ModoSmtp modo, int porta)
    : modo_(modo), escuta_(porta, [this](int fd) { Atende(fd); }) {}

std::vector<MailRecebido> ServidorSmtpTeste::Mails() const {
  std::lock_guard<std::mutex> l(m_);
  return mails_;
}

std::vector<std::string> ServidorSmtpTeste::Comandos() const {
  std::lock_guard<std::mutex> l(m_);
  return comandos_;
}

void ServidorSmtpTeste::Atende(int fd) {
  std::string entrada;
  auto linha = [&](std::string& l) { return LeLinhaCRLF(fd, entrada, l, escuta_.Parando()); };
  if (modo_ == ModoSmtp::Silencio) {
    std::string l;
    while (linha(l)) {
    }
    return;
  }
  if (!EnviaTudo(fd, "220 smtp-teste ESMTP\r\n")) return;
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
        EnviaTudo(fd, "isto nao e smtp\r\n");
        continue;
      }
      EnviaTudo(fd, "250-smtp-teste\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
    } else if (cmd == "HELO") {
      EnviaTudo(fd, "250 smtp-teste\r\n");
    } else if (cmd == "STARTTLS") {
      EnviaTudo(fd, "454 TLS indisponivel\r\n");
    } else if (cmd == "AUTH") {
      EnviaTudo(fd, "535 login recusado\r\n");
    } else if (cmd == "MAIL") {
      mail = {};
      mail.de = arg;
      EnviaTudo(fd, "250 ok\r\n");
    } else if (cmd == "RCPT") {
      if (modo_ == ModoSmtp::RecusaDestino) {
        EnviaTudo(fd, "550 destinatario recusado\r\n");
        continue;
      }
      mail.para.push_back(arg);
      EnviaTudo(fd, "250 ok\r\n");
    } else if (cmd == "DATA") {
      EnviaTudo(fd, "354 fim com .\r\n");
      std::string d;
      while (linha(d) && d != ".") mail.dados += (d.rfind("..", 0) == 0 ? d.substr(1) : d) + "\r\n";
      {
        std::lock_guard<std::mutex> g(m_);
        mails_.push_back(mail);
      }
      if (aviso_) aviso_(mail);
      EnviaTudo(fd, "250 recebido\r\n");
    } else if (cmd == "QUIT") {
      EnviaTudo(fd, "221 tchau\r\n");
      return;
    } else if (cmd == "RSET" || cmd == "NOOP") {
      EnviaTudo(fd, "250 ok\r\n");
    } else {
      EnviaTudo(fd, "502 comando desconhecido\r\n");
    }
  }
}

}  // namespace qv::teste
