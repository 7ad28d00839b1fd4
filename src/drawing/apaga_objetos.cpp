/*
 * Removes a window's newest object, or the whole set, from the lists in memory and from the store,
 * then zeroes the tool's object indices.
 */
#include "drawing/apaga_objetos.h"

#include "drawing/lista_objetos.h"

namespace qv {

bool ApagaUltimoObjeto(JanelaPintura& j, FerramentaAtiva& f) {
  EstadoJanelaGrafico& g = j.grafico;
  // An empty trend line list makes the stored lists the starting point; base also hands Salva the
  // state before the deletion.
  ListasObjetos base = g.objetos.retas.empty() ? ArmazemObjetos::Le(g.tagTicker) : g.objetos;
  g.objetos = base;
  if (!ApagaUltimo(g.objetos)) return false;
  if (!g.tagTicker.empty()) ArmazemObjetos::Salva(g.tagTicker, g.objetos, base);
  f.IndReta = f.IndFibo = f.IndTexto = 0;
  return true;
}

void ApagaTodosObjetos(JanelaPintura& j, FerramentaAtiva& f) {
  EstadoJanelaGrafico& g = j.grafico;
  EsvaziaListas(g.objetos);
  if (!g.tagTicker.empty()) ArmazemObjetos::ApagaTudo(g.tagTicker);
  f.espelhoCima = f.espelhoBaixo = false;
  f.Reta = false;
  f.Reto.clear();
  f.alcas.clear();
  f.IndReta = f.IndFibo = f.IndTexto = 0;
}

}  // namespace qv
