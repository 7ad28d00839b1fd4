#include "chart/janela/servicos_janela.h"

#include "chart/carga/acoes_sinal.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "data/frm_atualizar.h"

namespace qv {

ServicosJanelaGrafico ServicosJanelaGrafico::Do(const Registro& r) {
  return {r.Servico<ServicoMercadoJanela>(),     r.Servico<ServicoMenusJanela>(),    r.Servico<ServicoLayout>(),
          r.Servico<ServicoSimuladorJanela>(),   r.Servico<ServicoDesenhosJanela>(), r.Servico<ServicoEstudosPersJanela>(),
          r.Servico<ServicoComandosJanela>(),    r.Servico<ServicoDownloadJanela>(), r.Servico<ServicoConsultaJanela>(),
          r.Servico<ServicoEstudosJanela>(),     r.Servico<ServicoCarteiraJanela>(), r.Servico<ServicoLigacoesJanela>(),
          r,
          r.Servico<ProgramaDoSinal>(),
          r.Servico<ProgramaDoAtualizador>()};
}

}  // namespace qv
