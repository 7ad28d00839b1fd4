#pragma once
// Where each item of a menu stands when the menu shows its items in
// columns: a new column starts at an item that asks for one (with a
// vertical bar before it) or when the next item would pass the lowest line
// the screen allows (a plain column, without a bar, as a menu too long for
// the screen shows its rest).
#include <vector>

namespace qv {

struct MedidaItem {
  int largura = 0;
  int altura = 0;
  bool quebra = false;  // starts a column after a vertical bar
};

struct LugarItem {
  int coluna = 0;
  int x = 0;
  int y = 0;
  int largura = 0;  // the column's width: every item of a column is as wide
  int altura = 0;
};

struct DisposicaoMenu {
  std::vector<LugarItem> lugares;  // one per item, in the items' order
  std::vector<int> barras;         // x of the middle of each vertical bar
  int colunas = 0;
  int largura = 0;
  int altura = 0;
};

// `margem` is kept free around the items; `vao` is the space between two
// columns (the bar stands in its middle); `alturaMaxima` the height the
// whole menu may take.
DisposicaoMenu DispoeColunas(const std::vector<MedidaItem>& itens, int alturaMaxima, int margem, int vao);

}  // namespace qv
