#pragma once
// Stand-in pages of the live links' second half: the ticker page
// "ind/ticker.asp" (beside the quote page of paginas_cotacoes), the news feed "/noticias/rss.asp" that the stand-in RSS
// reader reads, and the index movers report "/site/ibov.asp" (the page of
// tests/feeds/data/ibov.asp). Written as the program's readers expect them.
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasFitaLivro {
 public:
  // The quote date the ticker page carries (dd/mm/yy and a time).
  std::string dataTicker = "18/12/26 17:05";
  // Answers the pages from now on (scripted replies to the same keys win).
  void Instala(ServidorWebTeste& servidor);

  static RespostaRoteiro Ticker(const RequisicaoRecebida& r, const std::string& data);
  static RespostaRoteiro Noticias(const RequisicaoRecebida& r);
  static RespostaRoteiro Ibov();
};

}  // namespace qv::teste
