#pragma once
// frmAnalise, "Análise Gráfica": the window where a user with the right to
// publish writes the comment of chart window 1's symbol and sends it with
// the chart's layout. Modal; it opens on the comment the service holds now.
// While it is open the File item "Enviar Análise Gráfica" carries its check
// mark, which sends chart window 1's layout save to <symbol>.zbl.
#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class Dialogos;
class ComandosGrafico;
class GraficosDoProcesso;

class frmAnalise : public QDialog {
  Q_OBJECT

 public:
  frmAnalise(ComandosGrafico& janela1, Dialogos& dialogos);
  ~frmAnalise() override;

  // Opens the window over chart window 1 and returns when it closes.
  static void Mostra(const GraficosDoProcesso& graficos);

  void cmdEnviar_Click();

  QLabel* lblHora;
  QLabel* lblAtivo;
  QPlainTextEdit* txtAnalise;
  QPushButton* cmdEnviar;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Carrega();

  ComandosGrafico& janela1_;
  Dialogos& dialogos_;
  std::string simbolo_;
  bool enviando_ = false;
};

}  // namespace qv
