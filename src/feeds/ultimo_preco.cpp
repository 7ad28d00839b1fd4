/*
 * Works in two stages: CalculaMarcador turns levels and settings into coordinates, colours and
 * visibility flags without touching the canvas, and DesenhaUltimoPreco fills its input from the
 * paint context and draws the result. The drawing order is body, line, last-price line, box, so
 * later parts cover earlier ones. The scale factor and the visibility flags are also written back
 * to the view and the window's controls.
 */
#include "feeds/ultimo_preco.h"

#include "chart/pintura/contexto_pintura.h"
#include "common/paleta_cores.h"
#include "platform/canvas.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

Marcador CalculaMarcador(const EntradaMarcador& e) {
  Marcador m;
  // With 200 bars the spacing is 0.5 and the body width 0.3; a count of zero or less is taken as 1
  // to avoid a division by zero.
  m.s = 100 / (e.dias > 0 ? e.dias : 1);
  m.w = m.s * 60 / 100;
  // Maps minimo to 10 and maximo to 110. A flat range takes the factor 100 instead of dividing by
  // zero.
  m.fator = e.maximo - e.minimo > 0 ? 100 / (e.maximo - e.minimo) : 100;
  const auto zoom = LeInteiro(e.zoom);
  // The bar sits one slot further right when the zoom equals the bar count. With co 101, cf 300, n
  // 300, zoom "200" and 200 bars shown, k is 198 and x is 99.0996.
  const int k = zoom && *zoom == e.n ? e.cf - e.co : e.cf - e.co - 1;
  m.x = k * m.s + 0.332 * m.w;
  auto y = [&](double v) { return 10 + m.fator * (v - e.minimo); };
  m.yLow = y(e.min);
  m.yOpen = y(e.abert);
  m.yPrev = y(e.fechAnterior);
  m.yClose = y(e.fech);
  m.yHigh = y(e.max);
  // An open equal to the close is not a fall, so such a bar takes corAlta.
  const bool cai = m.yOpen > m.yClose;
  m.linhaCor = e.zqBlack == 0 ? 0 : 0xFFFFFF;
  m.linhaLargura = 1;
  if (e.caixaAmarela) {
    m.caixaFundo = 0x00FFFF;  // yellow in 0x00BBGGRR
    m.caixaTexto = 0;
  }
  const uint32_t corCorpo = cai ? e.corBaixa : e.corAlta;
  // The line follows the body's colour, except where that would be white against a black zqBlack
  // or black against a white one; it then takes zqBlack's colour.
  if (e.corSombra) {
    if (corCorpo == 0xFFFFFF && e.zqBlack == 0)
      m.linhaCor = 0;
    else if (corCorpo == 0 && e.zqBlack == 0xFFFFFF)
      m.linhaCor = 0xFFFFFF;
    else
      m.linhaCor = corCorpo;
  }
  switch (e.tipo) {
    case 0:
      m.lx1 = m.x + m.w / 2;
      m.lx2 = m.x + m.w;
      m.ly1 = m.ly2 = m.yClose;
      // The close tick is shown: a bar chart's live bar would show nothing
      // of its own without it.
      m.linhaVisivel = true;
      break;
    case 1: {
      m.corpoVisivel = true;
      // The top is the higher of open and close, so the height is never negative and is 0 when
      // they are equal.
      m.corpoTopo = cai ? m.yOpen : m.yClose;
      m.corpoAltura = cai ? m.yOpen - m.yClose : m.yClose - m.yOpen;
      m.corpoCor = corCorpo;
      m.lx1 = m.lx2 = m.x + m.w / 2;
      m.ly1 = m.yHigh;
      // While no low is known the shadow stops at the body's lower edge, because yLow would come
      // from a level that means nothing yet.
      m.ly2 = e.minPreco == 0 ? (cai ? m.yClose : m.yOpen) : m.yLow;
      if (e.corSombra) {
        // A body in the panel's background colour would vanish, so its outline and shadow switch
        // to zqBlack.
        if (corCorpo == e.fundoP) {
          m.corpoBorda = e.zqBlack;
          m.linhaCor = e.zqBlack;
        } else {
          m.corpoBorda = corCorpo;
        }
      } else {
        m.corpoBorda = e.zqBlack;
      }
      m.linhaVisivel = true;
      break;
    }
    default:
      // The segment runs from the previous close to the current one and overshoots the body by 0.4
      // of its width on both sides.
      m.linhaLargura = 2;
      m.lx1 = m.x - 0.4 * m.w;
      m.ly1 = m.yPrev;
      m.lx2 = m.x + m.w + 0.4 * m.w;
      m.ly2 = m.yClose;
      m.linhaVisivel = true;
      break;
  }
  if (e.linhaUlt && e.cf >= e.n) {
    const double z = LeNumero(e.zoom).value_or(0);
    // Guards the division below. A zoom of 200 ends the line at 99.6, just short of the price axis
    // at 100.
    if (z != 0) {
      m.ultimoVisivel = true;
      m.ux2 = (z - 0.8) / z * 100;
    }
  }
  m.texto = FormataNumero(e.fechPreco, 2, true);
  return m;
}

