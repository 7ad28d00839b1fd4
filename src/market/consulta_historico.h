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

// BaixaHistoricoConsulta as the chart windows' history download.
class DownloadDaConsulta : public ServicoDownloadJanela {
 public:
  explicit DownloadDaConsulta(ProgramaDoBanco& banco) : banco_(banco) {}
  RespostaDownload BaixaHistorico(const std::string& pedido) override {
    return BaixaHistoricoConsulta(banco_, pedido);
  }

 private:
  ProgramaDoBanco& banco_;
};

}  // namespace qv
