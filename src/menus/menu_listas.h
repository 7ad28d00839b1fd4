#pragma once
// The ticker tape's sources as the File menu's "Índice do Ticker de
// Cotações" sub-menu lists them: one item per personal symbol list
// ("<name>.stdat" in the program folder, captioned "Pessoal - <name>"), then
// one per index named in borvel.ind (section MAIN, key INDICES, names each
// followed by "@"). The item whose caption is the window's stored choice
// carries the check mark.
#include <string>
#include <vector>

namespace qv {

struct ItemIndiceTicker {
  std::string legenda;
  bool marcado = false;
};

// The key of Pref holding a window's choice: "IndiceTicker<n>-1".
std::string ChaveIndiceTicker(int janela);

// The items in menu order, the lists first; empty when there is neither a
// list file nor an index name (the menu then keeps its first item as it is).
std::vector<ItemIndiceTicker> MontaMenuListasDados(const std::string& pastaPrograma, int janela);

}  // namespace qv
