#pragma once
// The mouse tools and the drawn objects of a chart window, as the window
// calls them on the user's input and on its loads: the drawing folder
// implements this and registers it; the window takes it from its registry
// when it is built and hands it its objects then (LigaPonteiro), so no
// caller needs to ask the window for them. The objects' painting is not
// here: it is a paint step of the drawing folder's window part.
#include <string>

namespace qv {

class ComandosGrafico;
struct ListasObjetos;

class FerramentasDoGrafico {
 public:
  static constexpr const char* kNomeServico = "desenhos";
  virtual ~FerramentasDoGrafico() = default;
  virtual void ApagaObjetos(int janela) = 0;  // mnuApagaTudo_Click(True, 0) of that window
  // mnuApagaTudo_Click with Carrega and sKeyDown True: a symbol typed in the
  // ticker box was opened.
  virtual void ApagaObjetosTicker(int janela) = 0;
  virtual void EscondeCursor(int janela) = 0;  // crosshair lines and readout boxes hidden
  virtual void LeituraBarra(int janela) = 0;   // readout of bar Cf and its variation in the header
  // The header box shows the line a paint has just written (txtDados); the
  // crosshair's readout overwrites it at the next move.
  virtual void MostraCabecalho(int janela, const std::string& linha) = 0;
  // Esc on the price pane: the text, trend-line, horizontal-line and
  // Fibonacci tools unticked, their header images and rubber-band lines
  // hidden, Reta off, MarcarRetas.
  virtual void DesarmaFerramentas(int janela) = 0;
  // Pointer events of the window's price pane, x and y in the pane's units;
  // botao 1 left, 2 right, 4 middle.
  virtual void P_MouseDown(ComandosGrafico& j, int botao, double x, double y) = 0;
  virtual void P_MouseMove(ComandosGrafico& j, double x, double y) = 0;
  virtual void P_MouseUp(ComandosGrafico& j, int botao, double x, double y) = 0;
  // A chart window was made: its panes follow the pointer from the first
  // move over any of them. `objetos`: the window's drawn objects, which
  // its loads and layouts fill and the tools edit, for as long as the
  // window lives.
  virtual void LigaPonteiro(ComandosGrafico& j, ListasObjetos& objetos) = 0;
  // The tool marks changed (menu, pop-up, Esc, the pointer, the object
  // editor): the window's tool buttons and icons follow them, the guides of
  // a disarmed tool hide.
  virtual void MarcarRetas(int janela) = 0;
};

}  // namespace qv
