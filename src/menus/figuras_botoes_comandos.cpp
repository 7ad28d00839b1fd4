// The pictures of the window, file, navigation and drawing-tool buttons.
#include "menus/figuras_botoes_desenho.h"

#include <QPainterPath>

namespace qv::figuras {

namespace {

using P = QPointF;

// Each picture is built back to front, since later strokes cover earlier ones. Here the darker
// back sheet goes first and the slanted front flap over it. Pen and brush are left changed, which
// is harmless while a painter draws a single picture.
void PastaAberta(QPainter& g) {
  Forma(g, kMarrom, QColor(225, 170, 50), {P(2, 16), P(2, 4), P(7, 4), P(8.5, 5.5), P(15, 5.5), P(15, 8.5)});
  Forma(g, kMarrom, kAmarelo, {P(2, 16.5), P(5, 9), P(18.5, 9), P(15.5, 16.5)});
}

void PastaFechada(QPainter& g) {
  Forma(g, kMarrom, QColor(225, 170, 50), {P(2, 16), P(2, 4), P(7.5, 4), P(9, 6), P(18, 6), P(18, 16)});
  // Three layers: this sheet runs from y 5 to 10 and the front painted next starts at 8, so only
  // the top 3 units of paper stay in view. The border is a shade under white.
  Caixa(g, kBranco.darker(105), kBranco, QRectF(4.5, 5, 11, 5));
  Caixa(g, kMarrom, kAmarelo, QRectF(2, 8, 16, 8.5));
}

void Disquete(QPainter& g) {
  Forma(g, QColor(20, 50, 120), kAzul, {P(2.5, 2.5), P(15.5, 2.5), P(17.5, 4.5), P(17.5, 17.5), P(2.5, 17.5)});
  // A transparent border makes Caixa and Forma use no pen, so the fill covers just the given
  // rectangle, with no outline widening it by half a stroke.
  Caixa(g, Qt::transparent, QColor(215, 220, 228), QRectF(5.5, 2.5, 8.5, 5));
  Caixa(g, Qt::transparent, QColor(20, 50, 120), QRectF(10.8, 3.3, 2, 3.4));
  Caixa(g, Qt::transparent, kBranco, QRectF(5, 10.5, 10, 7));
  Linha(g, kCinza, 0.8, {P(6.5, 12.8), P(13.5, 12.8)});
  Linha(g, kCinza, 0.8, {P(6.5, 15), P(13.5, 15)});
}

// The upper sheet is drawn before the body, which hides its lower edge, and the lower sheet after
// it, so the paper seems to go in behind and come out in front.
void Impressora(QPainter& g) {
  Caixa(g, kTraco, kBranco, QRectF(5.5, 2, 9, 6));
  Caixa(g, kTraco, QColor(150, 155, 165), QRectF(1.8, 7.5, 16.4, 7), 1.5);
  Caixa(g, kTraco, kBranco, QRectF(5, 12, 10, 6));
  Linha(g, kCinza, 0.8, {P(6.5, 14.2), P(13.5, 14.2)});
  Linha(g, kCinza, 0.8, {P(6.5, 16.2), P(12, 16.2)});
  Caixa(g, Qt::transparent, QColor(60, 200, 80), QRectF(14.5, 9, 2, 1.6));
}

void Lupa(QPainter& g, bool mais) {
  // The handle goes first so that the lens covers its inner end: the round cap reaches back to
  // about 11.1 on the diagonal, while the lens rim crosses it at about 12.
  Linha(g, kMarrom, 3.2, {P(12.2, 12.2), P(17.5, 17.5)});
  g.setPen(QPen(kTraco, 1.8));
  // Linha leaves the painter without a brush, so the lens fill has to be set after the handle is
  // drawn.
  g.setBrush(kAzulClaro);
  g.drawEllipse(P(8, 8), 5.6, 5.6);
  Linha(g, kAzul, 2, {P(5.2, 8), P(10.8, 8)});
  if (mais) Linha(g, kAzul, 2, {P(8, 5.2), P(8, 10.8)});
}

// A wide arrow; `x` mirrors it around the picture's middle.
void Seta(QPainter& g, bool paraDireita) {
  // The points describe the arrow pointing left, with its tip at x 2. Pointing right, 20 - 2 puts
  // the tip at 18; y needs no change because the shape is symmetric about y 10.
  auto x = [paraDireita](qreal v) { return paraDireita ? 20 - v : v; };
  Forma(g, QColor(20, 60, 150), QColor(60, 130, 230),
        {P(x(2), 10), P(x(9.5), 3), P(x(9.5), 7), P(x(18), 7), P(x(18), 13), P(x(9.5), 13), P(x(9.5), 17)});
}

// Space opened above (or below) the chart: the chart's line at one side, an
// arrow into the new room and the room's edge dashed at the other.
void Espaco(QPainter& g, bool acima) {
  // The points are written for room above; below, each y becomes 20 - y, so the arrow from 13 to 4
  // runs from 7 to 16. Ponta works out its direction from the two points and needs no flag.
  auto y = [acima](qreal v) { return acima ? v : 20 - v; };
  Linha(g, kCinza, 1, {P(2, y(2.5)), P(18, y(2.5))}, Qt::DashLine);
  Linha(g, kTraco, 1.3, {P(2, y(16)), P(5, y(14)), P(8, y(17)), P(12, y(14.5)), P(15, y(16.5)), P(18, y(14))});
  // The shaft stops at 7.5, short of the tip at 4, so that its round end stays hidden inside the
  // head. Carried on to the tip, the thick stroke would blunt the point.
  Linha(g, kAzul, 2.2, {P(10, y(13)), P(10, y(7.5))});
  Ponta(g, kAzul, P(10, y(13)), P(10, y(4)), 5.5);
}

void LetraT(QPainter& g) {
  // One closed outline, so the letter depends on no font. It is symmetric about x 10 (3.5 with
  // 16.5, 8.7 with 11.3); move a point together with its partner.
  Forma(g, Qt::transparent, kTraco,
        {P(3.5, 2.5), P(16.5, 2.5), P(16.5, 6), P(15, 6), P(14.3, 4.6), P(11.3, 4.6), P(11.3, 15.5), P(13.2, 16),
         P(13.2, 17.5), P(6.8, 17.5), P(6.8, 16), P(8.7, 15.5), P(8.7, 4.6), P(5.7, 4.6), P(5, 6), P(3.5, 6)});
}

// A 3 x 3 handle centred on `p`: for (3.5, 10) the box runs from 2 to 5 across and from 8.5 to
// 11.5 down.
void Alca(QPainter& g, P p) { Caixa(g, kTraco, kBranco, QRectF(p.x() - 1.5, p.y() - 1.5, 3, 3), 0, 0.9); }

void Fibonacci(QPainter& g) {
  const QColor cores[] = {kVermelho, QColor(230, 130, 0), kVerde, kAzul, QColor(140, 40, 170)};
  // Heights placed by eye, symmetric about 10, not computed ratios: 7.5 lies 4.5 / 14, about 32%,
  // of the way from 3 to 17. Colours and heights pair by index, so a new level needs both arrays
  // and the loop bound changed.
  const qreal niveis[] = {3, 7.5, 10, 12.5, 17};
  for (int i = 0; i < 5; ++i) Linha(g, cores[i], 1.4, {P(2, niveis[i]), P(18, niveis[i])});
  Linha(g, kTraco, 1, {P(3, 17), P(17, 3)}, Qt::DashLine);
}

void TendenciaFundo(QPainter& g) {
  // A pale price line shared by both line tools. It must be drawn first so that the tool's own
  // line and handles stand out over it.
  Linha(g, QColor(170, 170, 178), 1, {P(2, 13), P(5, 15), P(8, 10), P(11, 12), P(14, 7), P(17, 9)});
}

void LinhaHorizontal(QPainter& g) {
  TendenciaFundo(g);
  Linha(g, kVermelho, 2, {P(3.5, 10), P(16.5, 10)});
  // The handles come after the line and sit on its end points, covering its round caps; moving an
  // end means moving its handle too.
  Alca(g, P(3.5, 10));
  Alca(g, P(16.5, 10));
}

void LinhaTendencia(QPainter& g) {
  TendenciaFundo(g);
  Linha(g, kAzul, 2, {P(3.5, 16.5), P(16.5, 3.5)});
  Alca(g, P(3.5, 16.5));
  Alca(g, P(16.5, 3.5));
}

void RealDolar(QPainter& g) {
  // The two texts split the grid into halves, y 0 to 10 and 10 to 20, pushed to opposite sides.
  // The longer one has the smaller letters, as both share the same 20 units of width.
  Texto(g, QRectF(0, 0, 20, 10), "R$", kVerde, 9.5, Qt::AlignLeft | Qt::AlignVCenter);
  Texto(g, QRectF(0, 10, 20, 10), "US$", kAzul, 8.5, Qt::AlignRight | Qt::AlignVCenter);
}

void Jornal(QPainter& g) {
  Caixa(g, kTraco, kBranco, QRectF(2, 3, 16, 14), 0, 1);
  Caixa(g, Qt::transparent, kTraco, QRectF(4, 5, 12, 2.4));
  Caixa(g, Qt::transparent, QColor(150, 170, 200), QRectF(4, 9, 5, 6));
  for (qreal y : {9.7, 12.0, 14.3}) Linha(g, kCinza, 1, {P(10.5, y), P(16, y)});
}

void Ticker(QPainter& g) {
  Caixa(g, kTraco, QColor(25, 25, 30), QRectF(1, 5, 18, 10), 1.5);
  // The marks use brighter greens and reds than the shared colours, which are dark for a light bar
  // and would sink into this dark panel.
  Forma(g, Qt::transparent, QColor(60, 220, 90), {P(3, 11.5), P(5.5, 7.5), P(8, 11.5)});
  Forma(g, Qt::transparent, QColor(255, 80, 70), {P(12, 8.5), P(17, 8.5), P(14.5, 12.5)});
  Linha(g, QColor(60, 220, 90), 1, {P(9, 13), P(11, 13)});
  Linha(g, QColor(255, 210, 60), 1, {P(9, 8), P(11, 8)});
}

void Pasta(QPainter& g) {
  g.setPen(QPen(QColor(90, 55, 20), 1.6));
  g.setBrush(Qt::NoBrush);
  // The handle reaches down to 7.5 and the body starts at 6, so the body drawn next hides its
  // lower part and leaves an arch.
  g.drawRoundedRect(QRectF(7, 3, 6, 4.5), 1.2, 1.2);
  Caixa(g, QColor(90, 55, 20), kMarrom, QRectF(2, 6, 16, 11), 1.5);
  Linha(g, QColor(90, 55, 20), 1, {P(2, 10.5), P(18, 10.5)});
  Caixa(g, Qt::transparent, kAmarelo, QRectF(8.5, 9.2, 3, 2.8));
}

void Indices(QPainter& g) {
  Caixa(g, kAzul, kAzulClaro, QRectF(1.5, 1.5, 17, 17), 3, 1.2);
  Texto(g, QRectF(0, 0.5, 20, 19), "iB", QColor(20, 60, 150), 11);
}

void Estrategia(QPainter& g) {
  Linha(g, kCinza, 1.3, {P(2, 6), P(6, 14), P(10, 9), P(14, 4), P(18, 11)});
  // y grows downwards, so 14 is the line's low and 4 its high. The green mark points up from just
  // under the low and the red one points down from just above the high.
  Forma(g, Qt::transparent, kVerde, {P(6, 14.5), P(3, 19), P(9, 19)});
  Forma(g, Qt::transparent, kVermelho, {P(14, 3.5), P(11, 0.5), P(17, 0.5)});
}

void Ajuda(QPainter& g) {
  g.setPen(QPen(QColor(20, 60, 150), 1));
  g.setBrush(kAzul);
  g.drawEllipse(P(10, 10), 8.5, 8.5);
  Texto(g, QRectF(0, 0, 20, 20), "?", kBranco, 14);
}

void Lista(QPainter& g) {
  Caixa(g, kTraco, kBranco, QRectF(2.5, 1.5, 15, 17), 0, 1);
  for (qreal y : {5.0, 8.5, 12.0, 15.5}) {
    Caixa(g, Qt::transparent, kAzul, QRectF(4.5, y - 1, 2, 2));
    Linha(g, kTraco, 1, {P(8, y), P(15.5, y)});
  }
}

void Pizza(QPainter& g) {
  const QRectF r(2, 2, 16, 16);
  g.setPen(QPen(kTraco, 0.8));
  g.setBrush(kAzul);
  // Qt takes pie angles in sixteenths of a degree, counterclockwise from three o'clock. Each slice
  // starts where the last ended: 90 + 160 = 250, 250 + 120 = 370, that is 10, and 10 + 80 = 90.
  // Changing one span means changing its neighbours.
  g.drawPie(r, 90 * 16, 160 * 16);
  g.setBrush(QColor(240, 140, 30));
  g.drawPie(r, 250 * 16, 120 * 16);
  g.setBrush(kVerde);
  g.drawPie(r, 10 * 16, 80 * 16);
}

// Option payoff at expiry and the option's value before it.
void BlackScholes(QPainter& g) {
  Linha(g, kCinza, 1, {P(2, 2), P(2, 18), P(18, 18)});
  // The dashed value stays above the solid payoff all along, as at the right end, where y 3 is
  // higher than y 6. Keep that gap when moving points.
  Curva(g, kAzul, 1.2, {P(3, 15.5), P(8, 14.5), P(11.5, 11), P(17.5, 3)}, Qt::DashLine);
  Linha(g, QColor(140, 40, 170), 2, {P(3, 16), P(10, 16), P(17.5, 6)});
}

// Two arcs chasing each other round, each with its head at its end.
void Atualizar(QPainter& g) {
  g.setBrush(Qt::NoBrush);
  // Flat caps end each arc exactly at its angle; round ones would stick out beside the heads.
  g.setPen(QPen(kVerde, 2.2, Qt::SolidLine, Qt::FlatCap));
  const QRectF r(3.5, 3.5, 13, 13);
  g.drawArc(r, 110 * 16, 130 * 16);
  g.drawArc(r, 290 * 16, 130 * 16);
  // The first arc ends at 110 + 130 = 240 degrees on a circle of centre (10, 10) and radius 6.5,
  // which is (6.75, 15.63). The tip lies further along the tangent there. The second head is the
  // same turned by half a circle, each coordinate taken from 20.
  Ponta(g, kVerde, P(6.75, 15.63), P(10.6, 17.85), 6);
  Ponta(g, kVerde, P(13.25, 4.37), P(9.4, 2.15), 6);
}

void NovaJanela(QPainter& g) {
  Caixa(g, kTraco, kBranco, QRectF(1.5, 4.5, 14, 12), 0, 1);
  Caixa(g, Qt::transparent, kAzul, QRectF(2, 5, 13, 3));
  Linha(g, kCinza, 1, {P(3.5, 14.5), P(7, 11), P(10, 13), P(13.5, 9.5)});
  // The pen has to be cleared here, or the disc would be outlined with the grey left by the line
  // above.
  g.setPen(Qt::NoPen);
  g.setBrush(kAmarelo.darker(110));
  g.drawEllipse(P(15.5, 4.5), 4, 4);
  Linha(g, kTraco, 1.5, {P(15.5, 2.3), P(15.5, 6.7)});
  Linha(g, kTraco, 1.5, {P(13.3, 4.5), P(17.7, 4.5)});
}

void UltimasCotacoes(QPainter& g) {
  Caixa(g, kTraco, kBranco, QRectF(1.5, 2.5, 17, 15), 0, 1);
  Caixa(g, Qt::transparent, kAzul, QRectF(2, 3, 16, 3.5));
  for (qreal y : {10.0, 13.7}) Linha(g, kCinza, 0.7, {P(2, y), P(18, y)});
  Linha(g, kCinza, 0.7, {P(8, 6.5), P(8, 17.5)});
  const QColor sinais[] = {kVerde, kVermelho, kVerde};
  for (int i = 0; i < 3; ++i) {
    // Row centres 3.7 apart: 8.25, 11.95 and 15.65, each falling between the rules at 10 and 13.7
    // or the table's edges.
    const qreal y = 8.25 + i * 3.7;
    Linha(g, kTraco, 1.2, {P(3, y), P(6.5, y)});
    Linha(g, sinais[i], 1.6, {P(10, y), P(16.5, y)});
  }
}

// The letter is white, so `fundo` must be dark enough to show it; the border is derived from the
// same colour.
void Programa(QPainter& g, const QColor& fundo, const QString& letra) {
  Caixa(g, fundo.darker(130), fundo, QRectF(1.5, 1.5, 17, 17), 2.5, 1);
  Texto(g, QRectF(0, 0.5, 20, 19), letra, kBranco, 12.5);
}

void Imagem(QPainter& g) {
  Caixa(g, kTraco, QColor(190, 220, 250), QRectF(1.5, 3, 17, 14), 0, 1.2);
  Forma(g, Qt::transparent, kVerde, {P(2, 16.5), P(7.5, 9), P(11, 13), P(13.5, 10.5), P(18, 16.5)});
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(250, 190, 20));
  g.drawEllipse(P(14, 6.8), 2, 2);
}

// A clipboard with the asset's lines and a rising mark.
void Resumo(QPainter& g) {
  Caixa(g, QColor(90, 55, 20), kMarrom, QRectF(3, 2.5, 14, 16), 1.5);
  Caixa(g, Qt::transparent, kBranco, QRectF(4.8, 4.5, 10.4, 12.5));
  // The clip is drawn last and straddles the board's top edge at 2.5, ending just above the
  // sheet's top at 4.5.
  Caixa(g, kTraco, QColor(190, 190, 198), QRectF(7, 1.2, 6, 3), 1, 0.8);
  for (qreal y : {7.0, 9.5}) Linha(g, kTraco, 1, {P(6.3, y), P(13.7, y)});
  Linha(g, kVerde, 1.4, {P(6.3, 15.5), P(8.5, 13), P(10.5, 14), P(13.7, 11.5)});
}

// A shape and its mirror image across the dashed axis, the arrow showing
// the side it goes to.
void Espelho(QPainter& g, bool paraCima) {
  auto y = [paraCima](qreal v) { return paraCima ? v : 20 - v; };
  Linha(g, kCinza, 1, {P(1.5, 10), P(18.5, 10)}, Qt::DashLine);
  Linha(g, kTraco, 1.6, {P(2, y(12.5)), P(5.5, y(17)), P(9, y(13)), P(13, y(16))});
  // Each y here is 20 minus the one in the line above (12.5 and 7.5, 17 and 3), which makes it a
  // true reflection about the axis at 10. Edit both lists together.
  Linha(g, QColor(230, 120, 0), 1.6, {P(2, y(7.5)), P(5.5, y(3)), P(9, y(7)), P(13, y(4))});
  Linha(g, kAzul, 1.6, {P(16.5, y(15)), P(16.5, y(6))});
  Ponta(g, kAzul, P(16.5, y(15)), P(16.5, y(2)), 4.5);
}

void Lapis(QPainter& g) {
  Forma(g, kTraco, kAmarelo, {P(5.5, 17), P(15.5, 7), P(18, 9.5), P(8, 19.5)}, 0.9);
  // The eraser shares two corners with the body and the sharpened end shares the other two, so the
  // three parts meet without a gap.
  Forma(g, kTraco, QColor(240, 140, 150), {P(15.5, 7), P(17.2, 5.3), P(19.7, 7.8), P(18, 9.5)}, 0.9);
  Forma(g, kTraco, QColor(240, 215, 170), {P(5.5, 17), P(8, 19.5), P(3, 19.5 - 0.1)}, 0.9);
  Linha(g, kTraco, 1.2, {P(1.5, 4), P(6, 2), P(9, 6), P(12.5, 3.5)});
}

void Borracha(QPainter& g) {
  Linha(g, kCinza, 1.4, {P(1.5, 17.5), P(8, 17.5)}, Qt::DotLine);
  Forma(g, kTraco, QColor(240, 140, 150), {P(6, 13), P(13, 4), P(18.5, 8.5), P(11.5, 17.5)}, 0.9);
  // The sleeve's corners lie on the long sides of the pink body, so it covers the lower end
  // exactly.
  Forma(g, kTraco, kBranco, {P(6, 13), P(9, 9.2), P(14.5, 13.7), P(11.5, 17.5)}, 0.9);
}

void Cruz(QPainter& g) {
  Linha(g, kVermelho, 3.6, {P(4, 4), P(16, 16)});
  Linha(g, kVermelho, 3.6, {P(16, 4), P(4, 16)});
}

void Sair(QPainter& g) {
  Caixa(g, QColor(90, 55, 20), kMarrom, QRectF(2.5, 2, 9, 16), 0, 1);
  g.setPen(Qt::NoPen);
  g.setBrush(kAmarelo);
  g.drawEllipse(P(9.5, 10.5), 0.9, 0.9);
  Linha(g, kVermelho, 2.2, {P(8, 10), P(15, 10)});
  // The head reaches back to about x 14.6, so it overlaps the shaft that ends at 15.
  Ponta(g, kVermelho, P(8, 10), P(19, 10), 5);
}

}  // namespace

