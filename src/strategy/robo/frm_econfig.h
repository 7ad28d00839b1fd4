#pragma once
// frmEConfig, "Robô Config - Estratégia Automática": the chart's robot
// order settings (config_robo.h holds every rule; this window only shows
// the controls and hands the user's input to them). Modal over the strategy
// window; its result is the robot it was given, changed or not.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "strategy/robo/config_robo.h"

class QGridLayout;

namespace qv {

class FrmEConfig : public QDialog {
  Q_OBJECT

 public:
  FrmEConfig(const RoboConfigJanela& robo, const ContextoEConfig& contexto, Dialogos& dialogos, RoteadorRobo& roteador,
             QWidget* pai = nullptr);

  // What the window leaves: the robot, and whether it was dropped (the
  // strategy window's robot box is then unticked).
  const RoboConfigJanela& Robo() const { return robo_; }
  bool Aplicado() const { return aplicado_; }
  bool SoltouRobo() const { return soltaRobo_; }
  // Opens a page or a folder (the help page, the log folder).
  std::function<void(const std::string& alvo)> abre;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Mostra();  // the controls' state onto the widgets
  void Le();      // the widgets' texts and choices into the state
  void Reage(const std::function<void()>& f);
  void Foca();
  void AbreAjuda();
  bool PodeSair();
  // The steps of the constructor, in the order the controls are made (the
  // focus order follows it).
  void MontaCamposOrdem(QGridLayout* g, int& linha);
  void MontaCamposTimer(QGridLayout* g, int& linha);
  void MontaQuadrosAjuda();
  void MontaZQOP();
  void LigaAcoes();

  RoboConfigJanela robo_;
  ContextoEConfig x_;
  Dialogos& d_;
  RoteadorRobo& rot_;
  ControlesEConfig c_;
  bool aplicado_ = false, soltaRobo_ = false, mostrando_ = false;
  bool ajudaAjustes_ = false;  // fraAjuste1 and fraAjuste2 shown

  QLineEdit *txtNome_, *txtQtde_, *txtAtivo_, *txtPontos_, *txtPontosTimerE_, *txtLimiteTimerE_;
  QLineEdit *txtPontosTimer_, *txtLimiteTimer_, *txtHoraFim_;
  QComboBox *txtPontosSaida_, *cboTimerE_, *cboTimer_;
  QRadioButton *optAtivo0_, *optAtivo1_, *optPreco0_, *optPreco1_, *optVira0_, *optVira1_, *optRobot0_,
      *optRobot1_, *optZQOP0_, *optZQOP1_;
  QCheckBox *chkAjusteSaida_, *chkUsarFlecha_, *chkDesativa_;
  QPushButton *cmdOK_, *cmdZQOP_;
  QLabel *lblInt_, *lblInt2_, *lblInt3_, *lblLog_, *lblZQOP_;
  QFrame* fraZQOP_;
  QWidget* area_;
  QLabel *fraAjuste0_, *fraAjuste1_, *fraAjuste2_;
  QLabel *picTE_, *picT_, *lblTimer_;  // the timers' hover help
  QTimer *Timer012_, *TimerT_;
};

}  // namespace qv
