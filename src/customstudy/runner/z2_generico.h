#pragma once
// z2_Generico: one run of one custom study in one pane of a chart window,
// from the paint or from the housekeeping timer. Preparation, the choice
// between a special study, the formula path and the restore of a pane's
// last study, the common stage, then the price-pane or auxiliary-pane paint
// with its signals.
//
// The stages that are not the runner's own (the stored definition, the
// reuse of earlier results, the special studies' kernels, the rules, the
// auxiliary pane) are reached through EtapasEstudoPers; EtapasMinimas gives
// the least form of each, which the program replaces stage by stage.
#include "chart/pintura/contexto_pintura.h"
#include "customstudy/grafico_estudo_pers.h"
#include "customstudy/runner/especiais.h"
#include "customstudy/runner/execucao_estudo.h"
#include "customstudy/runner/painel_preco.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// What the evaluation stage leaves: the lines ready, or the pane waiting.
enum class ResultadoAvaliacao { Pronto, Espera };

// The runner's per-window working set: its run state, the engine's view of
// the window and the script module the formulas run in.
struct JanelaEstudosPers {
  explicit JanelaEstudosPers(const Relogio& relogio) : motor(relogio) {}
  EstadoEstudosPers estado;
  GraficoEstudoPers grafico;
  MotorFormulas motor;
};

class EtapasEstudoPers {
 public:
  virtual ~EtapasEstudoPers() = default;
  // The stored definition read without questions for pane e.Index: stores
  // the line definitions for the pane, sets the default variables, the
  // pane's levels, zero line and step flag, and the rule clauses. A study
  // without a stored definition changes nothing.
  virtual void Generico(ContextoPintura& c, ExecucaoEstudoPers& e) = 0;
  // The pane's variables, levels and zero line from its pane study text.
  virtual void CarregaParamP2(ContextoPintura& c, ExecucaoEstudoPers& e) = 0;
  // The lines of a special study from the chart's bars and e.fVar as the
  // pane-variable step left them.
  virtual void CalculaEspecial(ContextoPintura& c, EstudoEspecial tipo, ExecucaoEstudoPers& e) = 0;
  // The pane's last study name in the load mode; none without a stored run.
  virtual std::optional<std::string> EstudoGuardado(ContextoPintura& c, int painel) = 0;
  // The lines of a formula study: computed, continued or restored, and kept
  // as the pane's results text (section "execEstPers-Results") from the
  // engine's own values, texts included.
  virtual ResultadoAvaliacao Avalia(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j) = 0;
  // A strategy search over processed studies keeps nothing of the pane: no
  // pane of the window may restore in place of evaluating, and the program
  // also deletes the pane's stored run state and study-result cache file.
  virtual void LimpaEstrategia(ContextoPintura& c, int painel, JanelaEstudosPers& j);
  // The pane's waiting display; true asks the runner to run the pane's
  // study again from the start, once, in place.
  virtual bool Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) = 0;
  // The rule pass of the study, its calls going to `marcas`; null when the
  // study has no rules.
  virtual std::unique_ptr<PassoRegrasBarra> Regras(ContextoPintura& c, ExecucaoEstudoPers& e,
                                                   MarcasSinalEstudo& marcas) = 0;
  // The auxiliary pane: set-up, lines, levels, read-outs and signals.
  virtual void PintaAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j,
                             PassoRegrasBarra* regras) = 0;
  // The spreadsheet cells of the run.
  virtual void Planilha(ContextoPintura& c, const ExecucaoEstudoPers& e) = 0;
  // The window closed or its studies were cleared: whatever the stages keep
  // per pane of it goes.
  virtual void EsqueceJanela(int janela) { (void)janela; }
};

// The least stages: the pane variables from the pane study text, a full
// evaluation at every run, the results kept only when they changed, the
// waiting mark, and nothing for what is not built yet.
class EtapasMinimas : public EtapasEstudoPers {
 public:
  void Generico(ContextoPintura&, ExecucaoEstudoPers&) override {}
  void CarregaParamP2(ContextoPintura& c, ExecucaoEstudoPers& e) override;
  void CalculaEspecial(ContextoPintura&, EstudoEspecial, ExecucaoEstudoPers&) override {}
  std::optional<std::string> EstudoGuardado(ContextoPintura& c, int painel) override;
  ResultadoAvaliacao Avalia(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j) override;
  bool Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) override;
  std::unique_ptr<PassoRegrasBarra> Regras(ContextoPintura&, ExecucaoEstudoPers&, MarcasSinalEstudo&) override {
    return nullptr;
  }
  void PintaAuxiliar(ContextoPintura&, const ExecucaoEstudoPers&, JanelaEstudosPers&, PassoRegrasBarra*) override {}
  void Planilha(ContextoPintura&, const ExecucaoEstudoPers&) override {}
};

// The engine's view of the window for the run: bars, visible range,
// variables, pane, symbol, period, settings and script module.
void LigaGraficoEstudo(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j);
// A run left a line of the study empty: the chart's status line says why
// after the paint (each failure once per paint).
void RelataFalhaEstudo(ContextoPintura& c, const std::string& estudo, const std::string& falha);
// Evaluates the study's formulas from `inicio` (0 the first visible bar,
// 1 the whole history) and reads the engine's values into e's lines, once.
void AvaliaFormulas(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j, int inicio);

// The pane's variables, levels and zero line from its pane study text
// (section "P2(<pane>)", key "<window>-1"), item by item.
void CarregaParamP2DoPainel(ContextoPintura& c, ExecucaoEstudoPers& e);

// The pane's variables: in an optimisation the pane's copies drive them;
// otherwise the pane study text does and the copies follow.
void VariaveisDoPainel(ContextoPintura& c, ExecucaoEstudoPers& e, EtapasEstudoPers& etapas);

// The special-study frame: false when `Estudo` names none of the three;
// otherwise the lines are computed (Stop ATR and Keltner move Index to 3).
bool ExecutaEstudoEspecial(ContextoPintura& c, ExecucaoEstudoPers& e, int& Index, EtapasEstudoPers& etapas,
                           JanelaEstudosPers& j);

// The run. `Index` is the caller's pane variable: a study that belongs to
// the price pane sets it to 3.
void z2_Generico(ContextoPintura& c, double CatWidth, std::string Estudo, int& Index, EtapasEstudoPers& etapas,
                 JanelaEstudosPers& j);

}  // namespace qv
