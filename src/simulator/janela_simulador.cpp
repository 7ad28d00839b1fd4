/*
 * Keeps the last delivery of trades and shows it in a single simulator window. A search enters
 * through Mostra, which stores a copy together with the bars of chart window 1; the menu enters
 * through mnuMLP_Click, which reuses that copy. Both end in Abre, which makes the window when
 * there is none and loads the copy into it.
 */
#include "simulator/janela_simulador.h"

#include "chart/janela/comandos_grafico.h"
#include "chart/carga/serie_barras.h"
#include "chart/janela/graficos_do_processo.h"
#include "common/sessao.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"

namespace qv {

SimuladorDoPrograma::~SimuladorDoPrograma() { delete janela_.data(); }

void SimuladorDoPrograma::Mostra(const EntregaSimuladorMLP& entrega, QWidget* grafico) {
  ultima_ = CopiaEntrega(entrega);
  GraficosDoProcesso* g = r_.Procura<GraficosDoProcesso>();
  // Without chart window 1 the copy simply goes on with no bars or symbol added here.
  if (const ComandosGrafico* j = g ? g->Janela(1) : nullptr) {
    const SerieBarras& s = j->Serie();
    for (int k = 1; k <= s.n(); ++k) ultima_->barrasGrafico.push_back({s.Dia(k), s.Hora(k), s.Abert(k)});
    ultima_->simboloGrafico = j->SimboloCarregado();
  }
  Abre(grafico);
}

void SimuladorDoPrograma::mnuMLP_Click() {
  Dialogos& dialogos = r_.Servico<Dialogos>();
  GraficosDoProcesso* g = r_.Procura<GraficosDoProcesso>();
  ComandosGrafico* j = g ? g->Janela(1) : nullptr;
  // While the strategy screen holds the chart its menus open nothing.
  if (j && !j->TickerHabilitado()) {
    dialogos.Mensagem("Menu travado pela tela de Estratégias (tecla F12).", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  if (!ultima_) {
    dialogos.Mensagem("Nenhuma busca deixou operações para o simulador.\r\n\r\n"
                       "Faça a busca na tela de Estratégias (tecla F12) com a opção MLP marcada.",
                       "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  Abre(j ? j->JanelaQt() : nullptr);
}

// Needs ultima_ filled, as it is dereferenced below: Mostra sets it first, and the menu returns
// early while it is empty.
void SimuladorDoPrograma::Abre(QWidget* grafico) {
  if (!janela_) {
    janela_ = new FrmMLP(r_.Servico<Dialogos>(), historico_, r_.Servico<GraficosDoProcesso>());
    if (const Relogio* relogio = r_.Procura<Relogio>()) janela_->UsaRelogio(*relogio);
  }
  janela_->show();
  janela_->raise();
  janela_->activateWindow();
  janela_->Carrega(*ultima_, grafico, SessaoAtual().NumJanela);
}

}  // namespace qv
