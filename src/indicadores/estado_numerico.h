#pragma once
// The per-bar states of the price-pane kernels (a direction, a line state,
// a signal, a needle) kept as their small enums by the painters and as
// numbers through the table of studies: the enum's value (+1, -1) as a
// double, and its "none" (the value 0) as NaN, the contract's "no value".
// The kernels write either form from one piece of code.
#include "indicadores/valores_estudo.h"

#include <type_traits>

namespace qv {

template <typename T, typename E>
constexpr T EstadoComo(E e) {
  if constexpr (std::is_same_v<T, double>)
    return e == E{} ? kSemValor : static_cast<double>(static_cast<int>(e));
  else
    return e;
}

// A bar number (0: none) in either form.
template <typename T>
constexpr T BarraComo(int b) {
  if constexpr (std::is_same_v<T, double>)
    return b == 0 ? kSemValor : static_cast<double>(b);
  else
    return b;
}

}  // namespace qv
