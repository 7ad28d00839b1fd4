/*
 * Converts the stored records of drawn objects into pane positions, to place their grab handles
 * and to measure the line a parallel is copied from. Records are read anew on each call and
 * unreadable ones are skipped, so nothing is kept between paints. The number in a handle's tag is
 * the object's index in its own list.
 */
#include "drawing/alcas_objetos.h"

#include "chart/pintura/contexto_pintura.h"
#include "drawing/pintura_objetos.h"

#include <cmath>

namespace qv {

namespace {

constexpr long kAzulRegistro = 0xFF0000;  // blue, as records carry colours (0x00BBGGRR)

// Both limits are inclusive; a handle outside them is not created, so it cannot be grabbed.
bool NoPainel(const PosicaoPane& p) { return p.x >= -1 && p.x <= 100 && p.y >= 10 && p.y <= 110; }

}  // namespace

std::vector<Alca> AlcasDosObjetos(const ContextoPintura& c, const ListasObjetos& l) {
  std::vector<Alca> alcas;
  auto poe = [&](const std::string& tag, const PosicaoPane& p, long cor) {
    if (NoPainel(p)) alcas.push_back({tag, p.x, p.y, cor});
  };
  auto passa = [&](const Lista& lista, ListaObjeto tipo, auto&& faz) {
    for (size_t i = 1; i < lista.size(); ++i) {
      // Entry 0 is not read as an object. The length test must come first, as the second character
      // decides whether the record gets handles.
      if (lista[i].size() < 2 || lista[i][1] != '0') continue;
      LeituraRegistro lr = LeRegistro(lista[i], tipo);
      if (lr.registro) faz(*lr.registro, ZerosEsquerda(static_cast<int>(i)));
    }
  };
  passa(l.texto, ListaObjeto::Texto, [&](const RegistroObjeto& r, const std::string& n) {
    PosicaoPane p = PosicaoDoPonto(c, r.a, r.marcaLog);
    // Shifted before the pane test: a text at x = -0.5 moves to -1.2 and gets no handle.
    p.x -= 0.7;
    poe("Txto" + n, p, r.cor);
  });
  passa(l.retas, ListaObjeto::Retas, [&](const RegistroObjeto& r, const std::string& n) {
    if (r.tipo == TipoObjeto::Horizontal) {
      PosicaoPane p = PosicaoDoPonto(c, r.a, r.marcaLog);
      // With x fixed here, only the price position decides whether the handle shows.
      p.x = 99.8;
      poe("Hori" + n, p, r.cor);
      return;
    }
    // Each end is tested alone, so a line partly outside the pane keeps one handle.
    poe("LinhA" + n, PosicaoDoPonto(c, r.a, r.marcaLog), r.cor);
    poe("LinhB" + n, PosicaoDoPonto(c, r.b, r.marcaLog), r.cor);
  });
  passa(l.fibo, ListaObjeto::Fibo, [&](const RegistroObjeto& r, const std::string& n) {
    poe("FiboA" + n, PosicaoDoPonto(c, r.a, r.marcaLog), kAzulRegistro);
    poe("FiboB" + n, PosicaoDoPonto(c, r.b, r.marcaLog), kAzulRegistro);
  });
  return alcas;
}

void ExtensaoParalela(const ContextoPintura& c, const ListasObjetos& l, FerramentaAtiva& f) {
  if (f.ParalelaN < 1 || f.ParalelaN >= static_cast<int>(l.retas.size())) return;
  LeituraRegistro lr = LeRegistro(l.retas[f.ParalelaN], ListaObjeto::Retas);
  if (!lr.registro) return;
  if (lr.registro->tipo == TipoObjeto::Horizontal) {
    f.ParaDifX = 100;
    f.ParaDifY = 0;
    return;
  }
  const PosicaoPane a = PosicaoDoPonto(c, lr.registro->a, lr.registro->marcaLog);
  const PosicaoPane b = PosicaoDoPonto(c, lr.registro->b, lr.registro->marcaLog);
  // Signed, so negative when the second point lies left of the first.
  f.ParaDifX = static_cast<int>(std::nearbyint(b.x - a.x));
  f.ParaDifY = static_cast<int>(std::nearbyint(b.y - a.y));
}

bool ParalelaDeHorizontal(const ListasObjetos& l, int indice) {
  if (indice < 1 || indice >= static_cast<int>(l.retas.size())) return false;
  const LeituraRegistro lr = LeRegistro(l.retas[static_cast<size_t>(indice)], ListaObjeto::Retas);
  return lr.registro && lr.registro->tipo == TipoObjeto::Horizontal;
}

}  // namespace qv
