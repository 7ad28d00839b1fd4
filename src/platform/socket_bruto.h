#pragma once
// The connection of the raw HTTP exchange (cliente_http_bruto.h), made by a
// module of its own (modulo_rede/) loaded with the first connection: Qt
// Network and the Kerberos, proxy and resolver libraries it brings would
// otherwise load at every exec, though only the login and access windows
// ever open such a connection.
#include <functional>
#include <string>

class QObject;

namespace qv {

class SocketBruto {
 public:
  // What the connection tells its owner, on the owner's thread.
  struct Avisos {
    std::function<void()> pronto;  // connected (over TLS: once encrypted)
    std::function<void()> chegou;  // bytes to read
    std::function<void()> fechou;  // the other side closed
    // servidorFechou: the error is the other side's close.
    std::function<void(bool servidorFechou, const std::string& motivo)> erro;
  };

  virtual ~SocketBruto() = default;
  virtual void Conecta(const std::string& host, int porta) = 0;
  virtual void Escreve(const std::string& dados) = 0;
  virtual std::string LeTudo() = 0;
  // No more notices reach the owner.
  virtual void Silencia() = 0;
  // Drops the connection at once.
  virtual void Aborta() = 0;
};

// A connection owned by `pai` (destroyed with it); `tls`: certificates
// checked, never ignored. Null, with `falha` saying why in the user's words,
// when the module cannot be loaded.
SocketBruto* CriaSocketBruto(QObject* pai, bool tls, SocketBruto::Avisos avisos, std::string& falha);

// The module's entry point: the one name the loader looks up.
using CriadorSocketBruto = SocketBruto* (*)(QObject* pai, bool tls, SocketBruto::Avisos* avisos);
inline constexpr const char* kCriadorSocketBruto = "quorvex_cria_socket_bruto";

// The entry point of the module file `caminho`; null, with `falha` saying
// why, when it cannot be loaded or is not the module.
CriadorSocketBruto CarregaModuloRede(const std::string& caminho, std::string& falha);

}  // namespace qv
