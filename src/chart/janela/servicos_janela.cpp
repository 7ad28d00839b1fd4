#include "chart/janela/servicos_janela.h"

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
  if (!s.comandos) faltam.push_back("comandos");
  if (!s.download) faltam.push_back("download de histórico");
  if (!s.consulta) faltam.push_back("consulta de histórico");
  if (!s.estudos) faltam.push_back("estudos");
  if (!s.carteira) faltam.push_back("carteira");
  if (!s.robo) faltam.push_back("robô");
  if (!s.ordens) faltam.push_back("ordens");
  if (!s.ligacoes) faltam.push_back("ligações ao vivo");
  return faltam;
}

}  // namespace qv
