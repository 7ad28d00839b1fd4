/*
 * Reads a symbol's four drawn-object lists from the settings store. Each text is repaired before
 * it is split, so that item 0 is "_" and the creation-order count can be taken from the list's
 * size.
 */
#include "chart/carga/objetos_papel.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <algorithm>

namespace qv {

std::vector<std::string> NormalizaListaObjetos(std::string_view texto) {
  const std::string q(kSeparadorObjetos);
  const std::string inicio = "_" + q;
  // A doubled prefix is removed whole and put back once below: "_‡_‡A" becomes "A", then "_‡A".
  std::string t = Substitui(texto, inicio + inicio, "");
  // An empty item is dropped, not its neighbours' separator: deleting Q + Q
  // outright would join the two objects around it into one.
  while (t.find(q + q) != std::string::npos) t = Substitui(t, q + q, q);
  if (t.compare(0, inicio.size(), inicio) != 0) t = inicio + t;
  t = Substitui(t, inicio + "_", inicio);
  std::vector<std::string> itens;
  size_t i = 0;
  for (;;) {
    const size_t p = t.find(q, i);
    if (p == std::string::npos) {
      itens.push_back(t.substr(i));
      break;
    }
    itens.push_back(t.substr(i, p - i));
    i = p + q.size();
  }
  return itens;
}

ListasObjetos LeObjetosPapel(std::string_view ticker) {
  const std::string chave = std::string(ticker) + "-";
  ListasObjetos l;
  l.retas = NormalizaListaObjetos(LeConfig(kAplicacao, "Objetos-Retas", chave));
  l.fibo = NormalizaListaObjetos(LeConfig(kAplicacao, "Objetos-Fibo", chave));
  l.texto = NormalizaListaObjetos(LeConfig(kAplicacao, "Objetos-Texto", chave));
  l.ult = NormalizaListaObjetos(LeConfig(kAplicacao, "Objetos-Ult", chave));
  // The count relies on the closing separator: "_‡A‡B‡" splits into "_", "A", "B" and "", four
  // items, which gives 2.
  l.ultN = std::max(0, static_cast<int>(l.ult.size()) - 2);
  return l;
}

}  // namespace qv
