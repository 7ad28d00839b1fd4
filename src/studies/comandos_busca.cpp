#include "studies/comandos_busca.h"

#include <array>
#include <string_view>

namespace qv {

std::optional<std::string> EstudoDoIdBusca(long id) {
  // Ids 56 to 64: the oscillator items 0, 1, 2, 3, 4, 6, 7, 8 and 10.
  static constexpr std::array<std::string_view, 9> kOsciladores = {
      "Estocástico Lento",       "Estocástico Rápido", "Índice de Força Relativa - IFR",
      "Momento",                 "On Balance Volume - OBV", "Estudo do Índice P/L (Preço por Lucro)",
      "Oscilador Didi",          "Índice de Força (Elder)", "Commodity Channel Index (CCI)"};
  if (id >= 56 && id <= 64) return std::string(kOsciladores[static_cast<size_t>(id - 56)]);
  switch (id) {
    case 77: return "MACD";
    case 78: return "Histograma MACD";
    case 79: return "Movimento Direcional - DMI";
    case 80: return "Trix";
    default: return std::nullopt;
  }
}

std::string IndiceFuncoesBusca() {
  std::string indice;
  for (long id = 1; id <= 141; ++id) {
    const auto estudo = EstudoDoIdBusca(id);
    // The P/L study's menu item is hidden: not offered by the search either.
    if (!estudo || id == 61) continue;
    const char* caminho = id <= 64 ? "menu Estudos > Osciladores" : "menu Estudos > Indicadores";
    indice += *estudo + "|" + caminho + "|" + std::to_string(id) + "\xC2\xA3";
  }
  return indice;
}

}  // namespace qv
