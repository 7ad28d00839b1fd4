#include "market/liga_market.h"

#include "chart/janela/servicos_historico.h"
#include "common/navegador.h"
#include "market/consulta_historico.h"
#include "market/frm_consulta.h"
#include "platform/relogio.h"
#include "market/historico_janela.h"
#include "market/janela_noticia.h"
#include "market/mercado_janela.h"
#include "market/comandos_mercado.h"
#include "data/con_db.h"
#include "feeds/janela_w.h"

namespace qv {

void LigaMarket(Registro& r) {
  RegistraAberturasMercado(r);
  // The chart windows' history download: the service's pages, the outside
  // price service, the main database's rows.
  r.Cria<ServicoDownloadJanela, DownloadDoServico>(r.Servico<ProgramaDoBanco>(), r.Servico<Relogio>(), r);
  r.Cria<ServicoConsultaJanela, ConsultaDaJanela>(r.Servico<ProgramaDoBanco>());
  r.Cria<NavegadorInterno, NavegadorNoticias>();
  RegistraComandosMercado(r);
  r.Requer<JanelaOcultaW>("market");
}

}  // namespace qv
