/*
 * Draws the portfolio marks of one bar, taking the flags from the series and the low and high from
 * the context. After each mark the pen goes back to width 1 and the context's black, since the
 * canvas is shared with other drawing.
 */
#include "portfolio/marcas_carteira_pintura.h"

#include "chart/pintura/contexto_pintura.h"

namespace qv {

namespace {

constexpr Cor kCorMarcaCompra = 0x00C000;
constexpr Cor kCorMarcaVenda = 0x0000FF;

}  // namespace

void DesenhaMarcasCarteira(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar) {
  if (i < 1 || i > c.n()) return;
  const bool compra = c.serie.MarcaCompra(i);
  const bool venda = c.serie.MarcaVenda(i);
  if (!compra && !venda) return;
  // Reached only for a bar that has a mark, and once even when it has both.
  if (antesDeDesenhar) antesDeDesenhar();
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  // With a scaled range of 390, h is 20: the box runs from 10 to 20 units off the bar, its middle
  // line at 15.
  const double h = (10 + (v.Maximo - v.Minimo) * v.Fator) * 0.05;
  const double s = i - v.Co - c.d;
  const double xl = s * c.W - c.W / 2;
  const double xc = s * c.W + c.W / 2;
  const double xr = s * c.W + 1.5 * c.W;
  // Box two slots wide split in four cells; sinal -1 below the low, +1
  // above the high.
  const auto marca = [&](double b, double sinal, Cor cor) {
    P.DefineLarguraTraco(2);
    P.DefineCorCaneta(cor);
    const double longe = b + sinal * h, perto = b + sinal * h / 2, meio = b + sinal * 0.75 * h;
    P.Linha(xc, longe, xc, perto);
    P.Linha(xl, longe, xl, perto);
    P.Linha(xr, longe, xr, perto);
    P.Linha(xl, perto, xr, perto);
    P.Linha(xl, meio, xr, meio);
    P.Linha(xl, longe, xr, longe);
    P.DefineLarguraTraco(1);
    P.DefineCorCaneta(c.zqBlack());
  };
  if (compra && static_cast<size_t>(i) < c.xMI.size()) marca(c.Y(c.xMI[i]), -1, kCorMarcaCompra);
  if (venda && static_cast<size_t>(i) < c.xMa.size()) marca(c.Y(c.xMa[i]), +1, kCorMarcaVenda);
}

}  // namespace qv
