#include "strategy/corridas/fontes_estudos.h"

#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_osciladores.h"

namespace qv {

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel) {
  static const LinhasMACD macd;
  static const LinhasTrix trix;
  static const AgulhasOscDidi didi;
  if (tagPainel == "MACD") return &macd;
  if (tagPainel == "Trix") return &trix;
  if (tagPainel == "Osc Didi") return &didi;
  return nullptr;
}

const FonteLeituras* FonteDoPainelPreco(const std::string&) { return nullptr; }

}  // namespace qv
