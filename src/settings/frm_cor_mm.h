#pragma once
// "Cores e Espessuras das Médias Móveis" (frmCorMM): colour, line style and
// width of each of the chart's 21 moving averages. It shows what is stored
// every time it is activated or another average is chosen, and writes only
// on "Salvar", after which it repaints its chart window.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace qv {

class ComandosGrafico;
class Dialogos;

class frmCorMM : public QDialog {
 public:
  frmCorMM(Dialogos& dialogos, ComandosGrafico* grafico, QWidget* dono);

  void MostraSelecionada();
  void Salva();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  Dialogos& dialogos_;
  ComandosGrafico* grafico_;
  QComboBox* cmdEstudos_;
  QComboBox* cboCor_;
  QComboBox* cboEstilo_;
  QComboBox* cboEspessura_;
  QPushButton* cmdSalvar_;
};

// The style rule of both style dialogs: a broken line takes width 1 and the
// width list is then closed.
void AplicaRegraEstilo(QComboBox* cboEstilo, QComboBox* cboEspessura);

}  // namespace qv
