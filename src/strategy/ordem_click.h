#pragma once
// What click trading needs of the order-router link: the click order's
// identifier and text, and the reader of that text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// "<n>.<yyyymmdd>-<centiseconds since midnight>".
std::string IdOrdemClick(int janela, const DataHora& agora);

// The order text for the router (lines separated by CRLF; the sender frames it).
std::string TextoOrdemClick(std::string_view chave, std::string_view simbolo, int32_t qtde, double preco, int lado,
                            int stop, std::string_view id, int janela);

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
