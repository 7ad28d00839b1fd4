/*
 * Places the items in one pass, down each column and then to the next; a column's width is known
 * only when it closes, so its items receive theirs then.
 */
#include "menus/colunas_menu.h"

#include <algorithm>

namespace qv {

DisposicaoMenu DispoeColunas(const std::vector<MedidaItem>& itens, int alturaMaxima, int margem, int vao) {
  DisposicaoMenu d;
  d.lugares.resize(itens.size());
  int x = margem;
  int y = margem;
  int largura = 0;  // of the column being filled
  size_t inicio = 0;  // its first item
  bool vazia = true;
  auto fecha = [&](size_t fim) {
    for (size_t i = inicio; i < fim; ++i) d.lugares[i].largura = largura;
  };
  for (size_t i = 0; i < itens.size(); ++i) {
    const MedidaItem& m = itens[i];
    const bool passa = y + m.altura > alturaMaxima - margem;
    // The first item opens no second column, even with quebra set or when it is taller than the
    // limit.
    if (!vazia && (m.quebra || passa)) {
      fecha(i);
      x += largura + vao;
      // With margem 4, vao 10 and a first column 100 wide, x becomes 114 and the bar stands at
      // 108.
      if (m.quebra) d.barras.push_back(x - vao / 2 - 1);
      y = margem;
      largura = 0;
      inicio = i;
      ++d.colunas;
    } else if (vazia && d.colunas == 0) {
      d.colunas = 1;
    }
    vazia = false;
    d.lugares[i] = LugarItem{d.colunas - 1, x, y, 0, m.altura};
    y += m.altura;
    largura = std::max(largura, m.largura);
    d.altura = std::max(d.altura, y + margem);
  }
  fecha(itens.size());
  d.largura = itens.empty() ? 2 * margem : x + largura + margem;
  if (itens.empty()) d.altura = 2 * margem;
  return d;
}

}  // namespace qv
