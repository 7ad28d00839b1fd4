#pragma once
// The order details of a robot ("VER"): its two orders of the day, the
// sale that opens its position and the purchase that closes it, as the
// outside router filed them, in the texts the details frame shows.
#include <string>
#include <string_view>

#include "robos/config_robos_vx.h"
#include "robos/estado_robos.h"

namespace qv {

// The router's status code with each digit as its word ("4" "Executada");
// the sale and the purchase words differ in their blanks ("Aberto/P",
// "Aberto / P"). The digit 2, which has no word, and any other character
// stay as they are.
std::string PalavrasStatusVX(std::string_view codigo, bool venda);

// One order brought up to date for the details: its number looked up
// under its order tag while it has none (a robot marked "Robô Desativado"
// keeps that mark), then, for a number, its status, price, executed
// quantity and time read from the router's entries.
void RefrescaDetalheOrdemVX(DetalheOrdemVX& d, int i, bool venda, std::string_view nome,
                            std::string_view dataOrdem, ConfigRobosVX& config);

// The frame's text for one order: just "Venda" (or "Compra") while the
// router has not filed it; otherwise the lines of its number, status,
// quantities, price and time, CR LF between them. An executed quantity
// that is no number is shown, and kept, as "0".
std::string TextoDetalheOrdemVX(DetalheOrdemVX& d, bool venda);

}  // namespace qv
