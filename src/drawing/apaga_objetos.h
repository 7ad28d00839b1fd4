#pragma once
// "&Apagar Último" and "Apagar T&udo" on a chart window's drawn objects:
// each changes the window's lists and writes the change to the store at
// once. Deleting never makes the creation order name another object.
#include "chart/paint/contexto_pintura.h"
#include "drawing/ferramenta_ativa.h"

namespace qv {

// Deletes the object made last; false when there is none.
bool ApagaUltimoObjeto(JanelaPintura& j, FerramentaAtiva& f);
// Deletes every drawn object of the chart's symbol (the caller asked first):
// the lists emptied, the stored lists deleted, the mirrors unticked, a
// pending point and the grab ended. The armed tool stays armed.
void ApagaTodosObjetos(JanelaPintura& j, FerramentaAtiva& f);

}  // namespace qv
