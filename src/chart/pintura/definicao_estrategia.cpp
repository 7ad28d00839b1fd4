/*
 * Turns the ticks of four buy and four sell studies into masks, a count per side and a text form.
 */
#include "chart/pintura/definicao_estrategia.h"

namespace qv {

std::string TextoMCV(const DefinicaoEstrategia& d) {
  std::string t;
  for (int m : d.MComp) t += std::to_string(m) + "-";
  for (int m : d.MVend) t += std::to_string(m) + "-";
  return t;
}

namespace {

// A disabled box still ticked keeps its earlier value, so a 1 goes on being counted; disabled and
// unticked gives 2.
int Mascara(int atual, bool marcada, bool habilitada) {
  if (!habilitada) return marcada ? atual : 2;
  return marcada ? 1 : 0;
}

}  // namespace

int MCompVend(DefinicaoEstrategia& d, const std::array<bool, 4>& compraMarcada,
              const std::array<bool, 4>& vendaMarcada, const std::array<bool, 4>& compraHabilitada,
              const std::array<bool, 4>& vendaHabilitada) {
  d.MCompX = 0;
  d.MVendX = 0;
  for (size_t k = 0; k < 4; ++k) {
    d.MComp[k] = Mascara(d.MComp[k], compraMarcada[k], compraHabilitada[k]);
    d.MVend[k] = Mascara(d.MVend[k], vendaMarcada[k], vendaHabilitada[k]);
    if (d.MComp[k] == 1) ++d.MCompX;
    if (d.MVend[k] == 1) ++d.MVendX;
  }
  // Neither count exceeds 4, so the digits never mix: two buys and one sell give 21.
  return 10 * d.MCompX + d.MVendX;
}

}  // namespace qv
