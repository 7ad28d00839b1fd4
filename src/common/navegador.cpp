#include "common/navegador.h"

#include "common/chaves_config.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {
namespace {

constexpr int kMaxNavegadores = 10000;

struct EstadoNavegador {
  int conta = 0;
  NavegadorInterno* navegador = nullptr;
};

EstadoNavegador& Estado() {
  static EstadoNavegador estado;
  return estado;
}

}  // namespace

void AbreNavegador(std::string_view titulo, std::string_view url) {
  try {
    if (!LeConfig(kAplicacao, kSecaoPref, kChaveNotNavWeb3).empty()) {
      ExecutaShell(url, "Open", "0", 1);
      return;
    }
    EstadoNavegador& estado = Estado();
    if (estado.conta >= kMaxNavegadores) return;
    ++estado.conta;
    if (estado.navegador) estado.navegador->Abre(std::string(titulo), std::string(url));
  } catch (...) {
    // As the shell does, a page that cannot be opened is not reported.
  }
}

void DefineNavegadorInterno(NavegadorInterno* navegador) { Estado().navegador = navegador; }
NavegadorInterno* NavegadorInternoAtual() { return Estado().navegador; }

int ContaNavegador() { return Estado().conta; }

}  // namespace qv
