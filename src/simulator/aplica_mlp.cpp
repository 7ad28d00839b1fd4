/*
 * Builds the texts around applying the simulator's choices to a chart, and writes those choices
 * into a strategy record. Both stop texts are parsed before the record is touched, so a failed
 * parse returns with it unchanged.
 */
#include "simulator/aplica_mlp.h"

#include <optional>

#include "platform/numeros.h"

namespace qv {

std::string PerguntaAplicaMLP(const std::string& txtGain, const std::string& txtLoss, int NumJanela) {
  return "Deseja aplicar o Stop Gain (" + txtGain + ") e Loss (" + txtLoss +
         ") e os filtros de Semana, Dia, Hora, HoraMin e Minutos no Gráfico " + std::to_string(NumJanela) + "?";
}

std::string AvisoAplicadoMLP(int NumJanela) {
  return "Filtros aplicado com sucesso, confira as configurações no Gráfico " + std::to_string(NumJanela) +
         " após fechar a tela do MLP.";
}

ResultadoAplicaMLP AplicaMLPNaEstrategia(const PedidoAplicaMLP& p, DefinicaoEstrategia& d, int NumJanela) {
  ResultadoAplicaMLP r;
  const std::optional<double> gain = LeNumero(p.txtGain), loss = LeNumero(p.txtLoss);
  // A text that is no number would switch its stop on at whatever distance
  // the chart held: nothing is applied and the box is named.
  if (!gain || !loss) {
    r.erro = std::string("Valor inválido no Stop ") + (!gain ? "Gain" : "Loss") + ": \"" +
             (!gain ? p.txtGain : p.txtLoss) + "\".\r\n\r\nNada foi aplicado ao Gráfico " +
             std::to_string(NumJanela) + ".";
    return r;
  }
  // With both stops at 0 or less the shared switches stay as they were; with only a gain of 2,
  // Stop0 becomes 2 and the loss fields keep their values.
  if (*gain > 0 || *loss > 0) {
    d.booStop = true;
    d.booStopPR = true;
    d.opStop = 0;
    if (*gain > 0) {
      d.booStopG = true;
      d.Stop0 = *gain;
    }
    if (*loss > 0) {
      d.booStopL = true;
      d.Stop1 = *loss;
    }
  }
  FiltrosEstrategia& f = d.filtros;
  // The order has to match that of p.marcadas, since the two are paired by index.
  std::string* listas[] = {&f.SemanasFiltradas, &f.DiasFiltradas, &f.HorasFiltradas, &f.HoraMinsFiltradas,
                           &f.MinutosFiltradas};
  // Ticked rows "2" and "3" before a stored "5-" give "2-3-5-".
  for (size_t k = 0; k < 5; ++k) {
    std::string novas;
    for (const std::string& t : p.marcadas[k]) novas += t + "-";
    *listas[k] = novas + *listas[k];
  }
  r.aplicado = true;
  return r;
}

}  // namespace qv
