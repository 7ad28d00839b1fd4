/*
 * Wires the chart folder into the registry in one pass. It first creates the table of chart
 * windows, then the objects that answer for chart window 1, the action executor, the spreadsheet
 * link, the window commands and the intraday token. It ends by listing the services the chart
 * depends on, each under the name "chart".
 */
#include "chart/janela/liga_chart.h"

#include "app/controle_inet.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/marcas_carga.h"
#include "chart/carga/sinais_janela.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/janela/comandos_janela1.h"
#include "chart/janela/executor_acoes_qt.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/servico_barra.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servico_layout.h"
#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/estrategia_da_janela.h"
#include "chart/janela/ligacoes_janela.h"
#include "chart/janela/servicos_historico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/janela/tabela_graficos.h"
#include "chart/legendas/planilha_link.h"
#include "common/servico_acoes.h"
#include "data/frm_atualizar.h"
#include "platform/dialogos.h"
#include "platform/itens_menu.h"
#include "platform/relogio.h"

namespace qv {

// The table comes first because three of the objects below are built on it. Dialogos, Relogio and
// ServicoAcoes are fetched while this function runs, not when a window first needs them.
void LigaChart(Registro& r) {
  // The table of this process's chart windows.
  const TabelaGraficos& graficos = r.Cria<GraficosDoProcesso, TabelaGraficos>(r);
  // What the lower folders ask of chart window 1.
  r.Cria<ProgramaDoBanco, BancoDoGrafico>(r.Servico<Dialogos>(), r.Servico<Relogio>(), graficos);
  r.Cria<JanelaDosServicos, Grafico1DosServicos>(graficos);
  // Two steps instead of one Cria: Guarda keeps the object and returns a reference to it, which is
  // then registered under the interface GraficoConsultado.
  Grafico1Consultado& consultado = r.Guarda<Grafico1Consultado>(graficos);
  r.Registra<GraficoConsultado>(consultado);
  // The queued actions run on the event loop.
  r.Guarda<ExecutorAcoes>(r.Servico<ServicoAcoes>(), r.Servico<Relogio>());
  // The spreadsheet link the chart windows of this program share.
  r.Cria<LinkPlanilhas, LinkPlanilhas>();
  RegistraComandosJanela1(r);
  // The intraday request token, whose pieces the layout commands cut.
  r.Cria<TokenIntraday, TokenIntraday>();

  // These lines create nothing; they only declare dependencies. A service the chart newly comes to
  // depend on gets its line here.
  r.Requer<ServicoAcoes>("chart");
  r.Requer<ControleInet>("chart");
  r.Requer<ServicoMenusJanela>("chart");
  r.Requer<ItensMenu>("chart");
  r.Requer<ServicoLayout>("chart");
  r.Requer<SimuladorDosGraficos>("chart");
  r.Requer<FerramentasDoGrafico>("chart");
  r.Requer<ServicoComandosJanela>("chart");
  r.Requer<ServicoDownloadJanela>("chart");
  r.Requer<ServicoConsultaJanela>("chart");
  r.Requer<ServicoEstudosJanela>("chart");
  r.Requer<ServicoLigacoesJanela>("chart");
  r.Requer<EstrategiaDaJanela>("chart");
  r.Requer<ExecucaoSinais>("chart");
  r.Requer<MarcasCarteiraCarga>("chart");
  r.Requer<ServicoBarraFerramentas>("chart");
  r.Requer<ProgramaDoAtualizador>("chart");
}

}  // namespace qv
