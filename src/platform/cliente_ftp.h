#pragma once
// Uploads to a file server over FTP through libcurl, synchronous (run it
// off the window thread). One session holds one control connection: the
// login of Conecta is the connection every later upload of the session
// reuses, and Fecha (or the destructor) ends it.
//
// The server setting is a host name or address with an optional ":port"
// (21 by default), optionally written "ftp://host" or "ftps://host"; an
// ftps host is only ever spoken to over TLS (AUTH TLS on the same port,
// certificate and host name verified), and a server that offers none gets
// no login. Transfers are binary, in active mode (the server connects back
// to us for the data). What is reported never holds the password.
#include <memory>
#include <string>

namespace qv {

struct ConfigFtp {
  std::string servidor;
  std::string usuario;
  std::string senha;
};

struct ResultadoFtp {
  bool ok = false;
  std::string erro;  // why, in Portuguese
};

class SessaoFtp {
 public:
  // tempoMs: the limit of each exchange. caminhoCA: a file of trusted
  // certificates besides the system's ("" none).
  SessaoFtp(ConfigFtp config, int tempoMs, std::string caminhoCA = {});
  ~SessaoFtp();
  SessaoFtp(const SessaoFtp&) = delete;
  SessaoFtp& operator=(const SessaoFtp&) = delete;

  // Connects and logs in.
  ResultadoFtp Conecta();
  // Writes the bytes to the remote file (an absolute path, "/a/b.zbl"),
  // replacing it; the bytes go in writes of at most 1024.
  ResultadoFtp Envia(const std::string& caminhoRemoto, const std::string& bytes);
  void Fecha();

  struct Estado;

 private:
  std::unique_ptr<Estado> e_;
};

}  // namespace qv
