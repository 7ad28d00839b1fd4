/*
 * Works out the window's layout from the sizes it is given, without drawing. CalculaLayoutMLP
 * raises the frame to its least size, sizes the chart from it and, for a side it had to raise,
 * sets up the scroll bar whose value DeslocamentoBarraMLP turns into the frame's offset.
 */
#include "simulator/nucleo/layout_mlp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

int Em16Bits(int v) { return std::clamp(v, -32768, 32767); }

// Maximum, small and large change of a bar over `excesso` twips.
void Passos(BarraLayoutMLP& b, int excesso) {
  b.maximo = Em16Bits(excesso);
  b.pequena = static_cast<int>(std::lround(b.maximo / 10.0));
  b.grande = 5 * b.pequena;
  b.valor = 0;
  b.visivel = true;
}

}  // namespace

int DeslocamentoBarraMLP(int valor) { return -static_cast<int16_t>(Em16Bits(valor)); }

LayoutMLP CalculaLayoutMLP(const EntradaLayoutMLP& e) {
  LayoutMLP l;
  l.sqnLargo = e.larguraSQN + 14640 < e.W;
  l.esquerdaSQN = l.sqnLargo ? 14700 : 120;
  l.topoSQN = l.sqnLargo ? 120 : 3960;
  l.esquerdaImgTG = e.W / 2 - e.larguraImgTG / 2;
  l.larguraFra = e.W;
  l.alturaFra = e.H;
  bool barras = false;
  if (l.alturaFra < kAlturaMinimaMLP) l.alturaFra = kAlturaMinimaMLP, barras = true;
  if (l.larguraFra < kLarguraMinimaMLP) l.larguraFra = kLarguraMinimaMLP, barras = true;
  l.alturaEvo = l.alturaFra - e.topoEvo - 750;
  l.larguraEvo = l.larguraFra - e.esquerdaEvo - 150;
  // The 255 is added after the chart is sized, so it does not stretch the chart; the tests below
  // take it off again.
  l.larguraFra += 255;
  l.alturaFra += 255;
  if (!barras) return l;
  if (l.larguraFra - e.W - 255 > 0) {
    l.scrH.esquerda = 0;
    l.scrH.largura = e.W - e.larguraScrV - 100;
    l.scrH.topo = e.H - e.alturaScrH - 400;
    l.scrH.altura = e.alturaScrH;
    // A window 20000 wide gets a frame of 25355, so the bar has a maximum of 5355 and steps of 536
    // and 2680.
    Passos(l.scrH, l.larguraFra - e.W);
  }
  if (l.alturaFra - e.H - 255 > 0) {
    l.scrV.topo = 0;
    l.scrV.altura = e.H - e.alturaScrH - 400;
    l.scrV.esquerda = e.W - e.larguraScrV - 130;
    l.scrV.largura = e.larguraScrV;
    Passos(l.scrV, l.alturaFra - e.H);
  }
  return l;
}

}  // namespace qv
