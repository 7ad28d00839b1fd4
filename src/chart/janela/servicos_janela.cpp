#include "chart/janela/servicos_janela.h"

#include "chart/janela/servico_barra.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "common/monitores.h"
#include "common/navegador.h"
#include "data/frm_atualizar.h"
#include "data/con_db.h"
#include "platform/relogio.h"

namespace qv {

ServicosJanelaGrafico ServicosJanelaGrafico::Do(const Registro& r) {
  return {r.Servico<ServicoLayout>(),
          r,
          r.Servico<SistemaMonitores>(),      r.Servico<NavegadorInterno>(),
          r.Servico<ServicoBarraFerramentas>(), r.Servico<ProgramaDoAtualizador>(),
          r.Servico<Dialogos>(),                r.Servico<Relogio>(),
          r.Servico<ProgramaDoBanco>(),         r.Servico<ProgramaDaBusca>()};
}

}  // namespace qv
