#pragma once
// The pointer events of a chart window's price pane: press, move and
// release, with x and y in the pane's units. A press runs the first of:
// the mouse zoom, the order pop-up (right button), a pending parallel, the
// armed drawing tool (text, trend line, horizontal line, Fibonacci), or a
// distance measurement. A move carries the dragged handle and its preview,
// the measuring line, the crosshair with its readout and the tools' guides,
// all overlay items: a move never repaints the chart. A release drops a
// grabbed handle, or grabs the handle under it.
//
// Every object made or moved is written to the store at once, object by
// object, before the chart is repainted.
#include "chart/pintura/vista_paineis.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/leitura_cursor.h"
#include "drawing/pontos_preco.h"
#include "drawing/registro_objeto.h"
#include "drawing/sobreposicao.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qv {

// What the order pop-up offers: its two captions, and the price and
// quantity as data (never read back from a caption).
struct MenuOrdem {
  std::string compra, venda;  // "Comprar - Preço: 23,45 (Lote: 100)"
  double preco = 0;
  std::string precoTexto;     // the price as the captions show it ("23,45")
  double lote = 0;
  std::string simbolo;
  bool boletaVisivel = true;  // "Abrir Boleta Click"
};

// What the text window returns; an empty text is a cancelled window.
struct TextoInserido {
  std::string texto;  // lines separated by CR LF
  long cor = 0x808000;
  bool negrito = false, italico = false, sublinhado = false;
};

// What the pointer asks of its chart window.
class JanelaDoPonteiro {
 public:
  virtual ~JanelaDoPonteiro() = default;
  // What the pointer reads of the panes (ComandosGrafico::VistaPaineis).
  virtual VistaDosPaineis Vista() = 0;
  // The window's drawn objects, which the tools edit.
  virtual ListasObjetos& Objetos() = 0;
  // A press on the price pane at bar `barra` before the tools see it; true
  // when the armed mouse zoom took it (ComandosGrafico::PressaoNoPreco).
  virtual bool PressaoNoPreco(int barra) = 0;
  virtual void MaxMin() = 0;  // rescale and repaint the chart
  virtual void FocoP() = 0;
  // Both open after the event returns: the text window (which then calls
  // InsereTexto) and the order pop-up.
  virtual void PedeTexto(double x, double y) = 0;
  virtual void MostraMenuOrdem(const MenuOrdem& m) = 0;
  // The symbol's standard order quantity for this window (0: none).
  virtual double LoteAtivo(const std::string& simbolo) = 0;
  // The text window for a press on auxiliary pane k (which then calls
  // InsereTextoPainel), and a warning box; both after the event returns.
  virtual void PedeTextoPainel(int k, double x, double y) = 0;
  virtual void Adverte(const std::string& texto) = 0;
  // The tool marks changed: the window's tool buttons and icons follow
  // them and the guides of a disarmed tool hide.
  virtual void MarcarRetas() = 0;
};

// The warning a horizontal line on an auxiliary pane gets.
inline constexpr const char* kAvisoHorizontalPainel =
    "As retas horizontais devem ser traçadas apenas no\r\ngráfico de preço.\r\n\r\n"
    "Nos indicadores trace apenas linhas de tendência.";

class PonteiroPreco {
 public:
  PonteiroPreco(JanelaDoPonteiro& janela, FerramentaAtiva& ferramentas);

