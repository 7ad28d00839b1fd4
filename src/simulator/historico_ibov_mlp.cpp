/*
 * Gives the simulator its index history as text, trying the quote host first and the main database
 * second. A reply beginning with '@' counts as history; on other text, or none, the month in the
 * request's path becomes the start date of a database query. The closes found are then put into
 * the history format by HistoricoIBOVDeFechamentos.
 */
#include "simulator/historico_ibov_mlp.h"

#include <utility>
#include <vector>

#include "chart/carga/abre_consulta.h"
#include "chart/carga/barras_diarias.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/registro.h"
#include "simulator/nucleo/carga_mlp.h"

namespace qv {

std::string HistoricoIBOVDoBanco(ProgramaDoBanco& banco, const std::string& desde) {
  const LinhasPrincipais l = ConsultaPrincipal(banco, "IBOV", "IBOV", false, desde);
  if (!l.ok || l.linhas.empty()) return {};
  SerieBarras serie;
  OpcoesBarrasDiarias o;
  o.bancoPrincipal = true;
  o.capacidade = static_cast<int>(l.linhas.size()) + 1;
  AcrescentaBarrasDiarias(serie, l.linhas, o);
  std::vector<std::pair<std::string, double>> fechamentos;
  fechamentos.reserve(static_cast<size_t>(serie.n()));
  // Bars are numbered from 1 to n(), hence the loop's bounds.
  for (int k = 1; k <= serie.n(); ++k) fechamentos.emplace_back(std::to_string(serie.Dia(k)), serie.Fech(k));
  return HistoricoIBOVDeFechamentos(fechamentos);
}

std::string HistoricoIBOVDoServico::Resposta(const std::string& caminho) {
  const Sessao& s = SessaoAtual();
  std::string resposta;
  if (s.ModoTeste != "Teste") {
    const std::string host = s.SiteServico.empty() ? SiteServicoPadrao() : s.SiteServico;
    resposta = PegaURL(ServicosBusca::Do(r_), host + caminho, "1", false);
  }
  if (resposta.starts_with('@')) return resposta;
  // "/ibov/?Dt=yyyymm00": the history from that month's first day.
  const size_t dt = caminho.find("Dt=");
  // Three characters of "Dt=" and six of yyyymm must fit: "Dt=20240300" gives "202403", then
  // "20240301" as the first day.
  if (dt == std::string::npos || caminho.size() < dt + 9) return resposta;
  ProgramaDoBanco* banco = r_.Procura<ProgramaDoBanco>();
  if (!banco) return resposta;
  const std::string local = HistoricoIBOVDoBanco(*banco, caminho.substr(dt + 3, 6) + "01");
  return local.empty() ? resposta : local;
}

}  // namespace qv
