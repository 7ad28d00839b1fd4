#pragma once
// Where the handles of a window's drawn objects stand after a paint: one
// for a text, one on the price axis for a horizontal line, one at each end
// of a trend line and of a Fibonacci retracement, each tagged with its kind
// and the object's index. The pointer grabs them there.
#include "drawing/ferramenta_ativa.h"
#include "drawing/lista_objetos.h"

#include <vector>

namespace qv {

struct ContextoPintura;

std::vector<Alca> AlcasDosObjetos(const ContextoPintura& c, const ListasObjetos& l);

// While a parallel follows the pointer: the extent of its line as painted
// (ParaDifX, ParaDifY), whole numbers; a horizontal line's guide spans the
// pane's width to the left of the pointer.
void ExtensaoParalela(const ContextoPintura& c, const ListasObjetos& l, FerramentaAtiva& f);

// Whether line `indice` of the lines list is a horizontal line.
bool ParalelaDeHorizontal(const ListasObjetos& l, int indice);

}  // namespace qv
