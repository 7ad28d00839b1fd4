#pragma once
// Local stand-in of a mail server for tests: SMTP on 127.0.0.1 that takes
// mails and records them, or misbehaves on purpose. It offers a login
// (AUTH) but never TLS, so a client that keeps passwords to TLS must refuse
// to log in to it.
//
// Plain C++ and POSIX sockets; one thread accepts, one thread per
// connection; the destructor stops and joins them (bounded).
#include <mutex>
#include <string>
#include <vector>

#include "soquete_teste/soquete_teste.h"

namespace qv::teste {

enum class ModoSmtp {
  Normal,         // takes every mail
  Silencio,       // accepts the connection and never answers
  FechaCedo,      // greets, then closes on the first command
  RespostaRuim,   // answers the greeting's reply with a line that is no SMTP
  RecusaDestino,  // refuses every recipient (550)
};

struct MailRecebido {
  std::string de;                 // MAIL FROM argument, as sent
  std::vector<std::string> para;  // RCPT TO arguments
  std::string dados;              // what came between DATA and the closing ".", dot-stuffing undone
};

class ServidorSmtpTeste {
 public:
  explicit ServidorSmtpTeste(ModoSmtp modo = ModoSmtp::Normal, int porta = 0);
  ServidorSmtpTeste(const ServidorSmtpTeste&) = delete;
  ServidorSmtpTeste& operator=(const ServidorSmtpTeste&) = delete;

  int Porta() const { return escuta_.Porta(); }  // 0: nothing is served
  std::vector<MailRecebido> Mails() const;
  // Every command line received, in order ("EHLO x", "AUTH PLAIN ...").
  std::vector<std::string> Comandos() const;
  // Told of each mail as it arrives (the command-line server prints it).
  void AoReceber(void (*aviso)(const MailRecebido&)) { aviso_ = aviso; }

 private:
  void Atende(int fd);

  ModoSmtp modo_;
  mutable std::mutex m_;
  std::vector<MailRecebido> mails_;
  std::vector<std::string> comandos_;
  void (*aviso_)(const MailRecebido&) = nullptr;
  EscutaTeste escuta_;  // last: its threads end before the members above
};

}  // namespace qv::teste
