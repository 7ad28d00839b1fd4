/*
 * Turns stored quote texts into numbers; counts use the same reader as prices once the no-trade
 * marker is ruled out.
 */
#include "chart/campos_cotacao.h"

#include <cmath>

#include "platform/numeros.h"

namespace qv {

std::optional<double> NumeroGuardado(std::string_view texto) {
  if (const auto inteiro = LeInteiro(texto)) return static_cast<double>(*inteiro);
  const auto v = LeNumero(texto);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

bool LeContagem(std::string_view texto, double& valor, bool& marcado) {
  marcado = texto.empty() || texto == "V";
  if (marcado) {
    valor = 0;
    return true;
  }
  const auto v = NumeroGuardado(texto);
  // On failure `valor` keeps the caller's value.
  if (v) valor = *v;
  return v.has_value();
}

}  // namespace qv
