/*
 * Simulates an order book that moves with each request. The handler finds the symbol's base price,
 * takes the next request number and reads the failure mode, then either sends a short broken reply
 * or has Mensagem build a full book. Quantities, totals and sequence all derive from the request
 * number, so successive replies differ in a predictable way.
 */
#include "servidor_web/paginas_livro.h"

#include "servidor_web/login_servico.h"
#include "trading/book/mensagem_livro.h"

#include <ctime>
#include <fstream>

namespace qv::teste {

std::string PaginasLivro::Mensagem(const std::string& simbolo, const std::string& tipo, int n, int64_t base) {
  MensagemLivro m;
  m.simbolo = simbolo;
  m.resto = "Book";
  m.tipo = tipo == "TT"                ? TipoMensagemLivro::Negocios
           : tipo == "R" || tipo == "C" ? TipoMensagemLivro::Livro
                                        : TipoMensagemLivro::NegociosLivro;
  m.sequencia = 1000 + n;
  // The two shares always add up to 1000: n = 3 gives 580 and 420.
  m.compra = 520 + (n % 5) * 20;
  m.venda = 1000 - m.compra;
  for (int i = 0; i < 12; ++i) {
    // Every third order gains 100 in quantity, and which ones do shifts with n, so a client sees
    // sizes change between replies.
    const int mexe = (n + i) % 3 == 0 ? 100 : 0;
    // Two orders share each price level. With base 3245 the buys go from 3245 down to 3220, and
    // the sells below from 3250 up to 3275, so the sides never cross.
    m.entradas.push_back({'A', base - 5 * (i / 2), 10 + i, 100 + i, std::to_string(200 + 100 * i + mexe), i % 2 ? "3" : "2"});
  }
  for (int i = 0; i < 12; ++i) {
    const int mexe = (n + i) % 4 == 0 ? 100 : 0;
    m.entradas.push_back({'V', base + 5 + 5 * (i / 2), 10 + i, 300 + i, std::to_string(300 + 100 * i + mexe), i % 2 ? "2" : "3"});
  }
  const std::time_t agora = std::time(nullptr);
  // Ten trades fill the panel's trades list above the book's header.
  for (int i = 0; i < 10; ++i) {
    std::tm t{};
    // Trades are listed newest first, seven seconds apart, with their last number falling by one
    // at each step.
    const std::time_t quando = agora - 7 * i;
    localtime_r(&quando, &t);
    m.negocios.push_back(EscreveNegocioLivro(CarimboCompacto(t.tm_mday, t.tm_mon + 1, t.tm_year % 100, t.tm_hour,
                                                             t.tm_min, t.tm_sec),
                                             std::to_string(100 * (1 + (n + i) % 7)), base + (i % 3) * 5 - 5,
                                             i % 2 ? "2" : "3", i % 2 ? "3" : "2", 50000 + n - i));
  }
  return "@B@" + EscreveMensagemLivro(m);
}

void PaginasLivro::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/b/", [this](const RequisicaoRecebida& r) {
    RespostaRoteiro resposta;
    const std::string simbolo = ValorDaConsulta(r.consulta, "A");
    const std::string tipo = ValorDaConsulta(r.consulta, "B");
    const auto achada = bases_.find(simbolo);
    // Prices are in cents, so a symbol without a base of its own starts at 32.45.
    const int64_t base = achada == bases_.end() ? 3245 : achada->second;
    std::string modo;
    if (!arquivoModo_.empty()) {
      // Opened at every request, so a test can switch modes while the server runs. A file that is
      // missing or empty leaves the word empty and gives the normal book.
      std::ifstream f(arquivoModo_);
      f >> modo;
    }
    // One counter serves all symbols, and it advances even for replies that fail.
    const int n = pedidos_++;
    resposta.semContentLength = true;
    if (modo == "semlivro") {
      resposta.corpo = "@B@0##0$";
    } else if (modo == "desconectado") {
      resposta.corpo = "@B@Desconectado";
    } else if (modo == "ruim") {
      // The book's head without its sequence mark ";;" nor its entries.
      resposta.corpo = "@B@BOOK|" + simbolo + " Book##520#480";
    } else if (modo == "antiga") {
      // Another book a real cent above, under a sequence already passed.
      resposta.corpo = Mensagem(simbolo, tipo, n - 500, base + 100);
    } else {
      // Reached for an unknown word too. "espera" and "corta" keep this full message and change
      // only how it is delivered.
      resposta.corpo = Mensagem(simbolo, tipo, n, base);
      if (modo == "espera") resposta.atrasoMs = 20000;
      // Closed among the first trades, before the book's head.
      if (modo == "corta") resposta.cortaAposBytes = 40;
    }
    return resposta;
  });
}

}  // namespace qv::teste