// The painter must already be scaled to the 20 x 20 grid. ImagemFiguraBotao asks here first and
// goes on to DesenhaFiguraEstudo on false, so an index given a case in both would show this one.
bool DesenhaFiguraComando(QPainter& g, int indice) {
  switch (indice) {
    case 1: PastaAberta(g); break;
    case 2: Disquete(g); break;
    case 3: Impressora(g); break;
    case 4: Lupa(g, true); break;
    case 5: Lupa(g, false); break;
    case 6: Seta(g, false); break;
    case 7: Seta(g, true); break;
    case 8: LetraT(g); break;
    case 9: Fibonacci(g); break;
    case 10: LinhaHorizontal(g); break;
    case 11: LinhaTendencia(g); break;
    case 12: RealDolar(g); break;
    case 13: Jornal(g); break;
    case 14: Ticker(g); break;
    case 15: Pasta(g); break;
    case 16: Indices(g); break;
    case 25: Estrategia(g); break;
    case 26: Ajuda(g); break;
    case 27: Lista(g); break;
    case 28: Pizza(g); break;
    case 29: BlackScholes(g); break;
    case 30: Atualizar(g); break;
    case 31: NovaJanela(g); break;
    case 32: PastaFechada(g); break;
    case 33: UltimasCotacoes(g); break;
    case 34: Programa(g, QColor(30, 115, 65), "X"); break;
    case 35: Imagem(g); break;
    case 36: Programa(g, QColor(40, 85, 155), "W"); break;
    case 37: Espaco(g, true); break;
    case 38: Espaco(g, false); break;
    case 39: Resumo(g); break;
    case 40: Espelho(g, true); break;
    case 41: Espelho(g, false); break;
    case 42: Lapis(g); break;
    case 43: Borracha(g); break;
    case 44: Cruz(g); break;
    case 60: Sair(g); break;
    // Nothing has been drawn at this point, so the next group starts on a clean canvas.
    default: return false;
  }
  return true;
}

}  // namespace qv::figuras
