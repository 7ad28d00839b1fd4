#include "market/consulta_historico.h"

#include "chart/visao/controles_ticker.h"
#include "market/historico_principal.h"
#include "platform/banco_dados.h"

namespace qv {

std::string SimboloDoPedido(const std::string& pedido) {
  std::string s = pedido.substr(0, pedido.find('-'));
  if (!s.empty() && s.back() == '$') s.pop_back();
  return s;
}

RespostaDownload BaixaHistoricoConsulta(ProgramaDoBanco& programa, const std::string& pedido) {
  const std::string simbolo = SimboloDoPedido(pedido);
  const size_t traco = pedido.find('-');
  const std::string periodo = traco == std::string::npos ? "" : pedido.substr(traco + 1, pedido.find('@') - traco - 1);
  // A name that makes no file and intraday bars: nothing here, and asking
  // again will not change that.
  if (CaminhoBanco(PapelBanco::BancoPapel, simbolo).empty() || periodo == TextoPeriodo(Periodo::Intraday))
    return RespostaDownload::SemDados;
  const CopiaHistorico c = CopiaHistoricoPrincipal(programa, simbolo);
  if (!c.ok) return RespostaDownload::Falhou;
  return c.linhas > 0 ? RespostaDownload::Obteve : RespostaDownload::SemDados;
}

}  // namespace qv
