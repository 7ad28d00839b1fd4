#pragma once
// The chart's text form of the executed signals (ListaSinais), made only
// where something reads that text: "Comp" or "Vend", "-", the bar's date
// text, "-", the price in hundredths as a whole number, "_".
#include "strategy/signals/sinal_executado.h"

#include <string>
#include <string_view>

namespace qv {

std::string ItemListaSinais(const SinalExecutado& sinal);
std::string TextoListaSinais(const ListaSinaisExecutados& sinais);

// The item of a signal at a price (rounded to hundredths, halves to even).
std::string ItemListaSinais(bool venda, std::string_view dataBarra, double preco);

}  // namespace qv
