/*
 * Finds the function that makes raw sockets in a separately loaded module and calls it for each
 * new connection.
 */
#include "platform/socket_bruto.h"

#include "platform/biblioteca_dinamica.h"

#include <mutex>
#include <utility>

namespace qv {
namespace {

constexpr const char* kModuloRede = "libquorvex_rede.so";

struct ModuloDoProcesso {
  CriadorSocketBruto cria = nullptr;
  std::string falha;
};

ModuloDoProcesso& Modulo() {
  static ModuloDoProcesso m;
  static std::once_flag uma;
  // Tried once per process: a failed load is not repeated, and its reason is kept for later calls.
  std::call_once(uma, [] {
    m.cria = reinterpret_cast<CriadorSocketBruto>(EntradaDoModulo(kModuloRede, kCriadorSocketBruto, m.falha));
  });
  return m;
}

}  // namespace

CriadorSocketBruto CarregaModuloRede(const std::string& caminho, std::string& falha) {
  return reinterpret_cast<CriadorSocketBruto>(EntradaDaBiblioteca(caminho, kCriadorSocketBruto, falha));
}

SocketBruto* CriaSocketBruto(QObject* pai, bool tls, SocketBruto::Avisos avisos, std::string& falha) {
  const ModuloDoProcesso& m = Modulo();
  if (!m.cria) {
    falha = m.falha;
    return nullptr;
  }
  falha.clear();
  // The pointer is to this call's own parameter, valid only until the creator returns.
  return m.cria(pai, tls, &avisos);
}

}  // namespace qv
