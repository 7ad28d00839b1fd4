/*
 * Loads the print module once per process and hands out its function table; a failed load is
 * final, so later calls repeat the same reason.
 */
#include "menus/impressao.h"

#include "platform/biblioteca_dinamica.h"

#include <mutex>

namespace qv {

const FuncoesImpressao* Impressao(std::string& falha) {
  static const FuncoesImpressao* funcoes = nullptr;
  static std::string motivo;
  static std::once_flag uma;
  std::call_once(uma, [] {
    if (auto entrada = reinterpret_cast<EntradaImpressao>(
            EntradaDoModulo("libquorvex_impressao.so", kEntradaImpressao, motivo)))
      funcoes = entrada();
  });
  falha = funcoes ? std::string() : motivo;
  return funcoes;
}

}  // namespace qv
