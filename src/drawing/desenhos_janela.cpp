#include "drawing/desenhos_janela.h"

#include "chart/paint/contexto_pintura.h"
#include "drawing/pintura_objetos.h"
#include "drawing/pintura_objetos_osc.h"
#include "platform/canvas.h"

#include <iostream>

namespace qv {

// Deleting the objects of a window that opens another symbol touches
// memory only: the window's loader reads the new symbol's lists right after.
void DesenhosDaJanela::ApagaObjetos(int /*janela*/) {}
void DesenhosDaJanela::ApagaObjetosTicker(int /*janela*/) {}
void DesenhosDaJanela::EscondeCursor(int /*janela: no crosshair yet*/) {}
void DesenhosDaJanela::LeituraBarra(int /*janela: no readout yet*/) {}
void DesenhosDaJanela::DesarmaFerramentas(int /*janela: no tool to arm yet*/) {}

void DesenhosDaJanela::DesenhaObjetos(ContextoPintura& c) {
  ListasObjetos& l = c.j.grafico.objetos;
  if (!c.j.grafico.tagTicker.empty()) l = ArmazemObjetos::Le(c.j.grafico.tagTicker);
  for (const std::string& ruim : PintaObjetosPreco(c, l)) {
    if (relatados_.insert(ruim).second)
      std::cerr << "borvel: objeto desenhado ilegível, ignorado: " << ruim << '\n';
  }
}

void DesenhosDaJanela::DesenhaObjetosOsc(ContextoPintura& c, int slot) {
  if (slot < 0 || slot > 2) return;
  Canvas* P2 = c.j.P2[static_cast<size_t>(slot)];
  if (!P2) return;  // the pane has no surface
  // The pane's scale as its study frame sets it; the pane's value range is
  // 0 to 100 until its study publishes its own.
  P2->DefineEscalaCantos(-1, 110, c.j.xMax + 100, -c.j.yMax);
  for (const std::string& ruim : PintaObjetosPainel(c, *P2, slot, 0, 0, c.j.grafico.objetos)) {
    if (relatados_.insert(ruim).second)
      std::cerr << "borvel: objeto desenhado ilegível, ignorado: " << ruim << '\n';
  }
}

}  // namespace qv
