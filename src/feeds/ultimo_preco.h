#pragma once
// The last-price marker (DesenhaUltimoPreco): the live bar of a chart window
// and its last price, drawn over the price pane through its canvas when the
// bar painter reaches the last visible bar while it is the newest one: the
// live bar's body and shadow (the close tick of a bar chart, the last segment
// of a line chart), the line across the pane at the last price, and the box
// on the price axis with the last price.
//
// The pane's scale (set by the grid painter): x from -1 to xMax + 100, the
// prices in the band 10 to 110, the price axis from x = 100 on.
#include <cstdint>
#include <string>

namespace qv {

struct ContextoPintura;

struct EntradaMarcador {
  double dias = 200;           // bars shown (Dias)
  double maximo = 0, minimo = 0;
  std::string zoom;            // the zoom box's text
  int n = 0, co = 0, cf = 0;
  // Levels of the last bar's open, high, low and close and the close
  // before it (after the log conversion when the log scale is on), and the
  // low as a price (0: no low known yet).
  double abert = 0, max = 0, min = 0, fech = 0, fechAnterior = 0, minPreco = 0;
  double fechPreco = 0;        // the close as a price, for the box's text
  int tipo = 1;                // 0 bars, 1 candles, 2 line
  uint32_t corAlta = 0x00FF00, corBaixa = 0x0000FF;  // the palette colours chosen
  bool corSombra = false;      // mnuCorSombra
  bool linhaUlt = false;       // mnuLinhaUlt, or the click ticket with the book shown
  uint32_t zqBlack = 0, fundoP = 0xFFFFFF;
  bool caixaAmarela = false;   // the readouts just painted the box yellow
};

struct Marcador {
  double fator = 100;
  double s = 0, w = 0, x = 0;  // bar spacing, body width, body's left edge
  double yLow = 0, yOpen = 0, yPrev = 0, yClose = 0, yHigh = 0;
  // picBar: the live bar's body.
  bool corpoVisivel = false;
  double corpoTopo = 0, corpoAltura = 0;
  uint32_t corpoCor = 0, corpoBorda = 0;
  // lineBar: the shadow, the close tick or the line's last segment.
  bool linhaVisivel = false;
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
  int linhaLargura = 1;
  uint32_t linhaCor = 0;
  // Line4(4): the last-price line.
  bool ultimoVisivel = false;
  double ux2 = 0;
  // txtUlt: the last-price box.
  std::string texto;
  uint32_t caixaFundo = 0xFFFFFF, caixaTexto = 0;
};

Marcador CalculaMarcador(const EntradaMarcador& e);

// The marker of the paint's last bar, drawn on the paint's canvas.
void DesenhaUltimoPreco(ContextoPintura& c);

}  // namespace qv
