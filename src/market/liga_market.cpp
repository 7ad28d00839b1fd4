#include "market/liga_market.h"

#include "chart/janela/servicos_janela.h"
#include "common/navegador.h"
#include "market/abre_black_scholes.h"
#include "market/consulta_historico.h"
#include "market/frm_consulta.h"
#include "platform/relogio.h"
#include "market/historico_janela.h"
#include "market/janela_noticia.h"
#include "market/mercado_janela.h"
#include "market/recursos_mercado.h"
#include "data/con_db.h"

namespace qv {

void LigaMarket(Registro& r) {
  // The option calculator of the Portfolio menu.
  r.Cria<JanelaBlackScholesMenus, CalculadoraDaJanela>();
  r.Cria<ServicoMercadoJanela, MercadoDaJanela>();
  // The chart windows' history download: the service's pages, the outside
  // price service, the main database's rows.
  r.Cria<ServicoDownloadJanela, DownloadDoServico>(r.Servico<ProgramaDoBanco>(), r.Servico<Relogio>(), r);
  r.Cria<ServicoConsultaJanela, ConsultaDaJanela>(r.Servico<ProgramaDoBanco>());
  r.Cria<NavegadorInterno, NavegadorNoticias>();
  // The about box and the ranking over the menus' features.
  if (RecursosMenus* anteriores = r.Procura<RecursosMenus>()) {
    r.Retira<RecursosMenus>();
    r.Cria<RecursosMenus, RecursosMercado>(*anteriores);
  }
}

}  // namespace qv
