#include "platform/socket_bruto.h"

#include "platform/biblioteca_dinamica.h"

#include <mutex>
#include <unistd.h>
#include <utility>

namespace qv {
namespace {

constexpr const char* kModuloRede = "libquorvex_rede.so";

struct ModuloDoProcesso {
  CriadorSocketBruto cria = nullptr;
  std::string falha;
};

// Beside the running program, as it is built and shipped; otherwise in the
// build's own program folder (test programs run from folders of their own).
std::string CaminhoModulo(const char* pasta) { return std::string(pasta) + "/" + kModuloRede; }

ModuloDoProcesso& Modulo() {
  static ModuloDoProcesso m;
  static std::once_flag uma;
  std::call_once(uma, [] {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string pasta = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
    pasta = pasta.substr(0, pasta.rfind('/') == std::string::npos ? 0 : pasta.rfind('/'));
    if (!pasta.empty()) m.cria = CarregaModuloRede(CaminhoModulo(pasta.c_str()), m.falha);
#ifdef QUORVEX_PASTA_MODULOS
    if (!m.cria) {
      std::string outra;
      m.cria = CarregaModuloRede(CaminhoModulo(QUORVEX_PASTA_MODULOS), outra);
      if (m.cria) m.falha.clear();
    }
#endif
  });
  return m;
}

}  // namespace

CriadorSocketBruto CarregaModuloRede(const std::string& caminho, std::string& falha) {
  void* lib = AbreBibliotecaDinamica(caminho.c_str(), falha);
  if (!lib) return nullptr;
  CriadorSocketBruto cria = nullptr;
  std::string faltando;
  if (!ResolveFuncao(lib, kCriadorSocketBruto, cria, faltando)) {
    falha = BibliotecaAntiga(caminho.c_str(), faltando);
    return nullptr;
  }
  return cria;
}

SocketBruto* CriaSocketBruto(QObject* pai, bool tls, SocketBruto::Avisos avisos, std::string& falha) {
  const ModuloDoProcesso& m = Modulo();
  if (!m.cria) {
    falha = m.falha;
    return nullptr;
  }
  falha.clear();
  return m.cria(pai, tls, &avisos);
}

}  // namespace qv
