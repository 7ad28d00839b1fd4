#pragma once
// Which mouse tool of a chart window is armed, and what the two-press tools,
// the parallel and a grabbed handle keep between pointer events.
//
// The drawing menu, its shortcuts and the toolbar arm and disarm tools here
// (after their own automatic-analysis confirmation); the price pane's
// pointer events read and change the same state. One state per chart window
// of the process, by window number. Plain C++: no window.
//
// Handles: the price-pane painter lists, at every paint, where each drawn
// object's handles stand (`alcas`); the pane shows them as overlay items and
// a left release on one grabs it (`Reto`).
#include <string>
#include <vector>

namespace qv {

// The tool a left press in the price area runs, by the order the press
// tests the marks: text, trend line, horizontal line, Fibonacci.
enum class Ferramenta { Nenhuma, Texto, Reta, Horizontal, Fibo };

// A handle of a drawn object on the price pane.
struct Alca {
  std::string tag;   // "Txto", "LinhA", "LinhB", "Hori", "FiboA", "FiboB" + ZerosEsquerda(index)
  double x = 0, y = 0;  // pane units
  long cor = 0;      // RGB number of its background
};

struct FerramentaAtiva {
  // Check marks of the drawing menu's items.
  bool texto = false;                  // "Te&xto"
  bool linhaTendencia = false;         // "&Linha de Tendência"
  bool linhaHorizontal = false;        // "Linha &Horizontal"
  bool tracarFibo = false;             // "Traçar &Fibonacci"
  bool linhasMagneticas = true;        // "Ativar Linhas Ma&gnéticas" (ticked when the menus load)
  bool linhasInfinitas = false;        // "Ativar Linhas &Infinitas - Ativo"
  bool linhasInfinitasOsc = false;     // "Ativar Linhas Infinitas - &Oscilador"
  bool moverObjetosInteiros = false;   // "Mover Ob&jetos Inteiros"
  bool espelhoCima = false;            // "Espelho para &Cima"
  bool espelhoBaixo = false;           // "Espelho para &Baixo"

  // A two-press drawing (trend line or Fibonacci) waits for its second press;
  // one flag for the price pane and the auxiliary panes.
  bool Reta = false;
  // A parallel of line ParalelaN of the lines list follows the pointer; the
  // next press fixes it. ParaDifX/Y: the line's extent as last painted.
  bool Paralela = false;
  int ParalelaN = 0;
  int ParaDifX = 0, ParaDifY = 0;
  bool ParalB = false;                 // the magnet's mark when the parallel began

  // Object being created, or last created, in each list (IndFibo is also
  // the object the mirror commands act on).
  int IndReta = 0, IndFibo = 0, IndTexto = 0;

  // Handles laid out by the last paint, and the tag of the grabbed one
  // (Reto; empty when none is grabbed). A grab ends on a drop, on Esc, and
  // when a paint no longer lays its handle out (the object was deleted).
  std::vector<Alca> alcas;
  std::string Reto;
};

// The state of chart window `janela` (created on first use).
FerramentaAtiva& FerramentasDaJanela(int janela);

// The tool a press in the price area runs now.
Ferramenta FerramentaArmada(const FerramentaAtiva& f);

// The menu's arming commands: each toggles its tool; arming one disarms the
// other three. Each drops a pending first point (Reta); the mirrors stay.
void ArmaTexto(FerramentaAtiva& f);       // mnuTexto_Click
void ArmaReta(FerramentaAtiva& f);        // mnuReta_Click
void ArmaHorizontal(FerramentaAtiva& f);  // the horizontal-line item
void ArmaFibo(FerramentaAtiva& f);        // mnuTracarFibo_Click(0)

// Esc on the price pane: the four tools unticked, Reta off, the grab ended,
// a parallel waiting to be placed given up (the magnet back as it was).
// The caller hides the guides and refreshes the tool buttons.
void DesarmaTudo(FerramentaAtiva& f);

}  // namespace qv
