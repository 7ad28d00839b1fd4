#pragma once
// Local stand-in of a file server for tests: FTP on 127.0.0.1 that takes
// uploads in active mode (the client's PORT or EPRT; it refuses passive
// mode) and records them, or misbehaves on purpose. It offers no TLS, so a
// client that asks for TLS must give up before it sends its login.
//
// Plain C++ and POSIX sockets; one thread accepts, one thread per control
// connection; the destructor stops and joins them (bounded).
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "soquete_teste/soquete_teste.h"

namespace qv::teste {

enum class ModoFtp {
  Normal,        // takes every upload
  Silencio,      // accepts the connection and never answers
  FechaCedo,     // greets, then closes on the first command
  RecusaLogin,   // refuses every password (530)
  RecusaStor,    // refuses every upload (553)
  CortaDados,    // closes the control connection while the file arrives
};

class ServidorFtpTeste {
 public:
  // usuario/senha: the one account it accepts.
  explicit ServidorFtpTeste(ModoFtp modo = ModoFtp::Normal, std::string usuario = "analista",
                            std::string senha = "segredo", int porta = 0);
  ServidorFtpTeste(const ServidorFtpTeste&) = delete;
  ServidorFtpTeste& operator=(const ServidorFtpTeste&) = delete;

  int Porta() const { return escuta_.Porta(); }  // 0: nothing is served
  // Files stored whole, by absolute path ("/Web/analises/PETR4.zbl").
  std::map<std::string, std::string> Arquivos() const;
  // Every command line received, in order ("USER analista", "STOR x").
  std::vector<std::string> Comandos() const;
  int Conexoes() const { return escuta_.Conexoes(); }
  // Told of each file as it is stored (the command-line server prints it).
  void AoGuardar(void (*aviso)(const std::string& caminho, const std::string& bytes)) { aviso_ = aviso; }

 private:
  void Atende(int fd);

  ModoFtp modo_;
  std::string usuario_, senha_;
  mutable std::mutex m_;
  std::map<std::string, std::string> arquivos_;
  std::vector<std::string> comandos_;
  void (*aviso_)(const std::string&, const std::string&) = nullptr;
  EscutaTeste escuta_;  // last: its threads end before the members above
};

}  // namespace qv::teste
