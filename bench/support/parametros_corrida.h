#pragma once
// The four parameters of one point of an optimisation grid, the fourth unused.
#include <array>
#include <cstdint>

namespace qv::bench {

inline std::array<int16_t, 4> Quatro(int a, int b, int c) {
  return {static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c), 0};
}

}  // namespace qv::bench
