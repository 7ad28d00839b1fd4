#pragma once
// The order-book stream and its panel as plain rules: which symbols are
// asked for, the view code of the check marks, the request of "/b/", what
// the reply's payload (after "@B@") means, and the tab strip's geometry and
// hover stamp.
#include <optional>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// IBOV, WINFUT, IBOVFUT, DOLARFUT, WDOFUT: no book; the panel turns to the
// index movers report.
bool SimboloDeIndiceLivro(std::string_view simbolo);
// At least 5 characters, not ending in "FUT" (case-sensitive).
bool SimboloComLivro(std::string_view simbolo);

// The check marks the view code reads.
struct MarcasLivro {
  bool bolClick = false;   // mnuBolClick
  bool soNegocios = false; // mnuLOi(6) "Times & Trades"
  bool resumo = true;      // mnuLOi(8), checked at start
  bool comNegocios = true; // mnuLOi(5), checked at start
};
// "RT", "TT", "RT", "R", "CT" or "C", the first row of the table that fits.
std::string CodigoVisaoLivro(const MarcasLivro& m);

// GET http://<host>/b/?A=<SYMBOL>&B=<view>&C=<token>&D=G HTTP/1.0 and the two
// Accept lines; no Host line.
std::string PedidoLivro(std::string_view host, std::string_view simbolo, std::string_view visao,
                        std::string_view token);
// The URL of that request (for a client that writes the request itself).
std::string UrlLivro(std::string_view host, std::string_view simbolo, std::string_view visao, std::string_view token);

enum class TipoCargaLivro {
  Nada,          // no "@B@", or nothing after it
  SemLivro,      // exactly "0##0$": the service has no book for the symbol
  Desconectado,  // the service ended the session
  Mensagem,      // a book message for the painters
};
struct CargaLivro {
  TipoCargaLivro tipo = TipoCargaLivro::Nada;
  std::string mensagem;  // the payload of a Mensagem
};
// The payload of a reply: everything after its first "@B@".
CargaLivro LeRespostaLivro(std::string_view resposta);

// What the panel says in place of the book when the book host it asked did
// not answer: that host, and, when the host's setting (`chave` of
// Quorvex\Servidores) is empty, that the built-in address was asked for
// want of one.
std::string AvisoLivroSemResposta(std::string_view chave, bool configurado, std::string_view host);

// The tab of the strip under (x, y) in its scale (0, 0)-(122, 10): 1 "Book",
// 2 "Comp IBOV", 3 "Boleta Click", 0 none (the gaps at 40-42 and 80-82, the
// ends and the band y <= 2).
int AbaDoLivro(double x, double y);

// The hover stamp of the tab strip: yyyymmdd followed by the hundredths of a
// second since midnight, without leading zeros.
std::string CarimboAbaLivro(const DataHora& agora);

}  // namespace qv
