/*
 * Lists the answers of each button set and picks from that same list the one that means backing
 * out.
 */
#include "platform/dialogos.h"

#include <algorithm>

namespace qv {

std::vector<RespostaMsg> RespostasDoConjunto(BotoesMsg botoes) {
  using R = RespostaMsg;
  switch (botoes) {
    case BotoesMsg::Ok: return {R::Ok};
    case BotoesMsg::OkCancelar: return {R::Ok, R::Cancelar};
    case BotoesMsg::AbortarRepetirIgnorar: return {R::Abortar, R::Repetir, R::Ignorar};
    case BotoesMsg::SimNaoCancelar: return {R::Sim, R::Nao, R::Cancelar};
    case BotoesMsg::SimNao: return {R::Sim, R::Nao};
    case BotoesMsg::RepetirCancelar: return {R::Repetir, R::Cancelar};
  }
  return {R::Ok};
}

RespostaMsg RespostaDeDesistencia(BotoesMsg botoes) {
  const auto r = RespostasDoConjunto(botoes);
  // Tried in order of preference: AbortarRepetirIgnorar has neither Cancelar nor Nao and so gives
  // Abortar, while Ok alone matches none and falls to the last return.
  for (RespostaMsg preferida : {RespostaMsg::Cancelar, RespostaMsg::Nao, RespostaMsg::Abortar})
    if (std::find(r.begin(), r.end(), preferida) != r.end()) return preferida;
  return RespostaMsg::Ok;
}

}  // namespace qv
