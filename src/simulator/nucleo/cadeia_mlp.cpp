/*
 * Finds the highs and lows of a trade's bars in the trade-list text. The constructor scans the
 * text once and maps entry stamps to offsets; both Barras overloads then go through Le, which
 * walks the records from that offset. The text and the keys are held as views, so the caller's
 * text must outlive the object.
 */
#include "simulator/nucleo/cadeia_mlp.h"

#include <cmath>

#include "platform/numeros.h"

namespace qv {

CadeiasMLP::CadeiasMLP(std::string_view texto) : texto_(texto) {
  for (size_t p = texto.find("_E("); p != std::string_view::npos; p = texto.find("_E(", p + 3)) {
    const size_t f = texto.find(')', p + 3);
    if (f == std::string_view::npos) break;
    // A repeated stamp keeps its first offset. The + 1 steps over the underscore: a chain starting
    // on it would split into an empty first record, and Le would stop after that one.
    entradas_.emplace(texto.substr(p + 3, f - p - 3), p + 1);
  }
}

void CadeiasMLP::Barras(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras) const {
  Le(carimbo, diario, barras, nullptr);
}

void CadeiasMLP::Barras(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras,
                        std::vector<std::string_view>& carimbos) const {
  Le(carimbo, diario, barras, &carimbos);
}

void CadeiasMLP::Le(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras,
                    std::vector<std::string_view>* carimbos) const {
  auto it = entradas_.end();
  if (diario && carimbo.size() >= 8) it = entradas_.find(std::string_view(carimbo).substr(0, 8));
  if (it == entradas_.end()) it = entradas_.find(carimbo);
  if (it == entradas_.end()) return;
  const size_t fim = texto_.find('#', it->second);
  const std::string_view cadeia = texto_.substr(it->second, fim == std::string_view::npos ? std::string_view::npos : fim - it->second);
  std::string_view barraPrimeira;
  bool primeira = true;
  size_t ini = 0;
  while (ini < cadeia.size()) {
    const size_t corte = cadeia.find('_', ini);
    const std::string_view r = cadeia.substr(ini, corte == std::string_view::npos ? std::string_view::npos : corte - ini);
    const size_t a = r.find('['), b = r.find(']');
    const std::string_view barra =
        a != std::string_view::npos && b != std::string_view::npos && b > a ? r.substr(a + 1, b - a - 1) : std::string_view();
    // The first record counts even without a bracketed number; nothing can then match it, so the
    // trade gets that single bar.
    if (primeira) barraPrimeira = barra;
    // A record of another bar number (or none) ends the trade's chain.
    else if (barra.empty() || barra != barraPrimeira) break;
    primeira = false;
    BarraMLP x;
    x.maxima = x.minima = std::nan("");
    const size_t ma = r.find("Ma");
    const size_t mi = ma == std::string_view::npos ? std::string_view::npos : r.find("Mi", ma);
    // A value that does not read is no price: it never reaches a stop.
    if (mi != std::string_view::npos) {
      x.maxima = LeNumero(r.substr(ma + 2, mi - ma - 2)).value_or(std::nan(""));
      x.minima = LeNumero(r.substr(mi + 2)).value_or(std::nan(""));
    }
    barras.push_back(x);
    // A record without a stamp still adds an empty one, which keeps the stamps in step with the
    // bars.
    if (carimbos) {
      const size_t a0 = r.find('('), f0 = r.find(')');
      carimbos->push_back(a0 != std::string_view::npos && f0 != std::string_view::npos && f0 > a0
                              ? r.substr(a0 + 1, f0 - a0 - 1)
                              : std::string_view());
    }
    if (corte == std::string_view::npos) break;
    ini = corte + 1;
  }
}

}  // namespace qv
