#pragma once
// "Escolher quais estudos abrir junto com o programa" (frmEstudos): the
// studies a chart window opens with, entry by entry. It only stores; what
// it stores acts when a chart window next starts.
#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;

namespace qv {

class Dialogos;

class frmEstudos : public QDialog {
 public:
  frmEstudos(Dialogos& dialogos, QWidget* dono);
  void MostraEstado();
  void Salva();

 private:
  Dialogos& dialogos_;
  QComboBox* cmdEstudos_;
  QRadioButton* optEst_[2];
  QLabel* lblParam_;
};

// Shown modally over `dono`, built afresh at each opening.
void MostraFrmEstudos(Dialogos& dialogos, QWidget* dono);

}  // namespace qv
