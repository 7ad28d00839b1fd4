/*
 * Words the duration of a finished optimisation and, from a timing of its first two sets, the
 * question asked before a long one goes on.
 */
#include "strategy/corridas/tempos_corrida.h"

#include <cmath>

#include "platform/numeros.h"
#include "strategy/backtest/backtest.h"

namespace qv {

// The limits are strict: exactly 60 s still reads in seconds and exactly 3600 s as 60 minutes.
std::string TextoTempoExecucao(double segundos) {
  if (segundos > 3600) return TextoNumero(ArredondaPar(segundos / 3600, 1)) + " h";
  if (segundos > 60) return TextoNumero(ArredondaPar(segundos / 60, 1)) + " min";
  return TextoNumero(ArredondaPar(segundos, 0)) + " s";
}

std::optional<std::string> PerguntaTempoCalibracao(double segundosDoisConjuntos, long NiT, int papeisLista) {
  // The timing covers two sets, hence the half: 4 s over 100 sets gives 200 s.
  double segundos = segundosDoisConjuntos * static_cast<double>(NiT) / 2;
  if (papeisLista > 0) segundos *= papeisLista;
  if (!(segundos > 60)) return std::nullopt;
  const double minutos = segundos / 60 * 1.2;
  std::string texto = FormataNumero(minutos, 1) + " minutos";
  if (minutos > 60) texto = FormataNumero(minutos / 60 * 1.2, 1) + " horas";
  if (papeisLista > 0) texto += " (" + std::to_string(papeisLista) + " ativos na lista)";
  return "Esta simulação pode demorar aproximadamente " + texto + ". Deseja continuar?";
}

}  // namespace qv
