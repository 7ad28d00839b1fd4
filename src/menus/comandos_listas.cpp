#include "menus/comandos_listas.h"

#include "chart/janela/graficos_do_processo.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "menus/despacho_menus.h"
#include "menus/menu_listas.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"

namespace qv {

void MontaMenuListas() {
  const auto itens = MontaMenuListasDados(PastaPrograma(), SessaoAtual().NumJanela);
  if (itens.empty()) return;  // the first item keeps what it had
  // Items once created stay; those this build does not reuse are emptied
  // and hidden.
  for (int i : IndicesDe("mnuI"))
    if (i >= static_cast<int>(itens.size())) {
      DefineLegenda("mnuI", i, "");
      DefineVisivel("mnuI", i, false);
      DefineMarcado("mnuI", i, false);
    }
  for (size_t i = 0; i < itens.size(); ++i) {
    const int indice = static_cast<int>(i);
    if (!ExisteItem("mnuI", indice)) CriaItem("mnuI", itens[i].legenda);
    DefineLegenda("mnuI", indice, itens[i].legenda);
    DefineVisivel("mnuI", indice, true);
    DefineMarcado("mnuI", indice, itens[i].marcado);
  }
}

void LigaComandosListas(const Registro& servicos) {
  // The chosen item alone carries the check mark; its caption is the
  // window's choice from now on.
  LigaJanela1("mnuI_Click", [&servicos](int Index) {
    if (Marcado("mnuI", Index)) return;
    for (int i : IndicesDe("mnuI")) DefineMarcado("mnuI", i, i == Index);
    if (SessaoAtual().ModoTeste != "Teste") DefineTag("mnuArquivo", 23, "OK");
    GravaConfig(kAplicacao, kSecaoPref, ChaveIndiceTicker(SessaoAtual().NumJanela), LegendaCanonica("mnuI", Index));
    // The tape shows the new list at once.
    std::string vazio;
    if (ComandosGrafico* j = servicos.Servico<GraficosDoProcesso>().Janela(1)) j->MontaTi(vazio);
  });
}

}  // namespace qv
