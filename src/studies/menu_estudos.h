#pragma once
// The Estudos and strategy commands of a chart window: the dispatch of the
// Estudos items (by their index, never by their caption), the trend lines
// with their three questions, the gap, tops-and-bottoms and pivot switches,
// the ready-made and contract signal studies, the custom studies picked from
// their menus, the strategy items, the DMI mode and the command that
// forgets the remembered study parameters.
#include "platform/dialogos.h"
#include "chart/janela/comandos_estudos_janela.h"
#include "studies/carrega_estudo.h"
#include "studies/estudos_preco.h"
#include "studies/menus_compostos.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// What the custom-study loader leaves after asking the pane and the
// parameters: the slot ("0" to "2" an auxiliary pane, "3" the price pane),
// the four variables, the levels of the pane and the extra value.
struct EstudoPersCarregado {
  int iSVC = 0;
  std::array<double, 4> fVar{};
  int NivelSV = 0, NivelSC = 0;
  std::string ExtraEstudo;
};

// The windows and loaders of the subsystems above study selection that
// these commands open. Until each one is built its least form says so.
class RecursosEstudos : public OpcoesAnaliseAutomatica {
 public:
  static constexpr const char* kNomeServico = "janelas dos comandos de estudos";
  virtual void EscolherEstudos() = 0;     // the studies that open with the program
  virtual void AplicarEstrategia() = 0;   // the strategy window on the chart
  virtual void EstrategiaConjunto() = 0;  // the strategy window for a set of symbols
  virtual void AjudaRobos() = 0;          // the robot help page
  virtual void RobosProntos() = 0;        // the ready-robots menu
  virtual void AlarmeMM() = 0;            // the price and moving-average alarms
  // The custom-study loader: asks the pane (for an auxiliary-pane study;
  // GIndex 0..3 names it instead, 4 asks) and the parameters (Reload3: the
  // pane's reload button asks them again); nothing when it could not load
  // the study.
  virtual std::optional<EstudoPersCarregado> Generico(JanelaEstudos& j, const std::string& nome, int GIndex,
                                                      bool Reload3) = 0;
};

// The least form: each window or loader answers that it is not available.
class RecursosEstudosPendentes : public RecursosEstudos {
 public:
  // `dialogos`: where the answer shows.
  explicit RecursosEstudosPendentes(Dialogos& dialogos) : dialogos_(dialogos) {}

  void Mostra(std::string& ConfigAnal) override;
  void EscolherEstudos() override;
  void AplicarEstrategia() override;
  void EstrategiaConjunto() override;
  void AjudaRobos() override;
  void RobosProntos() override;
  void AlarmeMM() override;
  std::optional<EstudoPersCarregado> Generico(JanelaEstudos& j, const std::string& nome, int GIndex,
                                              bool Reload3) override;

 protected:
  Dialogos& dialogos_;
};

// The captions of the ready-made signal rows (mnuSS, 34 rows) and of the
// contract rows (mnuSSFut, 21 rows); "-" separates, "Categoria:" heads.

void mnuEstudos_Click(JanelaEstudos& j, RecursosEstudos& r, int Index);
void mnuLinhasTendencia_Click(JanelaEstudos& j);
void AlternaGap(JanelaEstudos& j);
void mnuTopoFundo_Click(JanelaEstudos& j);
void mnuPivot_Click(JanelaEstudos& j);
void mnuSS_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int Index);
void mnuSSFut_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int Index);
// A custom-study item (": " and the study name) with its check mark.
void EstPers_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, RecursosEstudos& r, const std::string& legenda,
                   bool marcado);
// Stores the pane study text of a loaded custom study (for the price pane
// the empty text when its item was checked: a second click takes it off),
// keeps its variables and levels as the study's defaults and repaints.
void GravaEstudoPers(JanelaEstudos& j, const std::string& nome, const EstudoPersCarregado& c, bool marcado);
void mnuEstrategias_Click(JanelaEstudos& j, RecursosEstudos& r, int Index);
void mnuEstOrig_Click(Dialogos& d);
// The DMI mode 0, 1 or 2 stored and the chart repainted; the mode whose item
// carries the check mark.
int mnuCDMI_Click(JanelaEstudos& j, int Index);

}  // namespace qv
