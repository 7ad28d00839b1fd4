#include "common/navegador.h"

#include "common/chaves_config.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {
namespace {

constexpr int kMaxNavegadores = 10000;

// The internal windows opened by this process so far.
int& Conta() {
  static int conta = 0;
  return conta;
}

}  // namespace

void AbreNavegador(NavegadorInterno& navegador, std::string_view titulo, std::string_view url) {
  try {
    if (!LeConfig(kAplicacao, kSecaoPref, kChaveNotNavWeb3).empty()) {
      ExecutaShell(url, "Open", "0", 1);
      return;
    }
    int& conta = Conta();
    if (conta >= kMaxNavegadores) return;
    ++conta;
    navegador.Abre(std::string(titulo), std::string(url));
  } catch (...) {
    // As the shell does, a page that cannot be opened is not reported.
  }
}

int ContaNavegador() { return Conta(); }

}  // namespace qv
