/*
 * Turns executed signals into text items and joins them in list order; the price overload builds a
 * signal first, so both ways share one format.
 */
#include "strategy/signals/lista_sinais.h"

#include <cmath>

namespace qv {

std::string ItemListaSinais(const SinalExecutado& sinal) {
  std::string item = sinal.tipo == TipoSinalExecutado::Venda ? "Vend-" : "Comp-";
  item += sinal.data;
  item += '-';
  item += std::to_string(sinal.precoCentavos);
  item += '_';
  return item;
}

std::string TextoListaSinais(const ListaSinaisExecutados& sinais) {
  std::string texto;
  for (const SinalExecutado& s : sinais) texto += ItemListaSinais(s);
  return texto;
}

std::string ItemListaSinais(bool venda, std::string_view dataBarra, double preco) {
  SinalExecutado s;
  s.tipo = venda ? TipoSinalExecutado::Venda : TipoSinalExecutado::Compra;
  s.data = std::string(dataBarra);
  const double c = std::nearbyint(preco * 100);
  // A price of 25.5 becomes 2550. Converting a non-finite or out-of-range double to long long is
  // undefined, so such prices are written as 0.
  s.precoCentavos = std::isfinite(c) && std::fabs(c) < 9e18 ? static_cast<long long>(c) : 0;
  return ItemListaSinais(s);
}

}  // namespace qv
