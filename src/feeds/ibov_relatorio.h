#pragma once
// The index movers report (FazIBOV without its window): the page
// "/site/ibov.asp" turned into a heading and two lists of rows (the page's
// descending table, the risers, and its ascending one, the fallers), and
// those painted on the order-book picture. Plain text replacements over the
// page; a page without the table marker gives no report at all.
//
// In a list "|" separates rows and a no-break space (U+00A0) the cells of a
// row; a cell starting with "@", "#" or "$" was black or blue, red or green
// on the page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace qv {

struct RelatorioIBOV {
  std::string cabecalho;  // "Gerado  em  ..." with every blank doubled
  std::string lista1;     // risers
  std::string lista2;     // fallers
};

// The page read; no value when it lacks "<table border=1>" (an error page,
// a cut reply): the picture then stays as it was.
std::optional<RelatorioIBOV> LeRelatorioIBOV(std::string_view pagina);

// One line of the painted report.
struct LinhaIBOV {
  enum class Tipo { TituloSecao, Linha };
  Tipo tipo = Tipo::Linha;
  bool linhaAntes = false;          // a section title after the first: an empty line first
  std::string texto;                // section title text
  Cor cor = 0;                      // section title colour / the row's text colour
  Cor preenchimento = 0;            // the row's box
  std::vector<std::string> celulas; // up to four cells, each closed by a no-break space
  std::string resto;                // what is left of the row: the last column
  bool operator==(const LinhaIBOV&) const = default;
};
// The lines in painting order: the risers first when the index row of list
// 1 shows a "+" change, else the fallers first; at most ten member rows per
// list (column titles and the index row do not count).
std::vector<LinhaIBOV> LinhasRelatorioIBOV(const RelatorioIBOV& r);

// The font size for a picture of that width in twips (5, 7, 8 ... 12).
int TamanhoFonteIBOV(double larguraTwips);

// Paints the report on the book picture: black, scale (0, 0)-(12, 12), the
// heading centred in cyan, then the lines.
void PintaRelatorioIBOV(Canvas& c, const RelatorioIBOV& r);

}  // namespace qv
