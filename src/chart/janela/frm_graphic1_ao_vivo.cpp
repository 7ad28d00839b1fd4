// The chart window towards the live quote on its last bar (FazQM of the
// live links): its series and visible range, its header's choices, its
// readouts and the timer, and the repaints the record asks for.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/legendas/executa_formula.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/frm_graphic1_servicos.h"

#include <QCheckBox>
#include <QTimer>

namespace qv {

SerieBarras& AoVivoDaJanela::Serie() { return j_.estado_.serie; }
int AoVivoDaJanela::Cf() const { return j_.estado_.visao.Cf; }
void AoVivoDaJanela::DefineCf(int cf) { j_.estado_.visao.Cf = cf; }
std::string AoVivoDaJanela::SimboloChave() const { return j_.TagTicker; }
char AoVivoDaJanela::Periodo() const { return TextoPeriodo(j_.estado_.valores.periodo).front(); }
std::string AoVivoDaJanela::Intervalo() const { return j_.estado_.valores.intervalo; }
std::string AoVivoDaJanela::Titulo() const { return j_.estado_.valores.titulo; }
// The load keeps no period base yet: a weekly or monthly chart opens its
// new bar from the record and leaves the same period to the full update.
std::string AoVivoDaJanela::BasePeriodo() const { return {}; }
bool AoVivoDaJanela::DolarUlt() const { return j_.estado_.mnuDolarUlt; }
bool AoVivoDaJanela::Cursor() const { return j_.chkCursor && j_.chkCursor->isChecked(); }
EstadoAtualizacao& AoVivoDaJanela::Leituras() { return *j_.atualizacao_; }
void AoVivoDaJanela::ReiniciaTimerQM(int ms) {
  j_.TimerQM->stop();
  j_.LigaTimerQM(ms);
}
void AoVivoDaJanela::AtualizaCotacao() { j_.AtualizaCotacaoJanela(); }
void AoVivoDaJanela::MaxMin() { j_.MaxMin(0, 0); }
void AoVivoDaJanela::AplicaZoomQM() { j_.atualizacaoJanela_.AplicaZoomQM(); }
// The price pane is painted whole into its picture, the last bar with it;
// until its overlay is drawn on its own, the new last bar comes with a
// repaint of the pane.
void AoVivoDaJanela::DesenhaUltimoPreco() {
  const SerieBarras& s = j_.estado_.serie;
  Mostrada agora{s.n(), j_.estado_.visao.Cf, s.Le(s.n())};
  if (agora == mostrada_) return;
  mostrada_ = agora;
  j_.MaxMin(0, 0);
}
const Relogio& AoVivoDaJanela::RelogioJanela() const { return j_.registro_.Servico<Relogio>(); }
double AoVivoDaJanela::AvaliaFormula(const std::string& texto) { return ExecutaFormula(j_.formulas_, texto, 0); }

}  // namespace qv
