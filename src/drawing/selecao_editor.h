#pragma once
// The object chosen in the object editor "Modificar" while it is open. The
// price-pane painter draws that object orange, so the user sees which one
// the buttons will change, until a colour is picked for it (then it shows
// the picked colour). The editor is modal and works on one chart window.
#include "drawing/registro_objeto.h"
#include "platform/canvas.h"

namespace qv {

struct SelecaoEditor {
  bool aberto = false;
  int janela = 0;  // the chart window the editor works on
  bool escolhido = false;
  ListaObjeto lista = ListaObjeto::Retas;
  int indice = 0;
  bool corEscolhida = false;  // a colour was picked since the row was chosen
};

SelecaoEditor& SelecaoDoEditor();

// The highlight colour, orange RGB(255, 128, 0) as the pane takes colours.
inline constexpr Cor kCorDestaque = 33023;

// Whether object `indice` of `lista`, painted in chart window `janela`, is
// the one to draw orange now.
bool Destacado(int janela, ListaObjeto lista, int indice);

}  // namespace qv
