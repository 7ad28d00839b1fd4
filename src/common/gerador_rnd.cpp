/*
 * Both methods change the same 24-bit state, so the draws depend on the exact order of calls.
 */
#include "common/gerador_rnd.h"

#include <bit>

namespace qv {
namespace {

constexpr uint32_t kMascara = 0xFFFFFF;

}  // namespace

float GeradorRnd::Sorteia(float argumento) {
  if (argumento != 0.0f) {
    if (argumento < 0.0f) {
      const uint32_t bits = std::bit_cast<uint32_t>(argumento);
      estado_ = (bits + (bits >> 24)) & kMascara;
    }
    // The 32-bit product may wrap: 2^24 divides 2^32, so the mask still leaves the right
    // remainder.
    estado_ = (estado_ * 0x43FD43FDu + 0xC39EC3u) & kMascara;
  }
  return static_cast<float>(estado_) / 16777216.0f;
}

void GeradorRnd::Randomiza(double valor) {
  const uint32_t alto = static_cast<uint32_t>(std::bit_cast<uint64_t>(valor) >> 32);
  const uint32_t meio = ((alto & 0xFFFF) ^ (alto >> 16)) & 0xFFFF;
  estado_ = (estado_ & 0xFF) | (meio << 8);
}

}  // namespace qv
