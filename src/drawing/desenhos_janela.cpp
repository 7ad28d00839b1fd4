#include "drawing/desenhos_janela.h"

#include "chart/paint/contexto_pintura.h"
#include "drawing/pintura_objetos.h"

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

void DesenhosDaJanela::DesenhaObjetosOsc(ContextoPintura& /*c*/, int /*slot*/) {}

}  // namespace qv
