#include "platform/itens_menu.h"

namespace qv {

std::string LegendaSemAcesso(std::string_view legenda) {
  std::string r;
  for (size_t i = 0; i < legenda.size(); ++i) {
    if (legenda[i] == '&') {
      if (i + 1 < legenda.size() && legenda[i + 1] == '&') {
        r += '&';
        ++i;
      }
      continue;
    }
    r += legenda[i];
  }
  return r;
}

}  // namespace qv
