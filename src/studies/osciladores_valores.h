#pragma once
// Small helpers of the oscillator painters: the value of a bar of a series
// (NaN outside it) and the texts of values in the legends.
#include "indicadores/valores_estudo.h"
#include "platform/numeros.h"

#include <span>
#include <string>

namespace qv {

inline double ValorNaBarra(std::span<const double> serie, int barra) {
  return barra >= 1 && static_cast<size_t>(barra) < serie.size() ? serie[static_cast<size_t>(barra)] : kSemValor;
}

// A value with `casas` decimals in the regional form, grouped; a bar with no
// value shows nothing.
inline std::string TextoOsc(double v, int casas) { return TemValor(v) ? FormataNumero(v, casas, true) : std::string(); }

// The same for the spreadsheet link: not grouped; casas < 0 writes the
// number in full (up to 15 significant digits).
inline std::string TextoPlanilha(double v, int casas) {
  if (!TemValor(v)) return std::string();
  return casas < 0 ? TextoNumero(v) : FormataNumero(v, casas, false);
}

}  // namespace qv
