/*
 * Checks a pivot window against the chart's visible range, then drives the layer: the Fibonacci
 * object is replaced first, because the mirror and the fan work on it.
 */
#include "studies/auto_fibo.h"

#include <cmath>

namespace qv {

namespace {

// The position counts from 1; 0 or a position past the end reads as an unset option.
char Opcao(const std::string& config, size_t posicao) {
  return posicao <= config.size() && posicao > 0 ? config[posicao - 1] : '\0';
}

}  // namespace

// For anchors 10 and 20 a close of 9 gives 'B', 21 gives 'C', and 20 itself gives 0.
char EspelhoFiboAuto(double precoInicio, double precoFim, double fechamento) {
  if (precoFim > precoInicio) {
    if (fechamento < precoInicio) return 'B';
    if (fechamento > precoFim) return 'C';
    return 0;
  }
  if (fechamento > precoInicio) return 'B';
  if (fechamento < precoFim) return 'C';
  return 0;
}

bool AceitaFiboAuto(const QuadroFiboAuto& q, std::string_view Seq, double precoInicio, double precoFim) {
  if (!q.ligada) return false;
  if (Seq != "011" && Seq != "100" && Seq != "0111" && Seq != "1000") return false;
  const double d = std::fabs(PrecoParaEscala(precoFim, q.escala) - PrecoParaEscala(precoInicio, q.escala));
  // Written as a negated >= so that a NaN distance is refused too.
  if (!(d >= 0.15 * (q.escala.Maximo - q.escala.Minimo))) return false;
  const bool queda = Seq.front() > Seq.back();
  return queda ? precoInicio >= precoFim : precoInicio <= precoFim;
}

bool FiboAutomatico(CamadaFiboAuto& camada, const QuadroFiboAuto& q, std::string_view Seq, const PivoAuto& inicio,
                    const PivoAuto& fim) {
  if (!AceitaFiboAuto(q, Seq, inicio.preco, fim.preco)) return false;
  camada.SubstituiFibo(inicio, fim);
  if (Opcao(q.ConfigAnal, 3) == '1') {
    const char espelho = EspelhoFiboAuto(inicio.preco, fim.preco, q.fechamentoUltimo);
    if (espelho != 0) camada.Espelha(espelho == 'C');
  }
  if (Opcao(q.ConfigAnal, 4) == '1') camada.Leque(false);
  return true;
}

}  // namespace qv
