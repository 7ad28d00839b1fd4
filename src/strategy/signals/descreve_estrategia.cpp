/*
 * Builds the strategy's description as one string of "|"-ended parts, taking the sides from the
 * masks and the rules from the stop settings.
 */
#include "strategy/signals/descreve_estrategia.h"

#include "platform/numeros.h"

namespace qv {

namespace {

std::string Lado(const std::array<int, 4>& mascara, const std::array<std::string, 4>& estudos) {
  std::string texto;
  for (size_t k = 0; k < 4; ++k) {
    // Masks 1, 0, 1, 0 with studies "A", "B", "C", "D" give "A / C"; a slot without a name is
    // passed over and leaves no stray separator.
    if (mascara[k] != 1 || estudos[k].empty()) continue;
    if (!texto.empty()) texto += " / ";
    texto += estudos[k];
  }
  return texto;
}

std::string Ligado(std::string_view regra, double valor) {
  return std::string(regra) + ": LIGADO (" + TextoNumero(valor) + ")|";
}

}  // namespace

std::string DescreveEstrategia(const ConfiguracaoPasse& cfg, const std::array<std::string, 4>& estudos) {
  std::string d = "Comprados: " + Lado(cfg.mascaras.MascaraCompra, estudos) + "|";
  d += "Vendidos: " + Lado(cfg.mascaras.MascaraVenda, estudos) + "|";
  const RegrasStop& s = cfg.stops;
  if (s.booStop) {
    std::string regras;
    if (s.booStopG) regras += Ligado("Stop Gain", s.Stop0);
    if (s.booStopL) regras += Ligado("Stop Loss", s.Stop1);
    if (s.StopBarras) regras += Ligado("Stop em Barras", s.StopBarrasN);
    // Stops switched on with no single rule active still leave a line, so the reader sees the
    // switch.
    d += regras.empty() ? "Stop: LIGADO|" : regras;
  }
  if (cfg.OperDia) d += Ligado("Limite de Operações", cfg.OperDiaN);
  return d;
}

}  // namespace qv
