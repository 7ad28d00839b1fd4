#pragma once
// A list search's paints of a chart window: each (symbol, period, search
// step) is painted once, a repeated one ends its paint before anything is
// drawn, and the combined strategy keeps its trade-list records while the
// search runs. What the search keeps lives with the window
// (EstadosDasPartes); a window no search touched paints as usual.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/passos_pintura.h"

#include <string>

namespace qv {

struct BuscaEmLista {
  std::string ListaBusca;    // "OK." + the items painted while a list search runs
  std::string IdOtimizacao;  // section of TarimbaID holding the search step "Ni"

  bool EmCurso() const { return ListaBusca.starts_with("OK."); }
};

// A list search runs over this paint's window.
bool BuscaEmCurso(const ContextoPintura& c);

// The paint's item of the running search: false when it was painted
// already; else it is added to the list and the view covers the whole
// series whatever the zoom. True when no search runs.
bool ChaveBusca(ContextoPintura& c);

// At the paint's start: a repeated item ends the paint.
class PassoBuscaEmLista : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::Inicio; }
  int Ordem() const override { return 0; }
  void Executa(ContextoPintura& c) const override {
    if (!ChaveBusca(c)) c.encerrada = true;
  }
};

}  // namespace qv
