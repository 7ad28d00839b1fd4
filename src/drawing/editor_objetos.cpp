/*
 * Carries out the object editor's commands directly on a window's record lists. An operation finds
 * a record by list and index, parses its stored text, changes one thing and writes the text back
 * into the same slot. Slot 0 is not used as an object and an empty entry counts as none, so
 * indexes stay as stored and may have gaps. The change functions return false when they wrote
 * nothing, which lets the caller skip storing and repainting. Prices of records marked as log go
 * through ExpEscala when shown and LogEscala when typed.
 */
#include "drawing/editor_objetos.h"

#include "chart/escala/escala_preco.h"
#include "chart/carga/serie_barras.h"
#include "drawing/lista_objetos.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The prefixes are all six characters long, so the numbers line up in the list. LinhaDoTexto
// recognises a line by the first four of them, so the two must change together.
const char* Prefixo(ListaObjeto l) {
  switch (l) {
    case ListaObjeto::Fibo: return "Fibo  ";
    case ListaObjeto::Retas: return "Linha ";
    case ListaObjeto::Texto: return "Texto ";
  }
  return "";
}

// Nothing for an index outside 1 to size - 1 or for an empty entry, so callers can pass an index
// that no longer names an object.
std::optional<RegistroObjeto> Le(const ListasObjetos& l, const LinhaEditor& o) {
  const Lista& v = ListaDe(l, o.lista);
  if (o.indice < 1 || o.indice >= static_cast<int>(v.size())) return std::nullopt;
  const std::string& t = v[static_cast<size_t>(o.indice)];
  if (t.empty()) return std::nullopt;
  return LeRegistro(t, o.lista).registro;
}

// Does no range check: it is called only after Le returned a record for the same line, which
// proves that the slot exists.
void Grava(ListasObjetos& l, const LinhaEditor& o, const RegistroObjeto& r) {
  ListaDe(l, o.lista)[static_cast<size_t>(o.indice)] = EscreveRegistro(r);
}

// The log value is turned into a price before rounding, as rounding the logarithm itself would
// shift the price far more. A price of 12.346 becomes 1234.6, then 1235, and shows as 12.35.
std::string Preco(const RegistroObjeto& r, double v, int chkLogTag) {
  const double p = r.marcaLog == '1' ? ExpEscala(v, chkLogTag) : v;
  return TextoNumero(std::round(p * 100) / 100);
}

}  // namespace

// The line carries the stored index, not its place in the list: with entries 1 and 3 filled and 2
// empty, the lines end in 0001 and 0003.
std::vector<LinhaEditor> ModLoad(const ListasObjetos& l) {
  std::vector<LinhaEditor> r;
  for (ListaObjeto lista : {ListaObjeto::Fibo, ListaObjeto::Retas, ListaObjeto::Texto}) {
    const Lista& v = ListaDe(l, lista);
    for (size_t i = 1; i < v.size(); ++i)
      if (!v[i].empty()) r.push_back({Prefixo(lista) + ZerosEsquerda(static_cast<int>(i)), lista, static_cast<int>(i)});
  }
  return r;
}

// "Linha 0002" gives "Linh" and 2. The minimum of eight characters keeps the two four-character
// parts from overlapping. The index is not compared with the lists here; Le and ModApaga do that.
std::optional<LinhaEditor> LinhaDoTexto(const std::string& texto) {
  if (texto.size() < 8) return std::nullopt;
  LinhaEditor o;
  o.texto = texto;
  const std::string tipo = texto.substr(0, 4);
  if (tipo == "Fibo") o.lista = ListaObjeto::Fibo;
  else if (tipo == "Linh") o.lista = ListaObjeto::Retas;
  else if (tipo == "Text") o.lista = ListaObjeto::Texto;
  else return std::nullopt;
  const std::optional<long long> k = LeInteiro(texto.substr(texto.size() - 4));
  if (!k || *k < 1) return std::nullopt;
  o.indice = static_cast<int>(*k);
  return o;
}

