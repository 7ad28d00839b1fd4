#include "customstudy/textos_formula.h"

#include <cmath>

#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

std::string TextoValor(double x) { return TextoNumero(x); }

std::optional<double> LeValor(std::string_view texto) { return LeNumero(texto); }

double Arredonda6(double x) {
  if (!std::isfinite(x)) return x;
  const double escalado = x * 1e6;
  // Beyond 2^52 a double has no fraction left to round.
  if (std::fabs(escalado) >= 4503599627370496.0) return x;
  const double r = std::nearbyint(escalado) / 1e6;
  return r == 0 ? 0 : r;
}

double ArredondaMeioPar(double x) { return std::nearbyint(x); }

std::string LeDefLinha(std::string_view definicao, int parte) {
  static constexpr std::string_view kMarcas[] = {":Linha:", ":Tipo:",   ":Func:",
                                                 ":Cor:",   ":Estilo:", ":Espessura:"};
  if (parte < 1 || parte > 6) return {};
  const std::string_view marca = kMarcas[parte - 1];
  std::string resto;
  const size_t p = definicao.find(marca);
  if (p == std::string_view::npos) {
    resto = std::string(definicao);
  } else {
    resto = Substitui(definicao.substr(p + marca.size()), marca, "");
  }
  const size_t fim = resto.find(':');
  if (fim != std::string::npos) resto.resize(fim);
  return resto;
}

}  // namespace qv
