#pragma once
// Eight flags as eight bytes of 0 or 1: byte k of entry m is bit k of m.
// What turns the bit mask of eight comparisons made two at a time into
// eight one-byte answers written as one word.
#include <array>
#include <cstdint>

namespace qv {

inline constexpr std::array<uint64_t, 256> kBytesDosBits = [] {
  std::array<uint64_t, 256> t{};
  for (unsigned m = 0; m < 256; ++m)
    for (unsigned k = 0; k < 8; ++k)
      if (m >> k & 1) t[m] |= uint64_t{1} << (8 * k);
  return t;
}();

}  // namespace qv