// An object that cannot be read leaves all four fields at "-". A horizontal line fills only its
// first price, since its dates carry no meaning for the editor.
CamposEditor ModPreenche(const ListasObjetos& l, const LinhaEditor& o, int chkLogTag) {
  CamposEditor c;
  const std::optional<RegistroObjeto> r = Le(l, o);
  if (!r) return c;
  switch (r->tipo) {
    case TipoObjeto::Texto:
      c.data1 = r->a.data;
      c.preco1 = Preco(*r, r->a.preco, chkLogTag);
      break;
    case TipoObjeto::Horizontal:
      c.preco1 = Preco(*r, r->a.preco, chkLogTag);
      break;
    case TipoObjeto::Reta:
    case TipoObjeto::Fibo:
      c.data1 = r->a.data;
      c.preco1 = Preco(*r, r->a.preco, chkLogTag);
      c.data2 = r->b.data;
      c.preco2 = Preco(*r, r->b.preco, chkLogTag);  // a Fibonacci mirror letter is no part of it
      break;
  }
  return c;
}

// Tests the range only and does not parse the record, so an entry that Le cannot read still
// reaches ApagaObjeto.
bool ModApaga(ListasObjetos& l, const LinhaEditor& o) {
  const Lista& v = ListaDe(l, o.lista);
  if (o.indice < 1 || o.indice >= static_cast<int>(v.size())) return false;
  ApagaObjeto(l, o.lista, o.indice);
  return true;
}

bool ModEspessura(ListasObjetos& l, int indice, int delta) {
  const LinhaEditor o{"", ListaObjeto::Retas, indice};
  std::optional<RegistroObjeto> r = Le(l, o);
  if (!r) return false;
  // At thickness 3 a delta of +1 clamps back to 3, which the next test reports as no change.
  const int nova = std::clamp(r->espessura + delta, 1, 3);
  if (nova == r->espessura) return false;
  r->espessura = nova;
  Grava(l, o, *r);
  return true;
}

bool ModCor(ListasObjetos& l, const LinhaEditor& o, long cor) {
  if (o.lista == ListaObjeto::Fibo) return false;
  std::optional<RegistroObjeto> r = Le(l, o);
  if (!r || r->cor == cor) return false;
  r->cor = cor;
  Grava(l, o, *r);
  return true;
}

// Both prices are parsed before the record is touched, so a bad second price does not leave the
// first one half applied.
bool ModAltera(ListasObjetos& l, const LinhaEditor& o, const std::string& preco1, const std::string& preco2,
               int chkLogTag) {
  std::optional<RegistroObjeto> r = Le(l, o);
  if (!r) return false;
  auto valor = [&](const std::string& t) -> std::optional<double> {
    // A comma or a point as the decimal sign; a grouped "1.234,50" as well.
    std::optional<double> v = LeNumeroRegistro(t);
    if (!v) v = LeNumero(t);
    if (!v) return std::nullopt;
    return r->marcaLog == '1' ? LogEscala(*v, chkLogTag) : *v;
  };
  const std::optional<double> a = valor(preco1);
  if (!a) return false;
  // "-" is what ModPreenche shows for a field the object lacks, so that text coming back unchanged
  // means no second price.
  const bool temSegundo = !preco2.empty() && preco2 != "-";
  std::optional<double> b;
  if (temSegundo && r->tipo != TipoObjeto::Horizontal && r->tipo != TipoObjeto::Texto) {
    b = valor(preco2);
    if (!b) return false;
  }
  r->a.preco = *a;
  // Both ends of a horizontal line are kept at the same price.
  if (r->tipo == TipoObjeto::Horizontal) r->b.preco = *a;
  else if (b) r->b.preco = *b;
  Grava(l, o, *r);
  return true;
}

// The flag flips only once a bar is found: starting from false, the first pick gives the low and
// the second the high, while an unknown date leaves the turn as it was.
std::optional<double> ModPega(const SerieBarras& s, const std::string& data, bool& deuMinima) {
  for (int k = s.n(); k >= 1; --k) {
    if (s.Data(k) != data) continue;
    deuMinima = !deuMinima;
    return deuMinima ? s.Min(k) : s.Max(k);
  }
  return std::nullopt;
}

std::string TextoDoObjeto(const ListasObjetos& l, int indice) {
  const std::optional<RegistroObjeto> r = Le(l, {"", ListaObjeto::Texto, indice});
  return r ? r->texto : std::string();
}

// Returns true even when the new wording equals the old one, so that case is stored and repainted
// too.
bool AlterTxto(ListasObjetos& l, int indice, const std::string& digitado) {
  // A wording of nothing but separators is no wording: the text stays.
  const std::string novo = SemSeparadorRegistro(digitado);
  if (novo.empty()) return false;
  const LinhaEditor o{"", ListaObjeto::Texto, indice};
  std::optional<RegistroObjeto> r = Le(l, o);
  if (!r) return false;
  r->texto = novo;
  Grava(l, o, *r);
  return true;
}

}  // namespace qv
