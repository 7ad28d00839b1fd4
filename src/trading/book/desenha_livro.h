#pragma once
// The order-book panel's painter: a book stream message read whole (its
// body, shares and row lists) and then painted on picBOOK: the title, the
// balance of the two sides, the column heads, the rows of both sides with
// the marks of what changed since the previous paint, and above them the
// latest trades when the message carries them. A message that does not read
// leaves the panel as it was.
#include <string_view>

#include "trading/book/contexto_livro.h"

namespace qv {

// The pressure marker's state from the quantities at the best prices of
// this paint (compra, venda) and of the previous one: 0 none, 1 buying,
// 2 selling; then the filter by the last price (hundredths; no value while
// the last-price box is empty).
int EstadoPressao(double compra, double venda, double compraAnt, double vendaAnt);
int FiltraPressao(int estado, double melhorCompra, double melhorVenda, const double* ultimo);

void DesenhaLivro(ContextoLivro& c, EstadoLivro& e, std::string_view mensagem);

}  // namespace qv