void DesenhaUltimoPreco(ContextoPintura& c) {
  const int n = c.n();
  // Without bars nothing is drawn and the visibility flags keep their earlier values.
  if (n < 1) return;
  EntradaMarcador e;
  VisaoGrafico& v = c.visao;
  e.dias = v.Dias;
  e.maximo = v.Maximo;
  e.minimo = v.Minimo;
  e.zoom = c.j.grafico.zoom;
  e.n = n;
  e.co = v.Co;
  e.cf = v.Cf;
  e.abert = c.xAb[static_cast<size_t>(n)];
  e.max = c.xMa[static_cast<size_t>(n)];
  e.min = c.xMI[static_cast<size_t>(n)];
  e.fech = c.xFe[static_cast<size_t>(n)];
  // A single bar has no predecessor; its own close makes the line segment flat.
  e.fechAnterior = n > 1 ? c.xFe[static_cast<size_t>(n - 1)] : e.fech;
  e.minPreco = c.serie.Min(n);
  e.fechPreco = c.serie.Fech(n);
  const TipoGrafico tipo = c.j.controles.optGraf;
  // Chart types other than bar and line are drawn as candles.
  e.tipo = tipo == TipoGrafico::Barra ? 0 : tipo == TipoGrafico::Linha ? 2 : 1;
  e.corAlta = CorRGB(c.j.controles.cboAlta).value_or(0);
  e.corBaixa = CorRGB(c.j.controles.cboBaixa).value_or(0);
  e.corSombra = c.j.menus.mnuCorSombra;
  e.linhaUlt = c.j.config.Le("Quorvex", "LinhaUlt", "LinhaUlt") == "on";
  e.zqBlack = c.zqBlack();
  e.fundoP = c.j.controles.corFundoPaineis;
  const Marcador m = CalculaMarcador(e);
  v.Fator = m.fator;

  Canvas& P = c.P;
  // Fill style and fill colour are canvas state shared with the other painters, so they are saved
  // here and restored at the end. The pen is not saved: it is left at width 1 and in zqBlack.
  const EstiloPreenchimento estiloAntes = P.EstiloPreench();
  const Cor preenchimentoAntes = P.CorPreenchimento();
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  if (m.corpoVisivel) {
    // Filled with its background, outlined with a pen of width 2.
    P.DefineLarguraTraco(2);
    P.DefineCorPreenchimento(m.corpoCor);
    // Prices grow upwards on this scale, so the bottom edge is the top minus the height.
    P.Caixa(m.x, m.corpoTopo, m.x + m.w, m.corpoTopo - m.corpoAltura, m.corpoBorda, false);
    P.DefineLarguraTraco(1);
  }
  if (m.linhaVisivel) {
    P.DefineLarguraTraco(m.linhaLargura);
    P.Linha(m.lx1, m.ly1, m.lx2, m.ly2, m.linhaCor);
    P.DefineLarguraTraco(1);
  }
  if (m.ultimoVisivel) P.Linha(0, m.yClose, m.ux2, m.yClose, c.zqBlack());
  // The box sits at the start of the price axis, centred on the close.
  const double altura = P.AlturaTexto(m.texto);
  const double largura = P.LarguraTexto(m.texto);
  P.DefineCorPreenchimento(m.caixaFundo);
  // The box reaches one text height to either side of the close. The text starts at 100.2, which
  // leaves 0.1 on its left and 0.05 on its right.
  P.Caixa(100.1, m.yClose - altura, 100.25 + largura, m.yClose + altura, c.zqBlack(), false);
  P.DefineCorCaneta(m.caixaTexto);
  P.DefinePontoAtual(100.2, m.yClose - altura / 2);
  P.Imprime(m.texto);
  P.DefineCorCaneta(c.zqBlack());
  P.DefineCorPreenchimento(preenchimentoAntes);
  P.DefineEstiloPreench(estiloAntes);
  c.j.controles.picBarVisivel = m.corpoVisivel;
  c.j.controles.lineBarVisivel = m.linhaVisivel;
  c.j.controles.txtUltVisivel = true;
}

}  // namespace qv
