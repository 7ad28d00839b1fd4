#include "drawing/lista_objetos.h"

#include "chart/carga/objetos_papel.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

constexpr std::array<std::string_view, 4> kSecoes = {"Objetos-Retas", "Objetos-Fibo", "Objetos-Texto",
                                                    "Objetos-Ult"};

std::array<Lista*, 4> Todas(ListasObjetos& l) { return {&l.retas, &l.fibo, &l.texto, &l.ult}; }

}  // namespace

std::string TextoObjetos(const Lista& lista) {
  const std::string q(kSeparadorObjetos);
  std::string t = "_" + q;
  for (size_t i = 0; i < lista.size(); ++i) {
    if (i) t += q;
    t += lista[i];
  }
  // The reader's clean-up (placeholder doubled, empty items) gives the text
  // the stored files hold.
  Lista limpa = NormalizaListaObjetos(t);
  std::string r;
  for (size_t i = 0; i < limpa.size(); ++i) {
    if (i) r += q;
    r += limpa[i];
  }
  return r;
}

Lista ListaVazia() { return {"_", ""}; }

std::string PalavraLista(ListaObjeto lista) {
  switch (lista) {
    case ListaObjeto::Retas: return "Linh";
    case ListaObjeto::Fibo: return "Fibo";
    case ListaObjeto::Texto: return "Text";
  }
  return {};
}

Lista& ListaDe(ListasObjetos& l, ListaObjeto lista) {
  return lista == ListaObjeto::Retas ? l.retas : lista == ListaObjeto::Fibo ? l.fibo : l.texto;
}
const Lista& ListaDe(const ListasObjetos& l, ListaObjeto lista) {
  return lista == ListaObjeto::Retas ? l.retas : lista == ListaObjeto::Fibo ? l.fibo : l.texto;
}

std::string ZerosEsquerda(int n) {
  const std::string s = std::to_string(n);
  if (n < 10) return "000" + s;
  if (n < 100) return "00" + s;
  if (n < 1000) return "0" + s;
  return s;
}

