#pragma once
// Helpers shared by the trend-study steps of the paint.
#include "chart/pintura/contexto_pintura.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace qv::estudos {

// A number rounded to a whole one, halves to even; no value when it does not
// fit an int.
inline std::optional<int> InteiroPar(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<int>(r);
}

// A setting of application Quorvex read as a number in the regional form;
// no value when absent or not a number, so the caller keeps the one in force.
inline std::optional<double> LeNumeroQuorvex(const ContextoPintura& c, std::string_view secao, std::string_view chave) {
  return LeNumero(c.j.config.Le(kAplicacao, secao, chave));
}

// The same rounded to a whole number, halves to even.
inline std::optional<int> LeInteiroQuorvex(const ContextoPintura& c, std::string_view secao, std::string_view chave) {
  if (auto v = LeNumeroQuorvex(c, secao, chave)) return InteiroPar(*v);
  return std::nullopt;
}

}  // namespace qv::estudos
