#pragma once
// frmIBOV, the index and list panel ("iB") beside chart window 1: the index
// symbols, an index's members or a personal list; a double-click or Enter
// opens the entry in chart window 1, the rotation opens them one after the
// other, and the layout list applies a saved layout to the chart. One per
// process, owned by chart window 1.
#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QListWidget;
class QTimer;
class QToolButton;

namespace qv {

class GraficosDoProcesso;

class frmIBOV : public QWidget {
  Q_OBJECT

 public:
  // `graficos`: the chart windows whose window 1 the panel opens entries in.
  frmIBOV(const GraficosDoProcesso& graficos, QWidget* dono);
  ~frmIBOV() override;

  static frmIBOV* Aberto();
  // mnuIBOV_Click: an empty Pref\mnuIBOV, chart window 1 shown, the panel
  // shown over it and File item 19 ticked.
  static void mnuIBOV_Click(const GraficosDoProcesso& graficos);
  // True when the panel last closed because its owner was closing.
  static bool& IBOVAberto();
  // The panel's Top and Left to Pref (the chart window's exit).
  void GravaPosicao();

  void PlayPause_Click(int Index);
  // The staff batch's start: the list chosen by its name, the rotation on
  // with the first interval.
  void IniciaRodizioDaLista(const std::string& lista);
  void lstIBOV_DblClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Posiciona();
  void CarregaLayouts();
  void CarregaEscolhas();
  void cboInd_Click();
  void cboLayout_Click();
  void chkRod_Click();
  void cboRod_Click();
  void Timer1_Timer();

  QComboBox *cboLayout_, *cboInd_, *cboRod_;
  QCheckBox* chkRod_;
  QToolButton* PlayPause_;
  QListWidget* lstIBOV_;
  QTimer* Timer1_;
  bool TravaIntervalo = false;
  bool IBOVVisto = false;
  std::string tagLista_;  // "ANALISA" between opening an entry and analysing it
  bool fechandoComDono_ = false;
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv
