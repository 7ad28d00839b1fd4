/*
 * Turns one field of a bar near the end of the series into text, and rounds prices to a tick.
 */
#include "chart/escala/leitura_barra.h"

#include "chart/escala/escala_preco.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

std::string VXCot(const SerieBarras& serie, std::string_view cot, bool anterior) {
  const int k = anterior ? serie.n() - 1 : serie.n();
  // Bars count from 1, so a series of one bar has no previous bar.
  if (k < 1) return {};
  if (cot == "Ab") return TextoNumero(serie.Abert(k));
  if (cot == "Fe") return TextoNumero(serie.Fech(k));
  if (cot == "Ma") return TextoNumero(serie.Max(k));
  if (cot == "Mi") return TextoNumero(serie.Min(k));
  const std::string data = serie.Data(k);
  if (cot == "Data") return data;
  // "02/05/24 17:30" leaves "17:30", from which come "17" and "1730".
  const std::string ultimos = data.size() >= 5 ? data.substr(data.size() - 5) : data;
  if (cot == "Hora") return ultimos.substr(0, 2);
  if (cot == "HoraMin") {
    std::string s;
    for (char c : ultimos)
      if (c != ':') s.push_back(c);
    return s;
  }
  return {};
}

double ArredondaTickGraf(double preco, std::string_view simbolo, std::string_view titulo) {
  if (!std::isfinite(preco)) return 0;
  const bool bmf = titulo.find("(BMF)") != std::string_view::npos;
  if (bmf) {
    if (const auto r = ArredondaTickFuturo(preco, simbolo)) return *r;
  }
  // Also reached by a "(BMF)" symbol for which ArredondaTickFuturo has no value; 10.126 becomes
  // 10.13.
  return std::round(preco * 100) / 100;
}

}  // namespace qv
