#pragma once
// The operations of the object editor ("Modificar") on a window's lists:
// the list of objects it shows, the points of the chosen one, deleting,
// thickness, colour, new prices and a text's new wording. Plain code over
// the lists; the editor window calls it and stores and repaints after.
#include "chart/carga/estado_grafico.h"
#include "drawing/registro_objeto.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class SerieBarras;

// One line of the editor's list: "Fibo  0001", "Linha 0002", "Texto 0003".
struct LinhaEditor {
  std::string texto;
  ListaObjeto lista = ListaObjeto::Retas;
  int indice = 0;
};

// The editor's list, sorted as its list box sorts: Fibonacci objects, then
// lines, then texts, each in index order.
std::vector<LinhaEditor> ModLoad(const ListasObjetos& l);

// The object a list line names (its first four and last four characters).
std::optional<LinhaEditor> LinhaDoTexto(const std::string& texto);

// The point fields of the chosen object, as the editor shows them ("-" for
// a field the object lacks); prices of log-scale records converted back.
struct CamposEditor {
  std::string data1 = "-", preco1 = "-", data2 = "-", preco2 = "-";
};
CamposEditor ModPreenche(const ListasObjetos& l, const LinhaEditor& o, int chkLogTag = 1);

// Deletes the object; the creation order loses its entry and the entries
// after it follow, so it never names another object.
bool ModApaga(ListasObjetos& l, const LinhaEditor& o);

// A line's thickness one up (to 3 at most) or down (to 1); false when it
// did not change.
bool ModEspessura(ListasObjetos& l, int indice, int delta);

// A line's or a text's colour (an RGB number); Fibonacci objects keep
// theirs. False when nothing changed.
bool ModCor(ListasObjetos& l, const LinhaEditor& o, long cor);

// New prices typed for the object's points (texts as the user typed them,
// "-" or empty for none); a horizontal line takes the first for both. False
// with nothing changed when a price is not a number.
bool ModAltera(ListasObjetos& l, const LinhaEditor& o, const std::string& preco1, const std::string& preco2,
               int chkLogTag = 1);

// The bar of that date's low, or its high when the last pick gave the low
// (`deuMinima`, flipped on each pick); searched from the newest bar down,
// nothing when no bar has that date.
std::optional<double> ModPega(const SerieBarras& s, const std::string& data, bool& deuMinima);

// The wording of text object `indice`, and its change (empty: no change).
std::string TextoDoObjeto(const ListasObjetos& l, int indice);
bool AlterTxto(ListasObjetos& l, int indice, const std::string& novo);

}  // namespace qv
