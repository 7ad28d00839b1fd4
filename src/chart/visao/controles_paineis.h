#pragma once
// The pane-layout box (cboGraf2z shows the choice, cboGraf2 holds it), the
// order-book toggle it carries, and the study search of the header.
#include "chart/visao/controles_cabecalho.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The layout items in list-index order ("---" rows separate the groups).
inline constexpr std::string_view kItensGraf2[] = {
    "Invisível", "Pequeno", "Médio", "Grande", "---", "2 Graf Horizontal", "3 Graf Horizontal",
    "---", "2 Graf Vertical", "3 Graf Vertical", "Livro de Ofertas"};

// The list index of a layout text; -1 when it is none.
int IndiceGraf2(std::string_view texto);

// cboGraf2z clicked with the text chosen (e.graf2zDica still holds the
// previous choice). "Livro de Ofertas" toggles the order book and keeps the
// layout; any other choice becomes the layout, after asking whether to close
// the book when a side-by-side layout would hide it. `online`: the session
// has live data (the book exists only then).
void ClicaGraf2z(EstadoJanelaGrafico& e, const std::string& texto, bool online, const ServicosControles& g);

// The layout index a window starts with, from its preferences (-1 as the
// box is): the one the user chose, or the first start's "Médio", whose
// first pane holds the ready-made signal study.
int LayoutInicial(int indiceGuardado);

// One row of the study search list.
struct LinhaBuscaEstudo {
  std::string texto;
  long id = 0;           // the feature id; 0 on a message row
  bool vermelha = false; // a message row (red); result rows are green
};
// The rows for the search text over the study index (the texts of
// BDEstudos(0) and (1) joined: items "name|menu path|id" each closed by "£").
std::vector<LinhaBuscaEstudo> BuscaEstudos(std::string_view busca, std::string_view indice);
// Rows the list shows before it scrolls.
inline constexpr int kLinhasVisiveisBusca = 10;

}  // namespace qv
