/*
 * Keeps one process-wide table of service pointers, null until someone fills them, and names those
 * still null. The check reads the table it is given and calls none of the services.
 */
#include "chart/servicos_janela.h"

namespace qv {

ServicosJanelaGrafico& ServicosDaJanelaGrafico() {
  static ServicosJanelaGrafico servicos;
  return servicos;
}

std::vector<std::string> ServicosJanelaAusentes(const ServicosJanelaGrafico& s) {
  std::vector<std::string> faltam;
  if (!s.mercado) faltam.push_back("mercado (notícias, índice, anúncios)");
  if (!s.menus) faltam.push_back("menus");
  if (!s.layout) faltam.push_back("layout");
  if (!s.simulador) faltam.push_back("simulador");
  if (!s.desenhos) faltam.push_back("desenhos");
  if (!s.estudosPers) faltam.push_back("estudos personalizados");
  return faltam;
}

}  // namespace qv
