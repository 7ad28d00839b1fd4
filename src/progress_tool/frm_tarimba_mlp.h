#pragma once
// The progress window of the simulator's automatic test of stops
// ("AutoTeste - Quorvex"): every 100 ms it reads the test section and shows
// the test, its stage, the candidate, its value, the range and the elapsed
// time; "Abortar" asks the test to stop. It ends when the test ends ("ij"
// = "99"), when the abort has been written or when the chart program is
// gone.
#include <QTimer>
#include <QWidget>

#include "platform/relogio.h"
#include "progress_tool/processo_tarimba.h"
#include "progress_tool/teste_tarimba_mlp.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class frmTarimbaMLP : public QWidget {
  Q_OBJECT

 public:
  frmTarimbaMLP(SecaoTesteTarimbaMLP& secao, ProcessoTarimba& processo, const Relogio& relogio,
                QWidget* pai = nullptr);
  void Timer1_Timer();
  void cmdAborta_Click();
  const VisorTesteMLP& Visor() const { return visor_; }

 private:
  SecaoTesteTarimbaMLP& secao_;
  ProcessoTarimba& processo_;
  const Relogio& relogio_;
  uint64_t inicio_;
  VisorTesteMLP visor_;
  QTimer Timer1_;
  QLabel *lblTeste_, *lblEtapa_, *lblCandidato_, *lblValor_, *lblFaixa_, *lblTempo_;
  QProgressBar* pgbTeste_;
  QPushButton* cmdAborta_;
};

}  // namespace qv
