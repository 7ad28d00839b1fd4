/*
 * Divides the window by cutting strips off a shrinking area: tape from the top, news bar from the
 * bottom, order book from the right, auxiliary panes from the lower part. The price pane gets what
 * is left. The order matters, because each step uses the topo, base or width left by the one
 * before. Nothing is kept between calls.
 */
#include "chart/visao/organiza_paineis.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kAlturaFaixaDeitada = 255;  // a flat strip: one button row
constexpr int kRecuoReload = 20;          // between a strip and its reload button

Retangulo Estacionado() { return {0, kTopoEstacionado, 0, 0, false}; }

// Divisor of h for a layout, 0 for none.
int DivisorAltura(int layout) {
  switch (layout) {
    case 1: return 8;
    case 2: return 6;
    case 3: return 4;
    case 5:
    case 6: return 6;
    case 8:
    case 9: return 4;
    default: return 0;
  }
}

// The strip and the reload button of a shown pane, at its right edge.
void PoeFaixa(const Retangulo& painel, bool deitada, int botao, Retangulo& fech, Retangulo& reload) {
  // A flat strip sets its buttons in a row with the reload button to its left; an upright one has
  // the reload button below. For a pane 10000 wide at Left 0 and a button of 255, the flat strip
  // starts at 9490 and its reload button at 9215. Both stay invisible here.
  if (deitada) {
    fech = {painel.Left + painel.Width - 2 * botao, painel.Top, 2 * botao, kAlturaFaixaDeitada, false};
    reload = {fech.Left - kRecuoReload - botao, fech.Top, botao, kAlturaFaixaDeitada, false};
  } else {
    fech = {painel.Left + painel.Width - botao, painel.Top, botao, kAlturaReduzido, false};
    reload = {fech.Left, fech.Top + fech.Height + kRecuoReload, botao, kAlturaFaixaDeitada, false};
  }
}

}  // namespace

bool LayoutLadoALado(int layout) { return layout == 8 || layout == 9; }

// Must cover the same layouts as DivisorAltura: a layout with panes but no divisor would get panes
// of height 0.
int PaineisDoLayout(int layout) {
  switch (layout) {
    case 1:
    case 2:
    case 3: return 1;
    case 5:
    case 8: return 2;
    case 6:
    case 9: return 3;
    default: return 0;
  }
}

PaineisOrganizados OrganizaPaineis(const EntradaPaineis& e) {
  PaineisOrganizados r;
  for (int k = 0; k < 3; ++k) {
    r.P2[k] = Estacionado();
    r.picFech[k] = Estacionado();
    r.picReload[k] = Estacionado();
  }

  const int largura = std::max(e.largura, 0);
  const int alturaInterna = std::max(e.alturaInterna > 0 ? e.alturaInterna : e.altura, 0);
  // The inner height is already at least 0, which std::clamp needs for its bounds to be in order.
  int topo = std::clamp(e.topo, 0, alturaInterna);
  int base = alturaInterna;

  // Ticker tape under the header, its close image at its right end.
  if (e.fita) {
    const int larguraFita = std::max(largura - e.larguraFechar - kMargemFita, 0);
    r.Ti = {0, topo, larguraFita, kAlturaFita, true};
    r.Fechar = {larguraFita, topo, e.larguraFechar, kAlturaFita - 30, true};
    topo = std::min(topo + kAlturaFita, alturaInterna);
  }
  // News bar at the bottom.
  if (e.noticias) {
    // In a low window the bar stops at topo and is cut short: inner height 1000 and topo 600 give
    // base 600 and a bar of 400 instead of 750.
    base = std::max(base - kAlturaNoticias, topo);
    r.News = {0, base, largura, base + kAlturaNoticias <= alturaInterna ? kAlturaNoticias : alturaInterna - base,
              true};
  }

  // Order book on the right of the chart area.
  int larguraGrafico = largura;
  const int alturaArea = base - topo;
  if (e.livro) {
    const int lb = std::clamp(e.larguraLivro, 0, largura);
    larguraGrafico = largura - lb;
    r.fraBook = {larguraGrafico, topo, lb, alturaArea, true};
    r.timerBook = true;
    r.tagVerBook = "F";
    r.dicaVerBook = "Fechar BOOK";
  } else {
    r.dicaVerBook = "Mostrar BOOK";
    r.limpaLivro = e.graficoVisivel;
  }

  // Auxiliary panes under the price pane.
  const int paineis = PaineisDoLayout(e.layout);
  const int divisor = DivisorAltura(e.layout);
  // Taken from the full window height, not the inner one: height 7200 with layout 2 gives 8400 / 6
  // = 1400.
  r.h = divisor > 0 ? (e.altura + 1200) / divisor : 0;
  const bool ladoALado = LayoutLadoALado(e.layout);

  std::array<int, 3> alturas{};
  int ocupada = 0;
  if (ladoALado) {
    ocupada = std::min(r.h, alturaArea);
  } else {
    for (int k = 0; k < paineis; ++k) {
      alturas[k] = e.reduzido[k] ? kAlturaReduzido : r.h;
      ocupada += alturas[k];
    }
    // Capped so that the price pane's height cannot go negative.
    ocupada = std::min(ocupada, alturaArea);
  }
  const int alturaP = alturaArea - ocupada;
  r.P = {0, topo, larguraGrafico, alturaP, e.graficoVisivel};

  int y = topo + alturaP;
  for (int k = 0; k < paineis; ++k) {
    Retangulo& p = r.P2[k];
    if (ladoALado) {
      const int w = larguraGrafico / paineis;
      const int x = w * k;
      // The last pane takes the rest of the division: a width of 10000 over three panes gives
      // 3333, 3333 and 3334.
      p = {x, y, k == paineis - 1 ? larguraGrafico - x : w, ocupada, true};
    } else {
      // Panes lower down lose height first: two of 1400 in an area of 2000 get 1400 and 600, and
      // the price pane gets 0.
      const int alt = std::min(alturas[k], topo + alturaArea - y);
      p = {0, y, larguraGrafico, alt, true};
      y += alt;
    }
    PoeFaixa(p, !ladoALado && e.reduzido[k], e.larguraBotao, r.picFech[k], r.picReload[k]);
  }
  return r;
}

}  // namespace qv
