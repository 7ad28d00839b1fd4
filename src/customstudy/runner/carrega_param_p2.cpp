/*
 * Parses a pane's study text into the window's parameters; the store overload only fetches the
 * text and passes it on, so both follow the same reading rules.
 */
#include "customstudy/runner/carrega_param_p2.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "studies/texto_estudo_painel.h"

namespace qv {

void CarregaParamP2(std::string_view textoPainel, int painel, ParametrosEstudoJanela& p) {
  const EstudoPainel e = LeValoresEstudoPainel(textoPainel);
  // Variables and zero line are shared and replaced on each call; other panes' levels stay.
  p.fVar = e.var;
  if (painel >= 0 && painel < 3) {  // the price pane has no levels
    p.SVPainel[static_cast<size_t>(painel)] = e.nivelSV;
    p.SCPainel[static_cast<size_t>(painel)] = e.nivelSC;
  }
  p.LZEstudo = e.extra;
}

void CarregaParamP2(int painel, int numJanela, ParametrosEstudoJanela& p) {
  CarregaParamP2(LeConfig(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(numJanela)), painel, p);
}

}  // namespace qv
