#pragma once
// One non-blocking client of the raw HTTP/1.0 exchange (resposta_bruta.h),
// for the login and access windows: Inicia connects and returns at once; the
// request goes out once connected; what arrives is gathered until the server
// closes, and then the listener gets it whole. A connection that does not
// open within the connect limit, a silence longer than the silence limit, an
// exchange not over within the total limit (a reply dripped a byte at a time
// is never silent for long), a reply larger than the cap, a refused or broken connection and a TLS
// certificate that does not check all take the failure road. Runs on the
// thread of the window that owns it, in its event loop.
#include <cstddef>
#include <memory>
#include <string>

namespace qv {

class ClienteHttpBruto {
 public:
  class Ouvinte {
   public:
    virtual ~Ouvinte() = default;
    // The server closed: everything received (ANSI bytes as text), status
    // line and headers included.
    virtual void Fechou(const std::string& recebido) = 0;
    // The exchange failed; `motivo` is for the program's log only.
    virtual void Falhou(const std::string& motivo) = 0;
  };
  struct Limites {
    int msConexao = 10000;
    int msSilencio = 30000;
    size_t maxBytes = size_t{4} << 20;
    int msTotal = 60000;  // from Inicia to the server's close
  };

  explicit ClienteHttpBruto(Ouvinte& ouvinte);
  ClienteHttpBruto(Ouvinte& ouvinte, Limites limites);
  ~ClienteHttpBruto();
  ClienteHttpBruto(const ClienteHttpBruto&) = delete;
  ClienteHttpBruto& operator=(const ClienteHttpBruto&) = delete;

  // Closes any exchange still open (nothing of it reaches the listener) and
  // starts one for `url`. A URL without a usable host fails at once, through
  // the listener, after Inicia has returned.
  void Inicia(const std::string& url);
  // Ends the open exchange without telling the listener.
  void Fecha();
  bool Aberto() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
