#pragma once
// The price-pane study switches of a chart window: each flips the check mark
// of its menu item (the switch the price painter reads), asks its parameters
// through input boxes, keeps the answers (some also as the values offered
// next time) and repaints. An answer that is not a number, a cancelled box or
// a value the study cannot compute stops the command with the invalid-value
// message; what was kept before the stop stays.
#include "chart/janela/comandos_estudos_janela.h"

#include <string>

namespace qv {

// The automatic-analysis options dialog: fills the options text, or leaves
// it empty when the user closes it without confirming.
class OpcoesAnaliseAutomatica {
 public:
  virtual ~OpcoesAnaliseAutomatica() = default;
  virtual void Mostra(std::string& ConfigAnal) = 0;
};

void mnuAuto_Click(JanelaEstudos& j, OpcoesAnaliseAutomatica& opcoes);
void mnuBBand_Click(JanelaEstudos& j);
void mnuCanal_Click(JanelaEstudos& j);
void mnuCiclo_Click(JanelaEstudos& j);
void mnuDidi_Click(JanelaEstudos& j, int Index);   // 0 simple, 1 exponential
void mnuEnvMM_Click(JanelaEstudos& j, int Index);  // 0 exponential, 1 simple
void mnuHiLo_Click(JanelaEstudos& j);
void mnuMMVol_Click(JanelaEstudos& j);
void mnuParabolico_Click(JanelaEstudos& j);
void mnuMA_Click(JanelaEstudos& j, int Index);     // average 1 to 10
void mnuME_Click(JanelaEstudos& j, int Index);

}  // namespace qv
