#include "customstudy/runner/carrega_param_p2.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "studies/texto_estudo_painel.h"

namespace qv {

void CarregaParamP2(std::string_view textoPainel, int painel, ParametrosEstudoJanela& p) {
  const bool auxiliar = painel >= 0 && painel < 3;
  const size_t k = static_cast<size_t>(auxiliar ? painel : 0);
  p.fVar = {};
  if (auxiliar) p.SVPainel[k] = p.SCPainel[k] = 0;
  p.LZEstudo.clear();
  const LeituraEstudoPainel lido = LeEstudoPainel(textoPainel);
  if (!lido.estudo) return;
  const EstudoPainel& e = *lido.estudo;
  p.fVar = e.var;
  if (auxiliar) {
    p.SVPainel[k] = e.nivelSV;
    p.SCPainel[k] = e.nivelSC;
  }
  p.LZEstudo = e.extra;
}

void CarregaParamP2(int painel, int numJanela, ParametrosEstudoJanela& p) {
  CarregaParamP2(LeConfig(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(numJanela)), painel, p);
}

}  // namespace qv
