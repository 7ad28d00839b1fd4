#include "menus/liga_menus.h"

#include "feeds/janela_w.h"
#include "menus/analise_noturna_qt.h"
#include "menus/barra_ferramentas.h"
#include "menus/comandos_arquivo.h"
#include "menus/comandos_est_pers.h"
#include "menus/comandos_estudos.h"
#include "menus/comandos_exportar.h"
#include "menus/comandos_listas.h"
#include "menus/liga_comandos_paginas.h"
#include "menus/liga_comandos_web.h"
#include "menus/comandos_manutencao.h"
#include "menus/comandos_preferencias.h"
#include "menus/comandos_telas.h"
#include "menus/menu_desenhar.h"
#include "chart/janela/graficos_do_processo.h"
#include "menus/comandos_janela.h"
#include "menus/conexao_programa.h"
#include "menus/frm_abrindo.h"
#include "menus/frm_botao1.h"
#include "menus/frm_menus.h"
#include "menus/menus_janela.h"
#include "menus/painel_ordens_menus.h"
#include "app/janelas_grafico.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servicos_janela.h"
#include "common/consulta_grafico.h"
#include "menus/despacho_menus.h"
#include "data/pega_url.h"
#include "drawing/servico_menu_desenhar.h"
#include "layout/servico_menus_est_pers.h"
#include "studies/carrega_estudo.h"
#include "data/con_db.h"
#include "platform/relogio.h"

namespace qv {

void LigaMenus(Registro& r) {
  r.Cria<ServicoMenusJanela, MenusDaJanela>();
  r.Cria<ItensMenu, ItensDoContainer>();
  r.Cria<ServicoComandosJanela, ComandosDaJanela>(r.Servico<Relogio>(), r.Servico<GraficosDoProcesso>());
  RegistraComandosDaJanela(r);
  // The chart windows' toolbar.
  r.Cria<ServicoBarraFerramentas, BarraDoPrograma>(r.Servico<ProgramaDoBanco>(), r.Servico<GraficosDoProcesso>());
  r.Cria<ServicoMenuDesenhar, MenuDesenharDoGrafico>(r);  // the price pane's right-button pop-up
  r.Cria<DialogoPainelAlvo, PainelAlvoQt>(r.Servico<GraficosDoProcesso>());
  r.Cria<JanelasDoPrograma, JanelasDoProgramaQt>(r);
  // File menu item 0, Alt+Backspace; the lost session goes through the same switch.
  r.Cria<ProgramaDaBusca, BuscaDosMenus>(r.Cria<ProcessoConexao, ConexaoDoPrograma>(r), r.Servico<Dialogos>(), r);
  r.Cria<AvisoAbrindo, frmAbrindo>(r.Servico<GraficosDoProcesso>());  // the layout opener's busy notice
  // A study saved or imported in the editor shows in the menus at once.
  r.Cria<ServicoMenusEstPers, MenusEstPersDoPrograma>(r.Servico<GraficosDoProcesso>());
  // The staff's night analysis: its timer ticks through the commands'
  // registry, and goes with it.
  r.Cria<AnaliseNoturna, AnaliseNoturna>();
  r.Requer<GraficoConsultado>("menus");
  r.Requer<JanelaOcultaW>("menus");
}

void LigaComandosMenus(const Registro& servicos) {
  LigaComandosArquivo(servicos);
  LigaComandosTelas(servicos);
  LigaComandosManutencao(servicos);
  LigaComandosEstudos(servicos);
  LigaComandosPaginas(servicos);
  LigaComandosEstPers(servicos);
  LigaComandosListas(servicos);
  LigaComandosExportar(servicos);
  LigaComandosPreferencias(servicos);
  LigaComandosWeb(servicos);
  // What the folders registered, by its id, over the container's own.
  LigaComandosRegistrados(servicos);
}

void DesligaComandosMenus() { DesligaTodosOsMenus(); }

void PreparaMenus() {
  PreparaMenuEstudos();
  PreparaMenuDesenhar();
  PreparaMenuAnalises();
}

}  // namespace qv