Lista MesclaLista(const Lista& guardada, const Lista& base, const Lista& memoria) {
  Lista r = guardada.empty() ? ListaVazia() : guardada;
  if (!r.empty() && r.back().empty()) r.pop_back();
  // Objects of the base that this window changed (same index, new text) are
  // changed where they are stored; the ones it deleted leave the store.
  Lista restoBase, restoMemoria;
  const size_t n = std::max(base.size(), memoria.size());
  for (size_t i = 1; i < n; ++i) {
    const std::string b = i < base.size() ? base[i] : std::string();
    const std::string m = i < memoria.size() ? memoria[i] : std::string();
    if (b == m) continue;
    if (!b.empty()) restoBase.push_back(b);
    if (!m.empty()) restoMemoria.push_back(m);
  }
  // A record that only moved index (an earlier one was deleted) is no change.
  for (auto it = restoMemoria.begin(); it != restoMemoria.end();) {
    auto pb = std::find(restoBase.begin(), restoBase.end(), *it);
    if (pb != restoBase.end()) {
      restoBase.erase(pb);
      it = restoMemoria.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<bool> usadaMemoria(restoMemoria.size(), false);
  for (const std::string& velho : restoBase) {
    // A change in place: the new text of the same index.
    std::string novo;
    for (size_t i = 1; i < n; ++i) {
      if (i < base.size() && base[i] == velho && i < memoria.size() && !memoria[i].empty() &&
          memoria[i] != velho) {
        auto pm = std::find(restoMemoria.begin(), restoMemoria.end(), memoria[i]);
        if (pm != restoMemoria.end() && !usadaMemoria[static_cast<size_t>(pm - restoMemoria.begin())]) {
          novo = *pm;
          usadaMemoria[static_cast<size_t>(pm - restoMemoria.begin())] = true;
        }
        break;
      }
    }
    auto pg = std::find(r.begin() + 1, r.end(), velho);
    if (pg != r.end()) {
      if (novo.empty()) r.erase(pg);
      else *pg = novo;
    } else if (!novo.empty()) {
      r.push_back(novo);  // deleted elsewhere meanwhile: this window's change wins
    }
  }
  for (size_t i = 0; i < restoMemoria.size(); ++i)
    if (!usadaMemoria[i]) r.push_back(restoMemoria[i]);
  if (r.empty()) r.push_back("_");
  // A slot this window reserved and has not filled yet stays at the end.
  // (the free slot an empty list reads back with is no reservation).
  const bool reservou = memoria.size() > 1 && memoria.back().empty() &&
                        !(base.size() == memoria.size() && base.back().empty());
  if (reservou) r.push_back("");
  if (r.size() == 1) r.push_back("");
  return r;
}

int AcrescentaObjeto(ListasObjetos& l, ListaObjeto lista, std::string registro) {
  Lista& v = ListaDe(l, lista);
  if (v.empty()) v.push_back("_");
  int indice;
  if (v.size() > 1 && v.back().empty()) {
    indice = static_cast<int>(v.size()) - 1;
    v.back() = std::move(registro);
  } else {
    v.push_back(std::move(registro));
    indice = static_cast<int>(v.size()) - 1;
  }
  if (l.ult.empty()) l.ult.push_back("_");
  if (l.ult.size() > 1 && l.ult.back().empty()) l.ult.pop_back();
  l.ult.push_back(PalavraLista(lista) + ZerosEsquerda(indice));
  l.ultN = static_cast<int>(l.ult.size()) - 1;
  return indice;
}

void ApagaObjeto(ListasObjetos& l, ListaObjeto lista, int indice) {
  Lista& v = ListaDe(l, lista);
  if (indice < 1 || indice >= static_cast<int>(v.size())) return;
  v.erase(v.begin() + indice);
  if (v.size() < 2) v.push_back("");
  // Only the deleted object's own entry leaves the creation order; the
  // others keep the numbers they were written with (undo goes by the list's
  // last element, not by the number).
  const std::string entrada = PalavraLista(lista) + ZerosEsquerda(indice);
  for (size_t i = 1; i < l.ult.size(); ++i)
    if (l.ult[i] == entrada) {
      l.ult.erase(l.ult.begin() + static_cast<long>(i));
      break;
    }
  l.ultN = std::max(0, static_cast<int>(l.ult.size()) - 1);
}

bool ApagaUltimo(ListasObjetos& l) {
  while (l.ult.size() > 1 && l.ult.back().empty()) l.ult.pop_back();
  if (l.ult.size() < 2) return false;
  const std::string e = l.ult.back().substr(0, 4);
  for (ListaObjeto lista : {ListaObjeto::Retas, ListaObjeto::Fibo, ListaObjeto::Texto}) {
    if (e != PalavraLista(lista)) continue;
    Lista& v = ListaDe(l, lista);
    auto dropVazias = [&v] {
      while (v.size() > 1 && v.back().empty()) v.pop_back();
    };
    // A free slot left at the end (an abandoned first click) is no object:
    // it goes first, so that the undo takes the object the entry stands
    // for and not the empty slot alone.
    dropVazias();
    if (v.size() > 1) v.pop_back();
    dropVazias();
    if (v.size() < 2) {
      v.assign(1, v.empty() ? std::string() : v.front());
      v.push_back("");
    }
    break;
  }
  l.ult.pop_back();
  l.ultN = std::max(0, static_cast<int>(l.ult.size()) - 1);
  return true;
}

void EsvaziaListas(ListasObjetos& l) {
  l.retas = {"", ""};
  l.fibo = {"", ""};
  l.texto = {"", ""};
  l.ult = {""};
  l.ultN = 0;
}

ListasObjetos ArmazemObjetos::Le(std::string_view simbolo) { return LeObjetosPapel(simbolo); }

bool ArmazemObjetos::Salva(std::string_view simbolo, ListasObjetos& memoria, ListasObjetos& base) {
  const std::string chave = std::string(simbolo) + "-";
  // Another chart window on the symbol may be merging at this moment: its
  // read, merge and four writes run whole before this window reads.
  TravaEscritaConfig trava;
  ListasObjetos guardadas = Le(simbolo);
  auto g = Todas(guardadas);
  auto m = Todas(memoria);
  auto b = Todas(base);
  bool ok = true;
  for (size_t i = 0; i < 4; ++i) {
    Lista nova = MesclaLista(*g[i], *b[i], *m[i]);
    if (!GravaConfig(kAplicacao, kSecoes[i], chave, TextoObjetos(nova))) {
      ok = false;
      continue;  // the stored value stays; this window keeps its own
    }
    *m[i] = nova;
    *b[i] = nova;
  }
  memoria.ultN = std::max(0, static_cast<int>(memoria.ult.size()) - 2);
  base.ultN = memoria.ultN;
  return ok;
}

bool ArmazemObjetos::ApagaTudo(std::string_view simbolo) {
  const std::string chave = std::string(simbolo) + "-";
  TravaEscritaConfig trava;
  bool ok = true;
  for (std::string_view s : kSecoes) ok = ApagaConfig(kAplicacao, s, chave) && ok;
  return ok;
}

}  // namespace qv
