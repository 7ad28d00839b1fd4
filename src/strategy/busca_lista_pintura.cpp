/*
 * Keeps a list search from painting the same item twice by searching for it in one growing text.
 */
#include "strategy/busca_lista_pintura.h"

#include "chart/carga/titulo_grafico.h"

namespace qv {

bool BuscaEmCurso(const ContextoPintura& c) {
  const BuscaEmLista* b = c.j.partes.Procura<BuscaEmLista>();
  return b && b->EmCurso();
}

bool ChaveBusca(ContextoPintura& c) {
  BuscaEmLista* b = c.j.partes.Procura<BuscaEmLista>();
  if (!b || !b->EmCurso()) return true;
  const std::string passo = c.j.config.Le("TarimbaID", b->IdOtimizacao, "Ni");
  const ValoresGrafico& val = c.j.grafico.valores;
  // The closing "-" keeps step 1 from matching inside step 15.
  const std::string item =
      "-" + c.j.grafico.tagTicker + "." + CodigoPeriodo(val.periodo, val.intervalo) + "." + passo + "-";
  if (b->ListaBusca.find(item) != std::string::npos) return false;
  b->ListaBusca += item;
  VisaoGrafico& v = c.visao;
  // Set only for a new item; a repeated one leaves the view untouched.
  v.Co = 1;
  v.Cf = c.n();
  v.Dias = c.n();
  return true;
}

}  // namespace qv
