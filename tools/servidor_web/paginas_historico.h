#pragma once
// Stand-in of the quote host's history page "/cotacoes/cativoV6.asp" and
// of the corporate events page "/cotacoes/libera.asp". NOVO3 has 120
// daily bars up to yesterday (and 15-minute bars of yesterday for an
// intraday request), "NOVO3 ON  EJ" its description; LENTO3 the same,
// its first request answered after 30 s and the next ones at once; any
// other symbol is
// unknown: its reply is the symbol and "?", which sends the program to the
// outside price service.
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasHistorico {
 public:
  void Instala(ServidorWebTeste& servidor);
  static RespostaRoteiro Historico(const RequisicaoRecebida& r);
  // The public finance price service at the same base: the historical
  // page and the price series of ACME (30 bars up to yesterday, or
  // yesterday's afternoon at the interval asked); any other symbol is
  // "Not Found".
  static RespostaRoteiro Historica(const RequisicaoRecebida& r);
  static RespostaRoteiro Serie(const RequisicaoRecebida& r);
};

}  // namespace qv::teste
