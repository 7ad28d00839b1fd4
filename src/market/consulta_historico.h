#pragma once
// The off-line share of the history download ("PETR4-Diário@200£15":
// symbol, period, zoom, interval): daily, weekly and monthly charts take the
// symbol's daily rows of the main database (see historico_principal.h);
// intraday history only the service has. The whole download, service
// first, is ExecutaConsulta (execucao_consulta.h).
#include "chart/visao/controles_cabecalho.h"
#include "chart/janela/servicos_janela.h"

#include <string>

namespace qv {

// The symbol of a request: the text before its first "-", without a
// trailing "$" (a dollar chart of the same rows).
std::string SimboloDoPedido(const std::string& pedido);

RespostaDownload BaixaHistoricoConsulta(ProgramaDoBanco& programa, const std::string& pedido);

}  // namespace qv
