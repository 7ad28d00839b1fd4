#pragma once
// The simulator window's layout, in twips: the main frame fitted to the
// window but never below the area its controls were laid out for, the
// yearly quality frame beside the statistics tables when the window is wide
// enough and below them otherwise, the centred picture, the equity chart
// filling what is left, and the two scroll bars that move the frame in a
// smaller window.
namespace qv {

// The least area the frame's controls need.
inline constexpr int kLarguraMinimaMLP = 25100, kAlturaMinimaMLP = 12500;

struct EntradaLayoutMLP {
  int W = 0, H = 0;        // the window's width and height
  int larguraSQN = 0;      // the quality frame's width
  int larguraImgTG = 0;    // the centred picture's width
  int esquerdaEvo = 0, topoEvo = 0;  // the equity chart's place
  int larguraScrV = 0, alturaScrH = 0;
};

struct BarraLayoutMLP {
  bool visivel = false;
  int esquerda = 0, topo = 0, largura = 0, altura = 0;  // unset while hidden
  int maximo = 0, pequena = 0, grande = 0, valor = 0;
};

struct LayoutMLP {
  bool sqnLargo = false;     // beside the tables; the toggle button hidden
  int esquerdaSQN = 0, topoSQN = 0;
  int esquerdaImgTG = 0;
  int esquerdaFra = 0, topoFra = 0, larguraFra = 0, alturaFra = 0;
  int larguraEvo = 0, alturaEvo = 0;
  BarraLayoutMLP scrH, scrV;
};

LayoutMLP CalculaLayoutMLP(const EntradaLayoutMLP& e);

// The frame's offset that a scroll bar's value gives (the value read as a
// 16-bit whole number).
int DeslocamentoBarraMLP(int valor);

}  // namespace qv
