#include "layout/conteudo_layout.h"

#include "layout/chaves_estrategia.h"

#include "layout/osciladores_antigos.h"

#include <unordered_set>

namespace qv {
namespace {

bool ChaveDeEstudoPers(std::string_view chave) { return chave.starts_with("Estudo_Pers_"); }

// "Txto(12)=" and the like: items of the drawn-object lists.
bool ChaveDeObjeto(std::string_view chave) {
  for (std::string_view tronco : {"Txto(", "Ult(", "DLin(", "DFibo("}) {
    if (!chave.starts_with(tronco)) continue;
    const std::string_view resto = chave.substr(tronco.size());
    if (resto.size() < 3 || !resto.ends_with(")=")) return false;
    for (char c : resto.substr(0, resto.size() - 2))
      if (c < '0' || c > '9') return false;
    return true;
  }
  return false;
}

// The keys the built groups read and write.
const std::unordered_set<std::string>& ChavesDosGrupos() {
  static const std::unordered_set<std::string> chaves = [] {
    EscritorLayout e;
    EscreveMedias(e, {});
    EscreveEstudos(e, {});
    EscreveSimbolo(e, {});
    std::unordered_set<std::string> s;
    for (const auto& [k, v] : e.Itens()) s.insert(k);
    return s;
  }();
  return chaves;
}

}  // namespace

LeituraConteudo LeConteudoLayout(std::string_view texto) {
  LeituraConteudo r;
  ResultadoLeituraLayout lido = LeLayout(texto);
  if (!lido.layout) {
    r.recusa = lido.recusa;
    return r;
  }
  r.versao = lido.layout->versao;
  try {
    const LeitorLayout l(*lido.layout);
    ConteudoLayout c;
    c.medias = LeMedias(l);
    c.estudos = LeEstudos(l);
    c.simbolo = LeSimbolo(l);
    c.embutidos = LeEstudosEmbutidos(l);
    std::unordered_set<std::string> vistas;
    for (const auto& [k, v] : lido.layout->itens) {
      if (ChavesDosGrupos().contains(k) || ChaveDeObjeto(k) || ChaveOsciladorAntigo(k)) continue;
      // Only the first occurrence of a key counts.
      if (!vistas.insert(k).second) continue;
      // Opening a layout never switches a robot on: its state is kept off,
      // and so is written off again.
      if (k == "RbtOK=" || k == "RbtZQOP=") {
        c.anteriores.emplace_back(k, "False");
        continue;
      }
      (ChaveDeEstudoPers(k) ? c.estudosPers : c.anteriores).emplace_back(k, v);
    }
    // The strategy keys are checked here, so that applying them cannot fail.
    DefinicaoEstrategia verificada;
    LeEstrategia(c.anteriores, verificada);
    r.conteudo = std::move(c);
  } catch (const ValorLayoutInvalido& e) {
    r.recusa = {MotivoRecusa::ValorInvalido, e.Chave()};
  }
  return r;
}

std::string EscreveConteudoLayout(const ConteudoLayout& c) {
  EscritorLayout e;
  for (const auto& [k, v] : c.anteriores) e.Texto(k, v);
  EscreveMedias(e, c.medias);
  EscreveEstudos(e, c.estudos);
  EscreveSimbolo(e, c.simbolo);
  for (const auto& [k, v] : c.estudosPers) e.Texto(k, v);
  return e.TextoFinal();
}

}  // namespace qv
