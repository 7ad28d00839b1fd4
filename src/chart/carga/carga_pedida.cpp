#include "chart/carga/carga_pedida.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/carga/titulo_grafico.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {

std::string AvisoCargaRecusada(const std::string& simbolo, const std::string& codigoPeriodo,
                               const std::string& motivo) {
  return simbolo + " (" + codigoPeriodo + "): " + motivo + " - o gráfico anterior foi mantido";
}

bool ConfirmaCarga(EstadoJanelaGrafico& e, const EstadoJanelaGrafico& antes, Periodo pedido,
                   const std::string& simbolo) {
  if (!e.cargaFalhou && e.serie.n() > 0 && e.valores.periodo == pedido) return true;

  std::string motivo;
  if (e.cargaFalhou && !e.avisoCarga.empty())
    motivo = e.avisoCarga;
  else if (pedido == Periodo::Intraday)
    motivo = "sem dados intraday";
  else
    motivo = "sem cotações";
  // The interval asked for is the one the request left in the box.
  const std::string codigo = CodigoPeriodo(pedido, pedido == Periodo::Intraday ? e.valores.intervalo : "");
  std::string aviso = AvisoCargaRecusada(simbolo, codigo, motivo);

  e = antes;
  e.aviso = std::move(aviso);
  // The next start opens the period the chart shows, not the one refused.
  GravaConfig(kAplicacao, kSecaoPref, ChavePeriodoJanela(e.valores.janela),
              std::string(TextoPeriodo(e.valores.periodo)) + "-" + e.valores.intervalo);
  return false;
}

}  // namespace qv
