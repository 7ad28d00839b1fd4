#pragma once
// The layout text of a chart window, as far as the temporary layout needs
// it so far: the envelope (the scrambled version token "V3.3.00", one
// U+00A0, the Base64 body) and a body of "key=value" items, each ended by
// U+00A0, after a leading U+00A0. Readers look keys up by name; the first
// occurrence wins.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/servico_layout.h"

namespace qv {

using ItensLayout = std::vector<std::pair<std::string, std::string>>;  // key with its "=", value

// The whole layout text. A value holding U+00A0 cannot be carried: it is
// written with that character removed.
std::string TextoLayout(const ItensLayout& itens);
// The items of a text whose token is a keyed version; nothing for any other.
std::optional<ItensLayout> LeTextoLayout(std::string_view texto);
// The value of a key ("" when absent).
std::string ValorLayout(const ItensLayout& itens, std::string_view chave);

// The symbol keys of a window's layout, and back.
ItensLayout ItensDaJanela(const CamposLayoutJanela& campos);
CamposLayoutJanela CamposDaJanela(const ItensLayout& itens);

// The temporary-layout save and read the chart windows call.
class LayoutTemporario : public ServicoLayout {
 public:
  bool SalvaTemp(int n, const CamposLayoutJanela& campos) override;
  std::optional<CamposLayoutJanela> LeTemp(int n) override;
};

}  // namespace qv
