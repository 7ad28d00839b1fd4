/*
 * Builds the ticker, news feed and index report pages from fixed text. The page methods are static
 * and depend only on the request and, for the ticker, on a date that Instala copies. Requests
 * therefore share no changing state here.
 */
#include "servidor_web/paginas_fita_livro.h"

#include "servidor_web/paginas_opcoes.h"

#include <fstream>
#include <sstream>

namespace qv::teste {

namespace {

std::string Parametro(const std::string& consulta, const std::string& nome) {
  const std::string chave = nome + "=";
  size_t p = 0;
  while ((p = consulta.find(chave, p)) != std::string::npos) {
    // A match counts only at the start or right after "&". In "XQ=1&Q=VALE3" the "Q=" at position
    // 1 is passed over and the one at 5 gives "VALE3".
    if (p == 0 || consulta[p - 1] == '&') {
      const size_t fim = consulta.find('&', p);
      return consulta.substr(p + chave.size(), fim == std::string::npos ? std::string::npos : fim - p - chave.size());
    }
    ++p;
  }
  return {};
}

}  // namespace

RespostaRoteiro PaginasFitaLivro::Ticker(const RequisicaoRecebida& r, const std::string& data) {
  // Rises end in "m", falls in "-", no change in "i"; a falling value has
  // its minus after a blank.
  static const char* kEntradas[] = {"IBOV-91530 1,2m",  "PETR4-32,45 2,1m", "VALE3-61,20 -0,8-",
                                    "BBDC4-15,10 0,0i", "ITSA4-10,05 1,1m", "GGBR4-22,15 -1,5-"};
  // Requests for a personal list are handed to the options pages, which build their own ticker;
  // only the others get the fixed entries.
  if (PaginasOpcoes::EhListaPessoal(r)) return PaginasOpcoes::TickerPessoal(r);
  std::string corpo = data + "<br>";
  for (const char* e : kEntradas) corpo += std::string(e) + "<br>";
  RespostaRoteiro resposta;
  resposta.corpo = corpo;
  return resposta;
}

RespostaRoteiro PaginasFitaLivro::Noticias(const RequisicaoRecebida& r) {
  std::string palavra = Parametro(r.consulta, "Q");
  // "%23" is an encoded "#". It and whatever follows are cut, so "PETR4%23x" searches for "PETR4".
  if (const size_t p = palavra.find("%23"); p != std::string::npos) palavra.erase(p);
  RespostaRoteiro resposta;
  resposta.cabecalhos = {{"Content-Type", "application/rss+xml; charset=windows-1252"}};
  std::string corpo = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Notícias</title>";
  const char* kManchetes[] = {"abre em alta com bancos", "recua com exterior", "fecha a semana estável"};
  // The "&" inside the link is written "&amp;" because a bare one would make the XML malformed.
  for (int i = 0; i < 3; ++i)
    corpo += "<item><title>" + palavra + " " + kManchetes[i] + "</title><link>http://127.0.0.1/noticias/ver.asp?id=" +
             std::to_string(i + 1) + "&amp;q=" + palavra + "</link></item>";
  resposta.corpo = corpo + "</channel></rss>";
  return resposta;
}

RespostaRoteiro PaginasFitaLivro::Ibov() {
  RespostaRoteiro resposta;
  // The reply names a file in place of a body; its path is a macro fixed at build time.
  resposta.arquivo = QUORVEX_PAGINA_IBOV;
  return resposta;
}

void PaginasFitaLivro::Instala(ServidorWebTeste& servidor) {
  // Copied so that the handlers do not refer to this object, which may be a temporary. A change to
  // dataTicker after this call has no effect on the pages.
  const std::string data = dataTicker;
  servidor.RespondeCom("/cotacoes/ind/ticker.asp", [data](const RequisicaoRecebida& r) { return Ticker(r, data); });
  servidor.RespondeCom("/ind/ticker.asp", [data](const RequisicaoRecebida& r) { return Ticker(r, data); });
  servidor.RespondeCom("/noticias/rss.asp", [](const RequisicaoRecebida& r) { return Noticias(r); });
  servidor.RespondeCom("/site/ibov.asp", [](const RequisicaoRecebida&) { return Ibov(); });
}

}  // namespace qv::teste
