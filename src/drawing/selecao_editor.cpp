/*
 * Holds the program's single selection record by reference, so a caller's change shows in the next
 * highlight test.
 */
#include "drawing/selecao_editor.h"

namespace qv {

SelecaoEditor& SelecaoDoEditor() {
  static SelecaoEditor s;
  return s;
}

bool Destacado(int janela, ListaObjeto lista, int indice) {
  const SelecaoEditor& s = SelecaoDoEditor();
  return s.aberto && s.escolhido && !s.corEscolhida && s.janela == janela && s.lista == lista && s.indice == indice;
}

}  // namespace qv
