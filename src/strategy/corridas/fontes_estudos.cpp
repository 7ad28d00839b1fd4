#include "strategy/corridas/fontes_estudos.h"

#include "strategy/corridas/leituras_macd.h"

namespace qv {

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel) {
  static const LinhasMACD macd;
  if (tagPainel == "MACD") return &macd;
  return nullptr;
}

const FonteLeituras* FonteDoPainelPreco(const std::string&) { return nullptr; }

}  // namespace qv
