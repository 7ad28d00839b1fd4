#pragma once
// The custom-study runner's side of the chart windows of this process: each
// window's run state and script module, the stages the runner calls, and
// what a symbol load asks of it.
#include "chart/janela/servicos_janela.h"
#include "chart/pintura/estudo_do_painel.h"
#include "common/consulta_grafico.h"
#include "customstudy/runner/z2_generico.h"
#include "platform/dialogos.h"

#include <map>
#include <memory>

namespace qv {

class EstudosPersDaJanela : public ServicoEstudosPersJanela {
 public:
  // Without stages of its own it runs with the least ones. `relogio`: what
  // the formulas' dates and times read; `janela1`: the chart window whose
  // contract the add-on data follow; `dialogos`: where the formulas' message
  // boxes show.
  // The add-on's lost-session program is registered by a folder above this
  // one: it is taken from `registro` when a window's working set is made.
  EstudosPersDaJanela(const Relogio& relogio, const Registro& registro, GraficoConsultado& janela1,
                      EtapasEstudoPers* etapas, Dialogos& dialogos)
      : relogio_(relogio), registro_(registro), janela1_(janela1), etapas_(etapas), dialogos_(dialogos) {}
  // The program's stages, once the subsystems that give them are wired.
  void DefineEtapas(EtapasEstudoPers* etapas) { etapas_ = etapas; }

  void LimpaEstPers(int janela) override;
  void JanelaFechada(int janela) override;
  void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) override;

  // The working set of a window (made on first use).
  JanelaEstudosPers& Janela(int janela);
  size_t Janelas() const { return janelas_.size(); }

 private:
  const Relogio& relogio_;
  const Registro& registro_;
  GraficoConsultado& janela1_;
  EtapasEstudoPers* etapas_;
  Dialogos& dialogos_;
  EtapasMinimas minimas_;
  std::map<int, std::unique_ptr<JanelaEstudosPers>> janelas_;
};

// The pane dispatch runs the custom studies a pane text names through
// `estudos` (the pane-study entry kEstudoPersonalizado).
void LigaEstudosPersDoPainel(Registro& r, ServicoEstudosPersJanela& estudos);

}  // namespace qv
