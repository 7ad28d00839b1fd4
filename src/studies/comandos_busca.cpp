/*
 * Turns the numeric feature ids of the study search into what they run. An id resolves either to a
 * pane study's name or to a menu command with its item index; the two tables share no id, so a
 * caller can try one and then the other. The index text is built from the first table alone.
 */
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

std::optional<std::pair<ComandoEstudo, int>> ComandoDoIdBusca(long id) {
  using C = ComandoEstudo;
  // The Estudos items skip the separator and the hidden candlestick row.
  if (id == 1) return std::pair{C::Estudos, 0};
  if (id >= 2 && id <= 4) return std::pair{C::Estudos, static_cast<int>(id)};
  // Together with the two lines above, this leaves out items 1 and 5: id 2 gives item 2, id 4
  // gives item 4, id 5 gives item 6 and id 9 gives item 10.
  if (id >= 5 && id <= 9) return std::pair{C::Estudos, static_cast<int>(id) + 1};
  // The SS items have gaps too: ids 10 to 14 give items 2 to 6, 15 to 22 give 11 to 18, 23 to 30
  // give 22 to 29, and 31 gives 33.
  if (id >= 10 && id <= 14) return std::pair{C::SS, static_cast<int>(id) - 8};
  if (id >= 15 && id <= 22) return std::pair{C::SS, static_cast<int>(id) - 4};
  if (id >= 23 && id <= 30) return std::pair{C::SS, static_cast<int>(id) - 1};
  if (id == 31) return std::pair{C::SS, 33};
  if (id == 111) return std::pair{C::SSFut, 0};
  if (id >= 113 && id <= 118) return std::pair{C::SSFut, static_cast<int>(id) - 111};
  if (id >= 119 && id <= 127) return std::pair{C::SSFut, static_cast<int>(id) - 110};
  if (id == 128 || id == 129) return std::pair{C::SSFut, static_cast<int>(id) - 109};
  if (id == 74) return std::pair{C::BBand, 0};
  if (id == 75 || id == 76) return std::pair{C::Didi, static_cast<int>(id) - 75};
  if (id == 86 || id == 87) return std::pair{C::EnvMM, static_cast<int>(id) - 86};
  if (id >= 88 && id <= 91) return std::pair{C::ME, static_cast<int>(id) - 87};
  // Continues the run of ids 88 to 91 without a gap: those give items 1 to 4, these 5 to 10. MA
  // below is split the same way.
  if (id >= 130 && id <= 135) return std::pair{C::ME, static_cast<int>(id) - 125};
  if (id >= 92 && id <= 95) return std::pair{C::MA, static_cast<int>(id) - 91};
  if (id >= 136 && id <= 141) return std::pair{C::MA, static_cast<int>(id) - 131};
  if (id == 96) return std::pair{C::MMVol, 0};
  if (id == 97) return std::pair{C::AlarmeMM, 0};
  return std::nullopt;
}

std::string IndiceFuncoesBusca() {
  std::string indice;
  for (long id = 1; id <= 141; ++id) {
    const auto estudo = EstudoDoIdBusca(id);
    // The P/L study's menu item is hidden: not offered by the search either.
    if (!estudo || id == 61) continue;
    const char* caminho = id <= 64 ? "menu Estudos > Osciladores" : "menu Estudos > Indicadores";
    // The two bytes are "£" in UTF-8. It closes the last item as well, so a reader that splits on
    // it gets an empty tail.
    indice += *estudo + "|" + caminho + "|" + std::to_string(id) + "\xC2\xA3";
  }
  return indice;
}

}  // namespace qv
