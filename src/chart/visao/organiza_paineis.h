#pragma once
// OrganizaPaineis as a pure function: from the chart window's size and the
// choices that shape it (pane layout of cboGraf2, reduced panes, ticker
// tape, news bar, order book) to the rectangle of every pane and strip, in
// twips. The window applies the result to its controls.
//
// Layouts (cboGraf2 list index): 0 "Invisível" no auxiliary pane; 1, 2, 3
// "Pequeno", "Médio", "Grande": pane 0 under the price pane, h =
// (window height + 1200) / 8, 6 or 4; 5, 6 "2/3 Graf Horizontal": two or
// three panes stacked under the price pane, each h = (height + 1200) / 6;
// 8, 9 "2/3 Graf Vertical": two or three panes side by side in one row under
// the price pane, the row h = (height + 1200) / 4. The separators (4, 7),
// "Livro de Ofertas" (10) and anything else lay no pane out (h = 0).
//
// From top to bottom: the ticker tape (when shown) right under the header,
// then the chart area (price pane over the auxiliary panes; the order book,
// when shown, on its right), then the news bar (when shown) at the bottom.
#include <array>
#include <string>

namespace qv {

// Top of a parked (hidden) auxiliary pane: a negative top means hidden.
inline constexpr int kTopoEstacionado = -120;
inline constexpr int kAlturaReduzido = 510;   // a reduced pane: two strip rows
inline constexpr int kAlturaFita = 375;       // Ti
inline constexpr int kAlturaNoticias = 750;   // News
inline constexpr int kMargemFita = 60;        // between the tape and its close image

struct Retangulo {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  bool operator==(const Retangulo&) const = default;
};

struct EntradaPaineis {
  int largura = 0;            // window width (twips)
  int altura = 0;             // window height (twips): the measure of h
  int alturaInterna = 0;      // client height; 0: the same as altura
  int topo = 0;               // top of the area under the header and the tool bar
  int layout = 0;             // cboGraf2 list index
  std::array<bool, 3> reduzido{};  // fm(k).Tag = "1": auxiliary pane k reduced
  int larguraBotao = 255;     // fm(0) width: one strip button
  bool fita = false;          // ticker tape shown (mnuArquivo(22))
  int larguraFechar = 255;    // the tape's close image
  bool noticias = false;      // news bar shown (mnuArquivo(24))
  bool livro = false;         // order book shown (VerLivro)
  int larguraLivro = 4800;    // fraBook: room for the book's columns at a readable size
  bool graficoVisivel = true; // P.Visible
};

struct PaineisOrganizados {
  Retangulo P;
  std::array<Retangulo, 3> P2;
  std::array<Retangulo, 3> picFech;    // button strips (positions; shown by the mouse)
  std::array<Retangulo, 3> picReload;  // reload buttons (positions; shown by the mouse)
  Retangulo Ti, Fechar, News, fraBook;
  int h = 0;

  // The book toggle picVerBook and its timer.
  bool timerBook = false;
  std::string tagVerBook;          // "F" while the book is shown
  std::string dicaVerBook;         // "Fechar BOOK" / "Mostrar BOOK"
  bool limpaLivro = false;         // book hidden under a visible chart: untick mnuIBOV, clear picBOOK
};

// True for the side-by-side layouts (8, 9), where a reduced pane keeps its size.
bool LayoutLadoALado(int layout);
// Number of auxiliary panes a layout shows.
int PaineisDoLayout(int layout);

PaineisOrganizados OrganizaPaineis(const EntradaPaineis& entrada);

}  // namespace qv
