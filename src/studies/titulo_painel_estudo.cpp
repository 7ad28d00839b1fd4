/*
 * Obtains the four variables of a study slot and titles its pane with them. PreambuloComposto
 * chains the two steps, since the title needs the variables first. Slots 0 to 2 work through
 * QuadroOscilador, slot 3 through the strategy parameters of the window.
 */
#include "studies/titulo_painel_estudo.h"

#include "studies/paineis_auxiliares.h"
#include "chart/pintura/vetor_oscilador.h"
#include "indicadores/tabela_estudos.h"
#include "studies/niveis_paineis.h"
#include "studies/osciladores_quadro.h"
#include "studies/paineis_osciladores.h"
#include "studies/texto_estudo_painel.h"
#include "chart/pintura/parametros_estrategia.h"

namespace qv {

std::array<double, 4> SincronizaParamPainel(ContextoPintura& c, double W, int painel) {
  if (painel >= 0 && painel <= 2) {
    QuadroOscilador q(c, W, painel);
    return q.Variaveis(4);
  }
  if (painel != 3) return {};
  ParametrosEstrategia& p = ParametrosDe(c.j.partes);
  // While tuning, the current values win; otherwise the stored text is parsed and overwrites them.
  if (ParametrosDe(c.j.partes).Sintonia) return {p.fVar1_4, p.fVar2_4, p.fVar3_4, p.fVar4_4};
  const std::array<double, 4> v = LeValoresEstudoPainel(TextoPainel(c, 3)).var;
  p.fVar1_4 = v[0];
  p.fVar2_4 = v[1];
  p.fVar3_4 = v[2];
  p.fVar4_4 = v[3];
  return v;
}

void MontaTituloEstudo(ContextoPintura& c, double W, std::string_view nome, int painel,
                       const std::array<double, 4>& fVar) {
  // Cleared before the early return, so slot 3 and the untitled study also start with an empty
  // series.
  LimpaVetor(c.j.resultados.VetorOscilador);
  if (nome == NomeDoEstudo("DirezAvara") || painel < 0 || painel > 2) return;
  EstudoPainel e;
  e.var = fVar;
  // The levels come from the window's level table, not from the fVar argument.
  e.nivelSV = NiveisDaJanela().NivelSV[static_cast<size_t>(painel)];
  e.nivelSC = NiveisDaJanela().NivelSC[static_cast<size_t>(painel)];
  QuadroOscilador q(c, W, painel);
  q.Inicia(TituloComParametros(nome, e), nome);
}

void PreambuloComposto(ContextoPintura& c, double W, std::string_view nome, int painel) {
  const std::array<double, 4> fVar = SincronizaParamPainel(c, W, painel);
  MontaTituloEstudo(c, W, nome, painel, fVar);
}

}  // namespace qv