  // botao: 1 left, 2 right, 4 middle.
  void MouseDown(int botao, double x, double y);
  void MouseMove(double x, double y);
  void MouseUp(int botao, double x, double y);
  // A move over auxiliary pane k (its units), whose study shows `minimo`
  // at y 0 and `maximo` at y 100: with "Cursor" on, the crosshair through
  // every pane, the study's value, the bar readout and the variation.
  void MovePainel(int k, double x, double y, double maximo, double minimo);
  // A press on auxiliary pane k (its units): the armed tool places a text,
  // the points of a trend line or of a Fibonacci retracement on the pane;
  // a horizontal line is refused with a warning. The right button belongs
  // to the pane's Draw menu.
  void MouseDownPainel(int k, int botao, double x, double y);
  // The text window closed (an empty text: nothing is written).
  void InsereTexto(double x, double y, const TextoInserido& t);
  void InsereTextoPainel(int k, double x, double y, const TextoInserido& t);
  // Esc on the price pane.
  void Esc();
  void EscondeGuias() { s_.EscondeGuias(); }
  // After a paint: the grab ends when its handle is no longer laid out, and
  // the paint's own variation display (the last bar's) shows again.
  void DepoisDaPintura();
  // The crosshair switched off: its lines and boxes go, and the variation
  // display goes back to the last bar's.
  void EscondeCursor() {
    s_.EscondeCursor();
    s_.txtVariacao.visivel = false;
  }

  // How near a handle a press or release must be, in pane units.
  void DefineTolerancia(double dx, double dy) {
    tolX_ = dx;
    tolY_ = dy;
  }
  // The handle (index into alcas) at the point; -1 for none.
  int AlcaEm(double x, double y) const;

  const SobreposicaoPreco& Sobreposicao() const { return s_; }
  std::string txtDados;  // the bar readout
  // The preview of a dragged handle: where it is drawn now.
  bool arrastando = false;
  double alcaX = 0, alcaY = 0;

 private:
  PainelPreco Painel();
  // The armed trend line or Fibonacci has its first point on the price pane.
  bool SegundoPontoPendente() const;
  VistaDosPaineis V() const { return janela_.Vista(); }
  // Changes the window's lists and writes the change to the store.
  void AlteraObjetos(const std::function<void(ListasObjetos&)>& altera);
  void SegundaReta(double x, double y, bool paralela);
  void Horizontal(double x, double y);
  void SegundoFibo(double x, double y);
  void MenuOrdemEm(double y);
  void Cursor(double x, double y);
  void Variacao(int barra);
  void Medida(double x, double y);
  void Arrasta(double x, double y);
  bool Solta(double x, double y);
  RegistroObjeto Novo(TipoObjeto tipo);
  PontoObjeto Ponto(double x, double y, bool magnetico);
  // An object of auxiliary pane k, and a point of it (x, y in its units).
  RegistroObjeto NovoPainel(int k, TipoObjeto tipo);
  // Ends the text tool; the typed text as a record can hold it (empty: nothing
  // to place).
  std::string FimDoTexto(const TextoInserido& t);
  // Stores text record `r` (its place already set) with the typed style.
  void GuardaTexto(RegistroObjeto r, const TextoInserido& t, const std::string& texto);
  PontoObjeto PontoPainel(int k, double x, double y);
  bool PainelPercentual(int k) const;
  void SegundaRetaPainel(int k, double x, double y);
  void SegundoFiboPainel(int k, double x, double y);
  void BandasPainel(int k, double x, double y);

  // The texts of the bar under the crosshair, made again only when that bar,
  // or what they show of it, changed: most moves stay on the bar of the move
  // before, and a live tick changes the last bar's values in place.
  struct TextosDaBarra {
    std::string simbolo, rotuloPeriodo;
    int barra = 0;
    DataBarra data;
    std::array<double, 8> valores{};  // compared by their bits
    std::optional<std::string> cabecalho;
    std::string caixaData;
    bool feitos = false;
  };
  const TextosDaBarra& TextosDe(const VistaDosPaineis& j, int barra);

  JanelaDoPonteiro& janela_;
  FerramentaAtiva& f_;
  SobreposicaoPreco s_;
  TextosDaBarra textosBarra_;
  double tolX_ = 0.6, tolY_ = 1.2;
  int alcaPressionada_ = -1;
  // The pane the first point of a pending trend line or Fibonacci lies on
  // (-1: the price pane): a press on another pane starts the drawing afresh.
  int painelReta_ = -1;
};

// The readout of the last visible bar (the cursor switched off, a load).
std::string LeituraUltimaBarra(const VistaDosPaineis& j);

}  // namespace qv
