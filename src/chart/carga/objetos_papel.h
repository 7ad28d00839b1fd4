#pragma once
// The drawn-object lists of a symbol, read when a load opens another symbol
// than the one shown. The lists belong to the symbol, not to the period:
// Quorvex\Objetos-Retas, Objetos-Fibo, Objetos-Texto and Objetos-Ult under
// the key "<ticker>-", each text "_" + Q + the items joined by Q, where Q is
// the character 135 of the ANSI code page ("‡").
#include "chart/carga/estado_grafico.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The list separator, as the settings store holds it (UTF-8).
inline constexpr std::string_view kSeparadorObjetos = "\xE2\x80\xA1";

// A stored list text made whole and split: empty items between objects
// dropped (a run of separators counts as one), the leading
// "_" + Q put in front when missing; item 0 is always "_". An empty text
// gives {"_", ""}.
std::vector<std::string> NormalizaListaObjetos(std::string_view texto);

// The four lists of the symbol and the creation-order count (the items of
// the creation-order list after "_" and the closing empty item, i.e. its
// size minus 2, never below 0).
ListasObjetos LeObjetosPapel(std::string_view ticker);

}  // namespace qv
