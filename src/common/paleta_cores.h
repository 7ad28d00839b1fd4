#pragma once
// The fixed palette of 20 named colours offered wherever a study, line or
// drawing colour is chosen. Colours are 0x00BBGGRR values (red + 256 x green
// + 65536 x blue), as the settings store keeps them.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

struct CorPaleta {
  std::string_view Nome;  // Portuguese name, UTF-8; also the picker's key
  int Figura;             // 1-based swatch number in a picker's image list
  uint8_t Vermelho, Verde, Azul;
  uint32_t Valor;
};

// The 20 entries in the order of the picker.
const std::array<CorPaleta, 20>& PaletaCores();

// The value of a palette name (exact, case-sensitive); nothing for any other
// text, which callers read as 0 (black) where a number is needed.
std::optional<uint32_t> CorRGB(std::string_view nome);

}  // namespace qv
