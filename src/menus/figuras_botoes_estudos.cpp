// The pictures of the study buttons: each a small chart of its study.
#include "menus/figuras_botoes_desenho.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::figuras {

namespace {

using P = QPointF;

// Line colours the studies use beyond the shared ones.
const QColor kRoxo{140, 40, 170};
const QColor kLaranja{235, 125, 0};

// The middle of the grid. Studies that swing around zero draw it first, so their lines pass over
// it.
void Zero(QPainter& g) { Linha(g, kCinza, 1, {P(1.5, 10), P(18.5, 10)}, Qt::DashLine); }

// The overbought and oversold lines of the bounded oscillators.
void Faixa(QPainter& g) {
  // y grows downwards, so the red line at 4.5 is the upper limit and the green one at 15.5 the
  // lower, both 5.5 from the middle.
  Linha(g, kVermelho, 1, {P(1.5, 4.5), P(18.5, 4.5)}, Qt::DashLine);
  Linha(g, kVerde, 1, {P(1.5, 15.5), P(18.5, 15.5)}, Qt::DashLine);
}

void Bollinger(QPainter& g) {
  QPainterPath faixa;
  faixa.moveTo(2, 6);
  faixa.cubicTo(7, 1.5, 12, 9, 18, 3);
  faixa.lineTo(18, 12);
  // The lower edge is traced back from right to left so that the path goes round the band. Traced
  // left to right, it would need a jump across the band and the fill would cross itself.
  faixa.cubicTo(12, 18, 7, 11, 2, 16.5);
  faixa.closeSubpath();
  g.setPen(QPen(kAzul, 1.3));
  g.setBrush(QColor(190, 215, 250));
  g.drawPath(faixa);
  Linha(g, kTraco, 1.3, {P(2.5, 11), P(5.5, 8), P(8, 11.5), P(11.5, 9.5), P(14, 11), P(17.5, 7.5)});
}

void Histograma(QPainter& g) {
  const std::array<qreal, 8> alturas = {2.5, 5, 7, 4.5, -2, -5, -7.5, -4};
  for (size_t i = 0; i < alturas.size(); ++i) {
    const qreal h = alturas[i];
    const qreal x = 2 + static_cast<qreal>(i) * 2.05;
    // A rectangle needs its top and a positive height: h = 5 gives top 5 and height 5, while h =
    // -5 gives top 10 and height 5. Bars are 1.6 wide at steps of 2.05, so the last ends at 17.95,
    // inside the grid.
    Caixa(g, Qt::transparent, h > 0 ? kVerde : kVermelho, QRectF(x, h > 0 ? 10 - h : 10, 1.6, h > 0 ? h : -h));
  }
  // The axis is drawn after the bars to cover their bases with one clean line.
  Linha(g, kTraco, 1, {P(1.5, 10), P(18.5, 10)});
}

void Macd(QPainter& g) {
  Zero(g);
  Curva(g, kVermelho, 1.5, {P(2, 13), P(7, 12), P(12, 8), P(18, 6.5)});
  // The blue line starts under the red one, crosses above it between x 7 and 11, and ends below it
  // again, 9 against 6.5.
  Curva(g, kAzul, 1.6, {P(2, 16), P(7, 15), P(11, 6), P(14, 3.5), P(18, 9)});
}

void Ifr(QPainter& g) {
  Faixa(g);
  // Curva passes through each point but can swing past it in between: near the low of 17 at x 8
  // the line dips to about 17.4. Leave room for this near the grid's edge.
  Curva(g, kRoxo, 1.6, {P(2, 12), P(5, 15.5), P(8, 17), P(11.5, 8), P(14, 2.5), P(18, 7)});
}

void Obv(QPainter& g) {
  const std::array<qreal, 7> volumes = {3, 5, 2.5, 6, 4, 3.5, 5.5};
  // The bars stand on y 18.5 and the tallest reaches 12.5, which keeps them clear of the stepped
  // line above, whose lowest level is 11.
  for (size_t i = 0; i < volumes.size(); ++i)
    Caixa(g, Qt::transparent, QColor(150, 160, 175),
          QRectF(2 + static_cast<qreal>(i) * 2.4, 18.5 - volumes[i], 1.8, volumes[i]));
  // The steps come from listing both corners of each one: a point at the old height, then one at
  // the same x and the new height.
  Linha(g, kAzul, 1.6, {P(2, 11), P(5, 11), P(5, 8), P(8, 8), P(8, 9.5), P(11, 9.5), P(11, 5), P(14, 5),
                        P(14, 6.5), P(16, 6.5), P(16, 2.5), P(18.5, 2.5)});
}

void Comparativo(QPainter& g) {
  Linha(g, kAzul, 1.6, {P(2, 15), P(6, 11), P(9, 13), P(13, 6), P(18, 4)});
  Linha(g, kLaranja, 1.6, {P(2, 9), P(6, 12.5), P(10, 10), P(14, 14), P(18, 11)});
}

void Canais(QPainter& g) {
  Linha(g, kAzul, 1.6, {P(2, 10), P(18, 2)});
  // Both rails fall 8 in y over 16 in x, so they are parallel, the second being the first moved
  // down by 8. The price line must stay between them.
  Linha(g, kAzul, 1.6, {P(2, 18), P(18, 10)});
  Linha(g, kTraco, 1.2, {P(3, 15.5), P(6, 10), P(8.5, 13.5), P(12, 7.5), P(14, 10.5), P(17, 5)});
}

// A candle: body from `abre` to `fecha`, shadow from `max` to `min`.
void Candle(QPainter& g, qreal x, qreal max, qreal abre, qreal fecha, qreal min) {
  // The arguments are grid heights, not prices, so `max` is the smaller number.
  Linha(g, kTraco, 1, {P(x, max), P(x, min)});
  // A close with a smaller y than the open is a rise: open 16.5 and close 13.5 give a green body
  // from 13.5, 3 high. Equal values would take the red.
  Caixa(g, kTraco, fecha < abre ? kVerde : kVermelho, QRectF(x - 1.3, std::min(abre, fecha), 2.6, std::abs(fecha - abre)),
        0, 0.8);
}

void Gap(QPainter& g) {
  // The band is exactly the space between the shadows: the left candles reach up to 12.5 and the
  // right ones come down no further than 8.5. Move it along with the candles.
  Caixa(g, Qt::transparent, QColor(255, 215, 90), QRectF(1.5, 8.5, 17, 4));
  Candle(g, 3.5, 12.5, 16.5, 13.5, 18);
  Candle(g, 7.5, 12.5, 15.5, 13, 17);
  Candle(g, 12, 3, 6.5, 4, 8.5);
  Candle(g, 16.5, 2, 5, 3, 7.5);
}

void EstocasticoLento(QPainter& g) {
  Faixa(g);
  // Smooth curves with few points set this picture apart from the fast one, which uses straight
  // strokes and more turns.
  Curva(g, kVermelho, 1.4, {P(2, 12), P(6.5, 5.5), P(11.5, 14), P(18, 6.5)});
  Curva(g, kAzul, 1.6, {P(2, 15), P(5.5, 5), P(10.5, 15.5), P(16, 4), P(18, 5)});
}

void EstocasticoRapido(QPainter& g) {
  Faixa(g);
  Linha(g, kVermelho, 1.2, {P(2, 12), P(5, 8), P(8, 11), P(11, 12), P(14, 7), P(18, 9)});
  Linha(g, kAzul, 1.5, {P(2, 16), P(4, 3), P(6, 14), P(8, 6), P(10, 17), P(12, 9), P(14, 2.5), P(16, 12), P(18, 4)});
}

void Momento(QPainter& g) {
  Zero(g);
  Curva(g, QColor(0, 120, 110), 1.7, {P(2, 16.5), P(7, 13), P(11, 4), P(15, 5), P(18, 12)});
}

// The force index: sharp spikes on either side of the zero line.
void Elder(QPainter& g) {
  Zero(g);
  // Straight strokes keep the spikes pointed; Curva would round them.
  Linha(g, QColor(180, 60, 0), 1.5,
        {P(1.5, 10), P(3.5, 9), P(5, 2.5), P(6.5, 11), P(8, 9.5), P(9.5, 17), P(11, 9), P(12.5, 10), P(14, 4.5),
         P(15.5, 11), P(17, 16.5), P(18.5, 10)});
}

// The needle: the three averages meeting at one bar and parting.
void Didi(QPainter& g) {
  // All three lines share the point (10, 10), where the circle is centred, and their order
  // reverses across it: green goes from lowest to highest and red from highest to lowest.
  Linha(g, kVerde, 1.5, {P(2, 16), P(10, 10), P(18, 3)});
  Linha(g, kTraco, 1.5, {P(2, 10), P(10, 10), P(18, 7.5)});
  Linha(g, kVermelho, 1.5, {P(2, 4), P(10, 10), P(18, 12)});
  // The needle's bar circled, as the chart marks it.
  g.setPen(QPen(QColor(220, 0, 220), 1.3));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(P(10, 10), 3, 3);
}

void Dmi(QPainter& g) {
  Linha(g, kVerde, 1.4, {P(2, 14), P(6, 12), P(10, 9), P(14, 5), P(18, 4)});
  Linha(g, kVermelho, 1.4, {P(2, 5), P(6, 7), P(10, 11), P(14, 14), P(18, 15)});
  // The third line climbs from 17 to 8 as the other two cross, near x 9, and draw apart.
  Curva(g, kTraco, 1.6, {P(2, 17), P(8, 15.5), P(13, 11), P(18, 8)});
}

void Trix(QPainter& g) {
  Zero(g);
  Curva(g, kLaranja, 1.2, {P(2, 12), P(7, 6), P(12, 11), P(18, 13)}, Qt::DashLine);
  Curva(g, kRoxo, 1.8, {P(2, 15), P(6, 4), P(11, 6), P(15, 16), P(18, 12)});
}

// The price's bars behind an average line in the average's own colour;
// the exponential ones are drawn as smooth curves, the simple ones as lines.
void Media(QPainter& g, const QColor& cor, bool exponencial) {
  // Each pair is the top and bottom of a price bar; the bars stand 3 units apart from x 2.5 to
  // 17.5.
  const std::array<std::array<qreal, 2>, 6> barras = {{{10, 18.5}, {7, 15}, {9.5, 17}, {4, 11.5}, {6.5, 13}, {1.5, 8.5}}};
  for (size_t i = 0; i < barras.size(); ++i) {
    const qreal x = 2.5 + static_cast<qreal>(i) * 3;
    Linha(g, QColor(140, 140, 150), 1.3, {P(x, barras[i][0]), P(x, barras[i][1])});
  }
  // Within each kind the pictures differ only in `cor`, so the line is thick enough for its colour
  // to be told at small sizes.
  if (exponencial)
    Curva(g, cor, 2.4, {P(1.5, 16), P(7, 12.5), P(12.5, 10.5), P(18.5, 5)});
  else
    Linha(g, cor, 2.4, {P(1.5, 16), P(6, 13), P(10, 12), P(14, 8.5), P(18.5, 6.5)});
}

void MediaVolume(QPainter& g) {
  const std::array<qreal, 7> volumes = {6, 10, 5, 12, 8, 14, 9};
  for (size_t i = 0; i < volumes.size(); ++i)
    Caixa(g, Qt::transparent, QColor(110, 140, 190),
          QRectF(2 + static_cast<qreal>(i) * 2.4, 18.5 - volumes[i], 1.8, volumes[i]));
  // The tallest bar reaches y 4.5, so the average crosses the bars and has to be drawn after them.
  Curva(g, kLaranja, 2.2, {P(1.5, 12), P(6, 10.5), P(11, 9), P(18.5, 6)});
}

// The two lines of the oscillator, one above and one below the zero line,
// crossing where the signal turns.
void OsciladorDidi(QPainter& g) {
  Zero(g);
  Curva(g, kAzul, 1.6, {P(2, 10), P(6, 4), P(10, 10), P(14, 15), P(18, 10)});
  // The red line mirrors the blue one about the zero line: the heights at each x add up to 20, as
  // 4 and 16 or 15 and 5. They meet on zero at x 2, 10 and 18.
  Curva(g, kVermelho, 1.6, {P(2, 10), P(6, 16), P(10, 10), P(14, 5), P(18, 10)});
}

}  // namespace

