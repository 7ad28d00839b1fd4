#pragma once
// "Cores e Configs do Fibonacci" (frmCorFibo): colour, line style, width,
// visibility and percentage of each of the 16 Fibonacci levels, one set for
// the white background and one for the black. It shows what is stored at
// every activation and choice, writes only on "Salvar" or on the reset of
// both sets, and repaints its chart window after either.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class ComandosGrafico;
class Dialogos;

class frmCorFibo : public QDialog {
 public:
  frmCorFibo(Dialogos& dialogos, ComandosGrafico* grafico, QWidget* dono);

  void MostraSelecionado();
  void Salva();
  void Restaura();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  int Fundo() const;
  int Nivel() const;
  void Visibilidade();

  Dialogos& dialogos_;
  ComandosGrafico* grafico_;
  QRadioButton* optFundo_[2];
  QComboBox* cmdEstudos_;
  QCheckBox* chkInvisivel_;
  QLabel* rotulos_[3];
  QComboBox* cboCor_;
  QComboBox* cboEstilo_;
  QComboBox* cboEspessura_;
  QLineEdit* txtPerc_;
};

}  // namespace qv
