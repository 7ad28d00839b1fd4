#pragma once
// The small pictures shown beside menu items while they carry no check
// mark: which item gets which picture. Plain rules over the items'
// captions; the container draws the pictures (frm_menus_figuras.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The picture list, in order: each key is a group code (three characters)
// followed by the exact caption of the item it decorates ("___" a rule for
// every group). Position 6 ("0__&Nova Janela de Gráfico") is also the
// category picture and "ok" the ready picture.
const std::vector<std::string>& ChavesFiguras();
inline constexpr int kFiguraCategoria = 6;  // 1-based position in the list

struct RefItem {
  std::string nome;
  int indice = -1;
  bool operator==(const RefItem&) const = default;
};

struct FiguraDoItem {
  RefItem item;
  int figura = 0;  // 1-based position in ChavesFiguras()
};

// Which picture each item shows, in the order they are placed (a later
// placement on the same item replaces an earlier one). `indices` gives an
// array's indexes in index order ({-1} for a single item; empty when it does
// not exist); `legenda` an item's caption.
// The toolbar picture (1 to 62) of the command a picture list position
// decorates when the bar has a button for that same command, so that item
// and button look alike; 0 when the bar has none.
int FiguraDaBarra(int posicao);

std::vector<FiguraDoItem> FigurasDosItens(const std::function<std::vector<int>(std::string_view)>& indices,
                                          const std::function<std::string(std::string_view, int)>& legenda);

}  // namespace qv
