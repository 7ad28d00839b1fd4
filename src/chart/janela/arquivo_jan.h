#pragma once
// Window-configuration text: which chart windows are open and where. It is
// the whole content of a ".jan" file (Windows-1252, no header, no line
// breaks) and of the setting `Quorvex\TempJanLayout\Janelas`: a run of items
//
//   "GrafAbertConfig=" + window number + "=;=" + rectangle + "|;|"
//
// where the rectangle is the window's top, left, height and width in whole
// twips joined by "_" (empty when the window had none).
//
// Reading: an item is the text before the next "|;|"; whatever follows the
// last "|;|" is ignored (a truncated item). An item with no second "=" is
// skipped. An item's window number must be a window number this program
// runs (1 to kMaiorJanelaConfig) and be followed by "=;="; a rectangle that
// holds "_" must be exactly four whole numbers. A text breaking these rules
// comes from no writer of ours: it is refused whole, at its first bad item,
// and nothing of it is used. A rectangle without "_" is no rectangle.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/consulta_janela.h"

namespace qv {

// Window numbers run from 1 to 99 (app/instancias.h); an item for any other
// number could only name a settings key or process of no window.
inline constexpr int kMaiorJanelaConfig = 99;

struct ItemConfigJanela {
  int janela = 0;
  std::optional<RetanguloTwips> retangulo;
  bool operator==(const ItemConfigJanela&) const = default;
};

struct ErroConfigJanelas {
  size_t posicao = 0;  // offset of the bad item in the text
  std::string motivo;
};

struct ConfigJanelas {
  // In the order of the text; a window named twice keeps its last item.
  std::vector<ItemConfigJanela> itens;
  std::optional<ErroConfigJanelas> erro;  // set: itens is empty
  bool Valida() const { return !erro; }
};

ConfigJanelas LeTextoConfigJanelas(std::string_view texto);

// The text of the items, in the given order (the writer sorts by window
// number); what LeTextoConfigJanelas reads back unchanged.
std::string TextoConfigJanelas(const std::vector<ItemConfigJanela>& itens);

}  // namespace qv
