/*
 * Carries strategy data between a chart window and the strategy window. Clearing reads the whole
 * definition, drops its on-flags and hands it back, while the robot switch is written in place.
 * The reader builds a plain snapshot from which ModeloEstrategia then works, so its rules need no
 * pointer into the chart.
 */
#include "strategy/window/juncao_grafico.h"

#include "strategy/acoes_sinal.h"

#include "chart/janela/comandos_grafico.h"
#include "common/sessao.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudos_tendencia.h"
#include "strategy/definicao_janela.h"


namespace qv {

void LimpaDefinicao(ComandosGrafico& grafico) {
  DefinicaoEstrategia d = grafico.LeEstrategia();
  d.Strat = false;
  d.RbtOK = d.RbtZQOP = false;
  grafico.DefineEstrategia(d);
}

void DesligaRobo(ComandosGrafico& grafico) { DefinicaoDe(grafico.Partes()).RbtOK = false; }

GraficoDaEstrategia LeGraficoDaEstrategia(const JanelaPintura& j, const EstadoAluguel& aluguel) {
  GraficoDaEstrategia g;
  const EstadoJanelaGrafico& e = j.grafico;
  g.NumJanela = e.valores.janela;
  g.AluguelAtivo = aluguel.AluguelAtivo;
  g.simbolo = e.tagTicker;
  g.titulo = e.valores.titulo;
  g.periodo = std::string(TextoPeriodo(e.valores.periodo));
  g.diasVisiveis = e.visao.Dias;
  for (size_t k = 0; k < 3; ++k) {
    g.painelVisivel[k] = j.controles.p2Mostrado[k];
    g.tagPainel[k] = j.controles.tagP2[k];
    // One visible pane is enough to set cboGraf2, which AbreEstudos tests before it looks at the
    // pane studies.
    if (g.painelVisivel[k]) g.cboGraf2 = 1;
  }
  const MenusPintura& m = j.menus;
  g.mnuDidi = m.mnuDidi;
  g.mnuAutoAnalise = m.mnuEstudos[0];
  g.mnuLinhasTendencia = m.mnuEstudos[3];
  g.mnuTopoFundo = m.mnuEstudos[7];
  g.mnuParabolico = m.mnuEstudos[9];
  g.mnuHiLo = m.mnuEstudos[10];
  g.mnuMMS1 = m.mnuMA[1];
  // A null pointer here, or for the legends below, leaves the snapshot's defaults in place;
  // j.sessao is dereferenced directly and must be set.
  if (const EstadoEstudosTendencia* t = j.estudosTendencia) {
    for (size_t i = 1; i <= 3; ++i) {
      g.PMM[i] = t->PMM[i];
      g.PMME[i] = t->PMME[i];
    }
    g.AFs = t->sar.AFs;
    g.AFm = t->sar.AFm;
    g.SarSuave = t->sar.SarSuave;
    g.HiLo = t->HiLo;
    g.HiLoRomp = t->HiLoRomp;
  }
  if (const DadosLegendasEstudos* l = j.legendasEstudos) {
    g.ConfigAnal = l->ConfigAnal;
    g.LTend1 = l->LTend1;
    g.LTend2 = l->LTend2;
    g.LTend3 = l->LTend3;
    g.TopFund = l->TopFund;
  }
  const Sessao& s = *j.sessao;
  g.Log_Email = s.Log_Email;
  g.offline = s.ModoTeste == "Teste";
  g.D0 = e.d0;
  g.chkMegaHist = e.megaHist;
  return g;
}

}  // namespace qv
