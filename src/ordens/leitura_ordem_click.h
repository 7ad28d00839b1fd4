#pragma once
// The reader of a click order's text (MontaOrdemClick writes it), as the
// order router takes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// A click order's text as the router reads it (the sender's end mark may
// follow). No value, and the first bad spot, for any other text.
struct OrdemClickLida {
  int lado = 0;  // 0 buy, 1 sell
  std::string chave, simbolo, id;
  int64_t preco = 0, qtde = 0;  // hundredths; units
  bool stop = false;
  int janela = 0;
};
struct LeituraOrdemClick {
  std::optional<OrdemClickLida> ordem;
  size_t erro = 0;
};
LeituraOrdemClick LeOrdemClick(std::string_view texto);


}  // namespace qv
