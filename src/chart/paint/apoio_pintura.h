#pragma once
// Helpers shared by the files of the paint road only.
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qv::pintura {

// A step that fails is skipped and the paint goes on: nothing a hook or a
// step throws leaves the paint.
template <typename F>
void Protegido(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (...) {
  }
}

// Natural logarithm of v x tag; no value when that is not positive.
inline std::optional<double> LogPreco(double v, double tag) {
  const double x = v * tag;
  if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
  return std::log(x);
}

}  // namespace qv::pintura

namespace qv::pintura {

// e^x / tag rounded to two decimals (the price of a log-scale position);
// no value when it is not finite.
inline std::optional<double> ExpPreco(double x, double tag) {
  if (tag == 0) return std::nullopt;
  const double v = std::exp(x) / tag;
  if (!std::isfinite(v)) return std::nullopt;
  return std::nearbyint(v * 100) / 100;
}

// A scale label's price on the futures tick: IND/WIN (six-character codes)
// to multiples of 5, DOL/WDO to multiples of 0,5; other codes unchanged.
inline double ArredondaTickPreco(double preco, std::string_view simbolo) {
  if (simbolo.size() != 6) return preco;
  std::string p(simbolo.substr(0, 3));
  for (char& ch : p) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  if (p == "IND" || p == "WIN") return std::nearbyint(preco / 5) * 5;
  if (p == "DOL" || p == "WDO") return std::nearbyint(preco / 0.5) * 0.5;
  return preco;
}

}  // namespace qv::pintura
