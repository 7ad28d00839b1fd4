#pragma once
// Stand-in pages of the option look-up: the expiry, strike and underlying
// pages ("/cotacoes/venc.asp", "exerc.asp", "ativo.asp" with "opcao") and
// the personal list of the ticker page ("ind/ticker.asp?Ind=PESSOAL&At="),
// for a few options of PETR4 and VALE3. An unknown option gets empty pages.
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasOpcoes {
 public:
  void Instala(ServidorWebTeste& servidor);
  // The prices of the codes of "At" ("A@B@"), each "CODE-price " as the
  // ticker page writes them.
  // (The program's request queue sends the address in lower case.)
  static RespostaRoteiro TickerPessoal(const RequisicaoRecebida& r);
  static bool EhListaPessoal(const RequisicaoRecebida& r);
};

}  // namespace qv::teste
