#pragma once
// The order-book stream's page "/b/" of the stand-in book hosts: for the
// symbol asked (A=) and the request kind (B=) a message of the stream's
// grammar, written by the program's own writer: "TT" the latest trades,
// "R" and "C" the book, "RT" and "CT" both. Each request moves the book a
// little (sequence, quantities, a new trade), so the panel's change marks
// show; the trades carry the machine's clock.
#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasLivro {
 public:
  // The best buy price of the symbol's book, in hundredths (32,45 when not given).
  void Base(const std::string& simbolo, int64_t centavos) { bases_[simbolo] = centavos; }
  // A file whose first word, read at each request, makes the stream fail:
  // "espera" answers after 20 s, "corta" closes the connection among the
  // first trades, "ruim" sends a book message that does not read, "semlivro"
  // "0##0$", "desconectado" "Desconectado", "antiga" a different book under
  // a lower sequence; anything else (or no file) the stream as usual.
  void ArquivoModo(std::string caminho) { arquivoModo_ = std::move(caminho); }
  void Instala(ServidorWebTeste& servidor);
  // The message the n-th request for the symbol and kind gets.
  static std::string Mensagem(const std::string& simbolo, const std::string& tipo, int n, int64_t base = 3245);

 private:
  std::atomic<int> pedidos_{0};
  std::map<std::string, int64_t> bases_;
  std::string arquivoModo_;
};

}  // namespace qv::teste
