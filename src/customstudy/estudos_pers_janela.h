#pragma once
// The custom-study runner's side of the chart windows of this process: each
// window's run state and script module, the stages the runner calls, and
// what a window's load and close ask of it (its window part).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/estudo_do_painel.h"
#include "common/consulta_grafico.h"
#include "customstudy/runner/z2_generico.h"
#include "platform/dialogos.h"

#include <map>
#include <memory>

namespace qv {

class Solvane;

class EstudosPersDaJanela {
 public:
  // Without stages of its own it runs with the least ones. `relogio`: what
  // the formulas' dates and times read; `janela1`: the chart window whose
  // contract the add-on data follow; `dialogos`: where the formulas' message
  // boxes show.
  // The add-on's lost-session program is registered by a folder above this
  // one: it is taken from `registro` when a window's working set is made.
  // `solvane`: the program's add-on values, which the hidden window's poll
  // shares.
  EstudosPersDaJanela(const Relogio& relogio, const Registro& registro, GraficoConsultado& janela1,
                      Solvane& solvane, EtapasEstudoPers* etapas, Dialogos& dialogos)
      : relogio_(relogio),
        registro_(registro),
        janela1_(janela1),
        solvane_(solvane),
        etapas_(etapas),
        dialogos_(dialogos) {}
  // The program's stages, once the subsystems that give them are wired.
  void DefineEtapas(EtapasEstudoPers* etapas) { etapas_ = etapas; }

  // A load of the window begins: the temporary files and results of its
  // custom studies go.
  void LimpaEstPers(int janela);
  // The window closed: what is kept for its panes goes.
  void JanelaFechada(int janela);
  // Runs the named custom study (caption without ": ") in the pane slot; it
  // may move the study to the price pane by setting the slot to 3.
  void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot);

  // The working set of a window (made on first use).
  JanelaEstudosPers& Janela(int janela);
  size_t Janelas() const { return janelas_.size(); }

 private:
  const Relogio& relogio_;
  const Registro& registro_;
  GraficoConsultado& janela1_;
  Solvane& solvane_;
  EtapasEstudoPers* etapas_;
  Dialogos& dialogos_;
  EtapasMinimas minimas_;
  std::map<int, std::unique_ptr<JanelaEstudosPers>> janelas_;
};

// The pane dispatch runs the custom studies a pane text names through
// `estudos` (the pane-study entry kEstudoPersonalizado).
void LigaEstudosPersDoPainel(Registro& r, EstudosPersDaJanela& estudos);

inline constexpr const char* kParteEstudosPers = "estudos_personalizados";

// The chart windows' part that tells `estudos` of each window's loads and
// close: what the custom studies keep per window would otherwise outlive
// the series it was made for, and grow with each window opened.
class ParteEstudosPers : public ParteJanela {
 public:
  explicit ParteEstudosPers(EstudosPersDaJanela& estudos) : estudos_(estudos) {}
  void CargaIniciada(JanelaDaParte& j) const override;
  void Fechando(JanelaDaParte& j) const override;

 private:
  EstudosPersDaJanela& estudos_;
};

}  // namespace qv
