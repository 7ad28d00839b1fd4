/*
 * Holds the order book's rules as functions without state: which symbols have a book, how the
 * request is written, what a reply means and which tab lies under a point.
 */
#include "feeds/livro_ofertas.h"

#include "common/conversoes.h"
#include "platform/resposta_bruta.h"

#include <cmath>
#include <cstdio>

namespace qv {

bool SimboloDeIndiceLivro(std::string_view s) {
  return s == "IBOV" || s == "WINFUT" || s == "IBOVFUT" || s == "DOLARFUT" || s == "WDOFUT";
}

// The length test comes first and also keeps size() - 3 from wrapping on short text. "IBOV" has
// four characters and fails it.
bool SimboloComLivro(std::string_view s) { return s.size() >= 5 && s.substr(s.size() - 3) != "FUT"; }

// The order decides between marks set together: bolClick beats soNegocios, which beats resumo. The
// starting marks give "RT".
std::string CodigoVisaoLivro(const MarcasLivro& m) {
  if (m.bolClick) return "RT";
  if (m.soNegocios) return "TT";
  if (m.resumo) return m.comNegocios ? "RT" : "R";
  return m.comNegocios ? "CT" : "C";
}

std::string UrlLivro(std::string_view host, std::string_view simbolo, std::string_view visao,
                     std::string_view token) {
  // Only the symbol is put in capitals: "abcd3" with view "RT" gives "A=ABCD3&B=RT".
  return "http://" + std::string(host) + "/b/?A=" + Maiusculas(simbolo) + "&B=" + std::string(visao) +
         "&C=" + std::string(token) + "&D=G";
}

std::string PedidoLivro(std::string_view host, std::string_view simbolo, std::string_view visao,
                        std::string_view token) {
  return "GET " + UrlLivro(host, simbolo, visao, token) + " HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n";
}

CargaLivro LeRespostaLivro(std::string_view resposta) {
  CargaLivro c;
  const size_t p = resposta.find("@B@");
  if (p == std::string_view::npos) return c;
  const std::string_view carga = resposta.substr(p + 3);
  if (carga.empty()) return c;
  if (carga == "0##0$") {
    c.tipo = TipoCargaLivro::SemLivro;
  } else if (carga == "Desconectado") {
    // It ends the session only from a whole reply the service answered with
    // 200: a proxy's page, an error or a reply cut short ends nothing.
    const LeituraBruta l = LeRespostaBruta(resposta);
    // With any other status the type stays Nada, so the caller drops the reply.
    if (l.resposta && l.resposta->status == 200) c.tipo = TipoCargaLivro::Desconectado;
  } else {
    c.tipo = TipoCargaLivro::Mensagem;
    c.mensagem = std::string(carga);
  }
  return c;
}

std::string AvisoLivroSemResposta(std::string_view chave, bool configurado, std::string_view host) {
  std::string aviso = "Livro de ofertas indisponível: o servidor do livro ";
  if (!configurado)
    aviso += "não está configurado (" + std::string(chave) + " em Quorvex\\Servidores) e o endereço padrão ";
  return aviso + std::string(host) + " não responde.";
}

int AbaDoLivro(double x, double y) {
  if (!(y > 2)) return 0;
  // The bounds are strict, so x = 40 hits no tab and x = 42.5 hits the second.
  if (x > 2 && x < 40) return 1;
  if (x > 42 && x < 80) return 2;
  if (x > 82 && x < 120) return 3;
  return 0;
}

std::string CarimboAbaLivro(const DataHora& t) {
  const double centesimos =
      (t.hora * 3600.0 + t.minuto * 60.0 + t.segundo + t.milissegundo / 1000.0) * 100.0;
  char d[40];
  // Rounded because the product may fall just under a whole number. 10:00:00.500 gives 3600050
  // after the day, and one second is a step of 100.
  std::snprintf(d, sizeof d, "%04d%02d%02d%lld", t.ano, t.mes, t.dia, static_cast<long long>(std::llround(centesimos)));
  return d;
}

}  // namespace qv
