/*
 * Lays a scale in chart units over the canvas, x from esquerda to direita and y rising from base
 * to topo, and then draws the figures in those units. Order matters, since later strokes cover
 * earlier ones. The pen colour and line style are state of the canvas, so each step sets its own
 * and the end leaves a solid white pen.
 */
#include "simulator/pinta_evolucao_mlp.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Red goes in the lowest byte: r 255, g 255, b 0 gives 0x00FFFF, the value of kAmarelo.
Cor CorDe(const CorMLP& c) { return static_cast<Cor>(c.r) | (static_cast<Cor>(c.g) << 8) | (static_cast<Cor>(c.b) << 16); }

constexpr Cor kBranco = 0xFFFFFF, kVerde = 0x00FF00, kVermelho = 0x0000FF, kAmarelo = 0x00FFFF;
constexpr Cor kCinzaClaro = 0xC0C0C0, kCinza = 0x808080;

void Texto(Canvas& c, double x, double y, const std::string& t, Cor cor) {
  if (t.empty()) return;
  c.DefineCorCaneta(cor);
  c.DefinePontoAtualX(x);
  c.DefinePontoAtualY(y);
  c.Imprime(t);
}

}  // namespace

void PintaEvolucaoMLP(Canvas& c, const FigurasEvolucaoMLP& f) {
  c.DefineCorFundo(0);
  c.Limpa();
  // A range of zero (every result 0) gives the scale no height: the chart
  // then stands on a band of one unit around that level.
  double topo = f.topo, base = f.base;
  // With Maximo and Minimo both 0 the scale runs from 1 down to -1.
  if (!(topo > base)) topo = f.Maximo + 1, base = f.Minimo - 1;
  const double esquerda = f.esquerda, direita = f.direita > f.esquerda ? f.direita : f.esquerda + 1;
  c.DefineEscala(esquerda, topo, direita - esquerda, base - topo);
  c.DefineEstiloTraco(EstiloLinha::Solido);
  // The scale's height is negative, so the size is taken without its sign before it is used as an
  // offset.
  const double h = std::abs(c.AlturaTexto("A"));
  c.Linha(0, f.Minimo, f.P, f.Minimo, kCinzaClaro);
  if (f.P > 0) c.Linha(0, 0, f.P, 0, kBranco);
  for (const SegmentoMLP& s : f.curva) c.Linha(s.x0, s.y0, s.x1, s.y1, CorDe(s.cor));
  for (const SeparadorAnoMLP& a : f.anos) {
    c.Linha(a.x, topo, a.x, base - h, kBranco);
    Texto(c, a.x + 0.25, base + h, " " + std::to_string(a.ano), kBranco);
    Texto(c, a.x + 0.25, std::min(a.valorAnterior + 2 * h, f.Maximo), a.textoValor, kBranco);
  }
  Texto(c, 0, base + h, f.textoDrawDown, kAmarelo);
  if (f.MaiorDrawDown > 0) {
    // The largest drawdown fills a fifth of the result range: with results from 0 to 100 and a
    // largest drawdown of 50, a point at 25 gets a bar of 20 * 25 / 50 = 10 below Minimo.
    const double faixa = 0.2 * (f.Maximo - f.Minimo);
    // Point 0 has no bar, and the size test covers a list shorter than P.
    for (int k = 1; k <= f.P && static_cast<size_t>(k) < f.DrawDownPonto.size(); ++k)
      c.Linha(k, f.Minimo, k, f.Minimo - faixa * f.DrawDownPonto[static_cast<size_t>(k)] / f.MaiorDrawDown,
              kVermelho);
  }
  Texto(c, 0, f.Minimo, "DrawDown", kAmarelo);
  Texto(c, 0, f.Maximo, f.textoMaximo, kVerde);
  Texto(c, 0, f.Minimo + h, f.textoMinimo, kVermelho);
  Texto(c, 0, f.Total + h, f.textoTotal, kBranco);
  Texto(c, 2 * std::abs(c.LarguraTexto(f.textoMaximo)), f.Maximo, f.textoRegressao, kBranco);
  if (f.P > 0) {
    c.DefineEstiloTraco(EstiloLinha::Pontilhado);
    c.Linha(0, f.a, f.P, f.a + f.b * f.P, kCinza);
    c.DefineEstiloTraco(EstiloLinha::Solido);
  }
  c.DefineCorCaneta(kBranco);
}

}  // namespace qv
