/*
 * Registers the live data services with the program's registry. The hidden window's holder comes
 * first because four of the later services take a reference to it.
 */
#include "feeds/liga_feeds.h"

#include "feeds/fita_noticias_qt.h"
#include "feeds/janela_w.h"
#include "feeds/ligacoes_ao_vivo.h"
#include "feeds/livro_qt.h"
#include "feeds/passo_ultimo_preco.h"
#include "feeds/sinais_produto_w.h"
#include "chart/janela/graficos_do_processo.h"
#include "common/servico_acoes.h"
#include "data/busca_solvane.h"
#include "platform/registro.h"
#include "platform/relogio.h"

namespace qv {

void LigaFeeds(Registro& r) {
  // This creates only the holder; the window itself, with its timers, is built by the first call
  // to W().
  JanelaOcultaW& w = r.Cria<JanelaOcultaW, JanelaOcultaW>(r.Servico<Relogio>(), r.Servico<Solvane>(),
                                                        r.Servico<GraficosDoProcesso>());
  r.Cria<ServicoLigacoesJanela, LigacoesAoVivo>(w);
  LigaPassoUltimoPreco(r);
  r.CriaExtensao<FabricaFitaNoticias, FabricaFitaNoticiasQt>(kFitaNoticias, 0);
  // The action service is fetched here and reaches each book panel through its factory.
  r.CriaExtensao<FabricaLivroJanela, FabricaLivroQt>(kLivroJanela, 0, r.Servico<ServicoAcoes>());
  r.Cria<FonteSinaisProduto, SinaisProdutoDoW>(w);
  r.Cria<BuscaSinaisGerente, BuscaSinaisDoW>(w);
  r.Cria<PollSolvane, PollSolvaneDoW>(w);
}

}  // namespace qv
