/*
 * Builds two names for an intraday chart: the key of its request and the path of its day file.
 */
#include "chart/carga/via_intraday.h"

#include "platform/banco_dados.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"

namespace qv {

std::string DonoIntraday(std::string_view ticker, std::string_view intervalo) {
  std::string dono(ticker);
  dono += '|';
  dono += intervalo;
  return dono;
}

std::string ArquivoDiaIntraday(std::string_view simbolo, std::string_view intervalo) {
  const std::string s = SimboloParaArquivo(simbolo);
  const auto i = LeInteiro(intervalo);
  // Zero and negative intervals give no path either.
  if (s.empty() || !i || *i <= 0) return {};
  return CaminhoPrograma("dados/" + s + "_HJ_" + std::to_string(*i));
}

}  // namespace qv
