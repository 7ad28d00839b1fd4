#pragma once
// The strategy record of a chart window as the window's own commands reach
// it: the layouts save and restore it, a study menu hands a pane's study
// its side, the window's first start installs the preferred one, and the
// strategy window's readings and report go through the window's commands
// to it. The strategy folder keeps the record with the window's other state
// of its own, lays the copies the paint reads over it, and registers this
// service.
#include <array>
#include <memory>
#include <string>

#include "chart/escala/horario_pregao.h"
#include "chart/janela/leituras_estrategia.h"
#include "chart/pintura/definicao_estrategia.h"

class QWidget;

namespace qv {

class Dialogos;
class SerieBarras;
struct JanelaPintura;
struct PreferenciasInicio;

// A run's strategy as the strategy folder read it off the chart (the
// signal pass's rules, the back-test's inputs, the slots' sources), or why
// the run is refused. The chart carries it without looking in.
class EstrategiaParaCorrida {
 public:
  virtual ~EstrategiaParaCorrida() = default;
};

// What the strategy window hands with a run: its record, capital text,
// factor, accumulation and the slots' study names (the pane boxes' tips,
// then the price pane's study).
struct PedidoCorrida {
  DefinicaoEstrategia d;
  std::string txtAplica;
  double fator = 1;
  int acumula = 0;
  std::array<std::string, 4> nomes;
};

class EstrategiaDaJanela {
 public:
  static constexpr const char* kNomeServico = "estratégia da janela";
  virtual ~EstrategiaDaJanela() = default;
  // The record with what the readers hold laid over it.
  virtual DefinicaoEstrategia Le(const JanelaPintura& j) const = 0;
  // The record, and every reader's copy, set from the definition.
  virtual void Aplica(const DefinicaoEstrategia& d, JanelaPintura& j) const = 0;
  // A window's first start: the study of the first auxiliary pane gives the
  // chart's buys and sells (its slots, SaiCV and Strat from the
  // preferences). Any other start changes nothing here.
  virtual void InstalaInicial(const PreferenciasInicio& p, JanelaPintura& j) const = 0;

  // The strategy in words, with the program's rental link; curta: the
  // reports' short form.
  virtual std::string Descreve(const JanelaPintura& j, bool curta) const = 0;
  // What the strategy window reads of the chart when it opens.
  virtual GraficoDaEstrategia LeGrafico(const JanelaPintura& j) const = 0;
  // The session of the loaded chart as the signal pass reads it.
  virtual SessaoPregao Sessao(const JanelaPintura& j) const = 0;
  // The strategy a run hands its jobs, read after the application.
  virtual std::unique_ptr<EstrategiaParaCorrida> ParaCorrida(const PedidoCorrida& p,
                                                             const JanelaPintura& j) const = 0;
  // The back-test of the applied strategy in report mode over the loaded
  // bars, shown in the report window (owned by `dono`) when a trade was
  // closed; with signals, the tested period's start and the consumed signal
  // list are left on the chart.
  virtual RelatorioDaJanela MostraRelatorio(QWidget* dono, Dialogos& dialogos, const DefinicaoEstrategia& d,
                                            const PedidoRelatorio& p, JanelaPintura& j, const SerieBarras& serie,
                                            const std::string& ticker) const = 0;
};

}  // namespace qv
