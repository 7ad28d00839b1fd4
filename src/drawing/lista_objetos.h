#pragma once
// The four drawn-object lists of a chart window and their store.
//
// Objects sit at indexes 1 and up; index 0 is a placeholder. The store
// keeps each list under Quorvex\Objetos-Retas, -Fibo, -Texto and -Ult, key
// "<symbol>-", as "_" + Q + the records joined by Q (Q the character 135).
//
// Several windows may show one symbol and draw at the same time, so a window
// never writes its own memory over the stored lists: it writes the objects it
// added, changed and deleted since it last read or wrote them into the lists
// as stored now, and takes the result back. The record text is the object's
// identity; a changed object keeps its place.
#include "chart/carga/estado_grafico.h"
#include "drawing/registro_objeto.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

using Lista = std::vector<std::string>;

// The stored text of one list.
std::string TextoObjetos(const Lista& lista);

// A list that has no object: the placeholder and one free slot.
Lista ListaVazia();

// The word of a list in the creation-order list: "Linh", "Fibo", "Text".
std::string PalavraLista(ListaObjeto lista);
Lista& ListaDe(ListasObjetos& l, ListaObjeto lista);
const Lista& ListaDe(const ListasObjetos& l, ListaObjeto lista);

// "000" + n below 10, "00" + n below 100, "0" + n below 1000, n from 1000.
std::string ZerosEsquerda(int n);

// The lists as stored now, merged with what `memoria` added, changed and
// deleted since `base` (the lists as last read or written).
Lista MesclaLista(const Lista& guardada, const Lista& base, const Lista& memoria);

// Adds a record at the creator's slot (the last one when empty, else a new
// one) and its creation-order entry; gives the record's index.
int AcrescentaObjeto(ListasObjetos& l, ListaObjeto lista, std::string registro);

// Deletes object `indice` of a list (the objects after it move one place
// down) and the creation-order entry that names it; the other entries keep
// their numbers.
void ApagaObjeto(ListasObjetos& l, ListaObjeto lista, int indice);

// "Apagar Último": the last creation-order entry goes, and with it the last
// object of the list its kind names (whatever slot the entry gives), with
// the free slots at that list's end. False when there is no entry.
bool ApagaUltimo(ListasObjetos& l);

// Everything deleted, as after "Apagar Tudo".
void EsvaziaListas(ListasObjetos& l);

// The store of one symbol's lists (the process's settings store).
class ArmazemObjetos {
 public:
  static ListasObjetos Le(std::string_view simbolo);
  // Writes this window's changes since `base` and leaves in `memoria` and
  // `base` the lists as stored. False when a write failed (the stored value
  // stays as it was).
  static bool Salva(std::string_view simbolo, ListasObjetos& memoria, ListasObjetos& base);
  // Deletes the symbol's four stored lists.
  static bool ApagaTudo(std::string_view simbolo);
};

}  // namespace qv
