#include "simulator/historico_ibov_mlp.h"

#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/registro.h"

namespace qv {

std::string HistoricoIBOVDoServico::Resposta(const std::string& caminho) {
  const Sessao& s = SessaoAtual();
  if (s.ModoTeste == "Teste") return {};
  std::string host = s.SiteQM.empty() ? SiteServicoPadrao() : s.SiteQM;
  return PegaURL(ServicosBusca::Do(r_), host + caminho, "1", false);
}

}  // namespace qv
