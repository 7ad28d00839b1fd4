#pragma once
// The strategy record of a chart window as the window's own commands reach
// it: the layouts save and restore it, a study menu hands a pane's study
// its side, the window's first start installs the preferred one. The
// strategy folder keeps the record with the window's other state of its
// own, lays the copies the paint reads over it, and registers this service.
#include "chart/pintura/definicao_estrategia.h"

namespace qv {

struct JanelaPintura;
struct PreferenciasInicio;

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
};

}  // namespace qv
