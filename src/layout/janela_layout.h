#pragma once
// A chart window's layout content taken from the window, and applied to it.
#include "chart/janela/servico_layout.h"
#include "layout/conteudo_layout.h"

namespace qv {

// The window's content. `guardado` is what the window's last opening read:
// the keys the window does not hold itself come from it.
ConteudoLayout ConteudoDaJanela(JanelaLayout& j, const ConteudoLayout& guardado);

// Applies a parsed content in the order of the groups: studies and pane
// studies, then symbol, period and chart type, the bars' load, the drawn
// objects and the view range; one repaint at the end.
void AplicaConteudo(JanelaLayout& j, const ConteudoLayout& c);

// The pane arrangement of the window's box (its list holds separators) as
// the layout numbers it, and back; -1 for none.
int ArranjoParaLayout(int indiceJanela);
int ArranjoDaLayout(int indiceLayout);

}  // namespace qv
