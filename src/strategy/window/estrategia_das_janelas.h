#pragma once
// The chart windows' strategy service: the record and its readers' copies
// (definicao_janela.h), and what the strategy window asks of a chart
// through its commands, each over the paint state the window hands.
#include "chart/janela/estrategia_da_janela.h"

namespace qv {

struct EstadoAluguel;

class EstrategiaDasJanelas : public EstrategiaDaJanela {
 public:
  // `aluguel`: the program's one signal-rental link, which the description
  // and the strategy window's readings name.
  explicit EstrategiaDasJanelas(const EstadoAluguel& aluguel) : aluguel_(aluguel) {}

  DefinicaoEstrategia Le(const JanelaPintura& j) const override;
  void Aplica(const DefinicaoEstrategia& d, JanelaPintura& j) const override;
  void InstalaInicial(const PreferenciasInicio& p, JanelaPintura& j) const override;

  std::string Descreve(const JanelaPintura& j, bool curta) const override;
  GraficoDaEstrategia LeGrafico(const JanelaPintura& j) const override;
  SessaoPregao Sessao(const JanelaPintura& j) const override;
  std::unique_ptr<EstrategiaParaCorrida> ParaCorrida(const PedidoCorrida& p, const JanelaPintura& j) const override;
  RelatorioDaJanela MostraRelatorio(QWidget* dono, Dialogos& dialogos, const DefinicaoEstrategia& d,
                                    const PedidoRelatorio& p, JanelaPintura& j, const SerieBarras& serie,
                                    const std::string& ticker) const override;

 private:
  const EstadoAluguel& aluguel_;
};

}  // namespace qv
