#pragma once
// The colours the pointer's overlay items are drawn in, as RGB numbers
// (0xRRGGBB), and the conversion from the paint's 0x00BBGGRR colours.
#include <cstdint>

namespace qv {

inline constexpr long kAzulGuia = 0x0000FF, kVermelhoGuia = 0xFF0000, kVerdeGuia = 0x006600;

inline long CorDaPintura(uint32_t bgr) {
  return static_cast<long>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
}

}  // namespace qv
