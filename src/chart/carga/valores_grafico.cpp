/*
 * Turns a chart's period and ticker text into the forms that other code shows or looks up.
 */
#include "chart/carga/valores_grafico.h"

namespace qv {

std::string_view TextoPeriodo(Periodo periodo) {
  switch (periodo) {
    case Periodo::Diario: return "Diário";
    case Periodo::Semanal: return "Semanal";
    case Periodo::Mensal: return "Mensal";
    case Periodo::Intraday: return "Intraday";
  }
  // Reached only by a value outside the four items; the text is then empty.
  return {};
}

bool GraficoEmDolar(std::string_view ticker) { return !ticker.empty() && ticker.back() == '$'; }

std::string SimboloSemDolar(std::string_view ticker) {
  std::string s;
  s.reserve(ticker.size());
  for (char c : ticker)
    if (c != '$') s.push_back(c);
  return s;
}

}  // namespace qv
