#pragma once
// What the operations grids show of a tblCart row, and the grids' order
// keys: plain rules the window's grid routines apply.
#include "platform/banco_dados.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// The texts of columns 0 to 19 of a row as the grids show them; none when a
// numeric column holds a text that is not a number (the fill stops there).
// `mercado`: an open row without a typed exit shows its mark-to-market
// (the valuation's own columns) in the exit columns; `comMercado` says
// which did.
struct LinhaGrade {
  std::array<std::string, 20> textos;
  bool vendido = false;
  bool fechado = false;
  bool comMercado = false;
  bool semCotacao = false;
};
std::optional<LinhaGrade> TextosDaLinha(const Linha& l, int casas, bool mercado);

// The header click on column c: the keys after it (the first key toggles
// between the column's two directions, another column becomes the first
// key and the others move down; repeated columns removed).
std::array<std::string, 3> ClicaCabecalho(const std::array<std::string, 3>& chaves, int coluna);

// lblORD's caption for the keys (empty when the first key is empty).
std::string TextoOrdem(const std::array<std::string, 3>& chaves);

// The result colour of a row from its shown prices: 0 equal, 1 gain, -1 loss;
// none when "Preço 2" does not read as a number.
std::optional<int> CorResultado(const std::string& preco1, const std::string& preco2, bool vendido);

}  // namespace qv
