#pragma once
// The order-book stream's page "/b/" of the stand-in book hosts: for the
// symbol asked (A=) and the request kind (B=) a message of the stream's
// grammar, written by the program's own writer: "TT" the latest trades,
// "R" and "C" the book, "RT" and "CT" both. Each request moves the book a
// little (sequence, quantities, a new trade), so the panel's change marks
// show; the trades carry the machine's clock.
#include <atomic>
#include <string>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasLivro {
 public:
  void Instala(ServidorWebTeste& servidor);
  // The message the n-th request for the symbol and kind gets.
  static std::string Mensagem(const std::string& simbolo, const std::string& tipo, int n);

 private:
  std::atomic<int> pedidos_{0};
};

}  // namespace qv::teste
