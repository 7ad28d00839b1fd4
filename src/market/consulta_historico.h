#pragma once
// The history download as the chart windows ask for it ("PETR4-Diário@200£15":
// symbol, period, zoom, interval). Of the history download window this holds
// what an off-line session uses: daily, weekly and monthly charts take the
// symbol's daily rows of the main database (see historico_principal.h);
// intraday history only the service has.
#include "chart/visao/controles_cabecalho.h"
#include "chart/janela/servicos_janela.h"

#include <string>

namespace qv {

// The symbol of a request: the text before its first "-", without a
// trailing "$" (a dollar chart of the same rows).
std::string SimboloDoPedido(const std::string& pedido);

RespostaDownload BaixaHistoricoConsulta(ProgramaDoBanco& programa, const std::string& pedido);

}  // namespace qv
