/*
 * Forwards each request about a chart window's strategy to a free function, over the paint state
 * the caller passes in. The object holds only a reference to the rental link, so that link must
 * outlive it. Applying a definition, installing the initial one and showing the report take the
 * state as mutable; the other calls take it const.
 */
#include "strategy/window/estrategia_das_janelas.h"

#include "chart/pintura/contexto_pintura.h"
#include "strategy/definicao_janela.h"
#include "strategy/descricao_estrategia.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/corrida_janela.h"
#include "strategy/window/juncao_grafico.h"
#include "strategy/window/relatorio_janela.h"

namespace qv {

DefinicaoEstrategia EstrategiaDasJanelas::Le(const JanelaPintura& j) const { return DefinicaoDaJanela(j); }

void EstrategiaDasJanelas::Aplica(const DefinicaoEstrategia& d, JanelaPintura& j) const {
  AplicaDefinicaoNaJanela(d, j);
}

void EstrategiaDasJanelas::InstalaInicial(const PreferenciasInicio& p, JanelaPintura& j) const {
  InstalaEstrategiaInicial(p, j);
}

std::string EstrategiaDasJanelas::Descreve(const JanelaPintura& j, bool curta) const {
  return DescreveEstrategia(FontesDaJanela(j, aluguel_), curta);
}

GraficoDaEstrategia EstrategiaDasJanelas::LeGrafico(const JanelaPintura& j) const {
  return LeGraficoDaEstrategia(j, aluguel_);
}

// Dereferences j.sessao without a test, so the state must already have its session set.
SessaoPregao EstrategiaDasJanelas::Sessao(const JanelaPintura& j) const { return SessaoDaJanela(j, *j.sessao); }

std::unique_ptr<EstrategiaParaCorrida> EstrategiaDasJanelas::ParaCorrida(const PedidoCorrida& p,
                                                                         const JanelaPintura& j) const {
  // The caller gets a base pointer, while the refusal text and the optional strategy sit in the
  // derived LeituraEstrategiaCorrida, so reaching them takes a downcast.
  return std::make_unique<LeituraEstrategiaCorrida>(
      EstrategiaDoGrafico(p.d, j, p.txtAplica, p.fator, p.acumula, p.nomes));
}

RelatorioDaJanela EstrategiaDasJanelas::MostraRelatorio(QWidget* dono, Dialogos& dialogos,
                                                        const DefinicaoEstrategia& d, const PedidoRelatorio& p,
                                                        JanelaPintura& j, const SerieBarras& serie,
                                                        const std::string& ticker) const {
  // The short description is built before the report function runs, so it reflects j as it stood
  // before any change made there.
  return MostraRelatorioDaEstrategia(dono, dialogos, d, j, p, serie, ticker, Descreve(j, true));
}

}  // namespace qv
