#include "common/codigos_equipe.h"

#include "platform/textos.h"

namespace qv {

std::vector<std::string> ListaCodigosEquipe(std::string_view texto) {
  std::vector<std::string> codigos;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find(';', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string codigo(AparaEspacos(texto.substr(inicio, fim - inicio)));
    if (!codigo.empty()) codigos.push_back(std::move(codigo));
    inicio = fim + 1;
  }
  return codigos;
}

std::vector<std::string> CodigosEquipeDoAjuste(std::string texto) {
  if (texto.empty()) texto = "1";  // the service's own account
  return ListaCodigosEquipe(texto);
}

}  // namespace qv
