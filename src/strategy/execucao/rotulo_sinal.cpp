/*
 * Picks a signal marker's caption from its side and the stop that fired, and separately its
 * colours; neither function keeps state.
 */
#include "strategy/execucao/rotulo_sinal.h"

namespace qv {

RotuloSinal RotuloDoSinal(const RegrasStop& r, bool venda, bool saidaStop, ResultadoStop resultado, bool barraNova) {
  const std::string L4 = venda ? "Vend" : "Comp";
  RotuloSinal s;
  if (saidaStop) {
    s.centro = "S-" + L4;
    const bool ganhoOuPerda = r.booStopG || r.booStopL;
    if (r.booStopG && resultado == ResultadoStop::Ganho) {
      s.texto = "SG-" + L4;
    } else if (r.booStopL && resultado == ResultadoStop::Perda) {
      s.texto = "SL-" + L4;
    } else if (ganhoOuPerda && resultado == ResultadoStop::BarrasOuAnterior) {
      // Tested before StopBarras, so "SB-" appears only with both gain and loss stops off.
      s.texto = "S-" + L4;
    } else if (r.StopBarras && resultado == ResultadoStop::BarrasOuAnterior) {
      s.texto = "SB-" + L4;
    } else if (ganhoOuPerda) {
      // A gain with only booStopL on lands here: text "Vend", centred by the wider "S-Vend".
      s.texto = L4;
    } else {
      // The text stays empty, so the plain caption below replaces centro too, while this flag
      // survives.
      s.desfazSubida = venda;
    }
    if (!s.texto.empty()) return s;
  }
  s.texto = barraNova ? "Pré-" + L4 : L4;
  s.centro = s.texto;
  return s;
}

CoresMarcador CoresDoMarcador(Cor cor, bool barraNova, bool fundoEscuro) {
  if (!barraNova) return {cor, cor};
  if (fundoEscuro) return {0x00FFFF, 0x00FFFF};  // RGB(255, 255, 0)
  return {0x008080, 0x00C0C0};                   // RGB(128, 128, 0), RGB(192, 192, 0)
}

}  // namespace qv
