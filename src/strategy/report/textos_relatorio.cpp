/*
 * Obtains the page's text by running the real drawing on a surface that records each piece of text
 * with its position, then sorting the pieces into rows. The wording thus follows the drawn page
 * without a second copy of it.
 */
#include "strategy/report/textos_relatorio.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/canvas_estado.h"
#include "strategy/report/desenho_relatorio.h"

namespace qv {

namespace {

// A surface that keeps the lines of text drawn on it and where.
class CanvasTextosRelatorio : public CanvasEstado {
 public:
  using CanvasEstado::CanvasEstado;
  struct Texto {
    double y, x;
    std::string linha;
  };
  std::vector<Texto> textos;

 protected:
  void DesenhaTexto(double x, double y, std::string_view linha) override {
    if (!linha.empty()) textos.push_back({y, x, std::string(linha)});
  }
};

std::string Aparado(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::vector<std::string> TextosDaPagina(ValoresRelatorio v, GraficoRelatorio g, double larguraTwips) {
  const int largura = static_cast<int>(std::lround(larguraTwips / 15));
  CanvasTextosRelatorio c(std::max(1, largura), std::max(1, largura));
  GradesRelatorio grades;
  // The drawing needs grids to fill; these are dropped on return.
  DesenhaRelatorio(c, v, g, grades, larguraTwips);
  // The scale runs upwards: the top row has the greatest y.
  std::stable_sort(c.textos.begin(), c.textos.end(), [](const auto& a, const auto& b) {
    // The crossed y values sort downwards while x sorts upwards; pieces at the same spot keep
    // their drawing order.
    return std::tie(b.y, a.x) < std::tie(a.y, b.x);
  });
  std::vector<std::string> linhas;
  double yLinha = NAN;
  for (const auto& t : c.textos) {
    const std::string texto = Aparado(t.linha);
    if (texto.empty()) continue;
    // The empty test comes first, so the NAN start value is not compared. Heights within 1e-6 of
    // the row's first piece share that row.
    if (linhas.empty() || std::fabs(t.y - yLinha) > 1e-6) {
      linhas.push_back(texto);
      yLinha = t.y;
    } else {
      linhas.back() += " " + texto;
    }
  }
  return linhas;
}

}  // namespace qv