// Together with DesenhaFiguraComando this covers each index from 1 to 62 once. ImagemFiguraBotao
// ignores the result, so raising kFigurasBotoes without adding a case gives a fully transparent
// picture.
bool DesenhaFiguraEstudo(QPainter& g, int indice) {
  switch (indice) {
    case 17: Bollinger(g); break;
    case 18: Histograma(g); break;
    case 19: Macd(g); break;
    case 20: Ifr(g); break;
    case 21: Obv(g); break;
    case 22: Comparativo(g); break;
    case 23: Canais(g); break;
    case 24: Gap(g); break;
    case 45: EstocasticoLento(g); break;
    case 46: EstocasticoRapido(g); break;
    case 47: Momento(g); break;
    case 48: Elder(g); break;
    case 49: Didi(g); break;
    case 50: Dmi(g); break;
    case 51: Trix(g); break;
    case 52: Media(g, QColor(0, 165, 0), true); break;       // MME 1: green
    case 53: Media(g, QColor(128, 128, 128), true); break;   // MME 2: grey
    case 54: Media(g, QColor(220, 0, 220), true); break;     // MME 3: magenta
    case 55: Media(g, QColor(60, 190, 240), true); break;    // MME 4: light blue
    case 56: Media(g, QColor(0, 0, 230), false); break;      // MMS 1: blue
    case 57: Media(g, QColor(230, 0, 0), false); break;      // MMS 2: red
    case 58: Media(g, QColor(0, 0, 0), false); break;        // MMS 3: black
    case 59: Media(g, QColor(255, 140, 0), false); break;    // MMS 4: orange
    case 61: MediaVolume(g); break;
    case 62: OsciladorDidi(g); break;
    default: return false;
  }
  return true;
}

}  // namespace qv::figuras
