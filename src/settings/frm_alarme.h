#pragma once
// "Alarme de Médias Móveis e Preço" (frmAlarme): switches the moving-average
// and price alarms on and off. Everything it decides is written when an
// alarm is switched; the indicator (green on, red off) is the window's
// notion of the shown alarm and decides what the switch does.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qv {

class Dialogos;
class GraficoConsultado;

class frmAlarme : public QDialog {
 public:
  frmAlarme(Dialogos& dialogos, GraficoConsultado& janela1, QWidget* dono);

  void EscolheTipo();
  void MostraAlarmeMM();
  void MostraAlarmePreco();
  void NormalizaPreco();
  void Alterna();
  void ProcuraSom();
  void TestaSom();

 private:
  bool Preco() const;
  void Indicador(bool ligado);
  void PreencheOperadorESom(bool ligado, const std::string& operador, const std::string& som);
  void PreenchePapeis();

  Dialogos& dialogos_;
  GraficoConsultado& janela1_;
  bool ligado_ = false;
  QComboBox* cboTipo_;
  QComboBox* cboOperador_;
  QComboBox* cboAlarme_;
  QComboBox* cboPapel_;
  QLineEdit* txtPreco_;
  QLineEdit* txtSom_;
  QLabel* lblStatus_;
  QLabel* shpStatus_;
  QLabel* lblAlarme_;
  QLabel* lblPapel_;
  QLabel* lblPreco_;
};

}  // namespace qv
