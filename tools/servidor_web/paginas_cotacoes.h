#pragma once
// The quote pages of the stand-in service: "/qmv6.asp" gives the quote URL
// template of this server ("http://<host>/cotacoes/qm.asp?P=[QM]"), and
// "/cotacoes/qm.asp?P=<symbol>&...&I=<period>" answers from files of a
// folder: cotacao_<symbol>.txt for the daily, weekly and monthly requests,
// intraday_<symbol>.txt (trade records, "@date-time-open-high-low-close-
// quantity-trades-money" each) for the intraday ones; "Sem cotacoes" when
// the file is missing. A test writes the files while the server runs; a
// file may begin with the mode words of a scripted body (LeModosRoteiro),
// "!atraso:8000 " for a quote host that answers late.
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasCotacoes {
 public:
  explicit PaginasCotacoes(std::string pasta) : pasta_(std::move(pasta)) {}
  void Instala(ServidorWebTeste& servidor);

 private:
  RespostaRoteiro Cotacao(const RequisicaoRecebida& r) const;
  std::string pasta_;
};

}  // namespace qv::teste
