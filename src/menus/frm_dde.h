#pragma once
// The spreadsheet link dialog ("Ativar Link DDE com Excel"): the sheet that
// receives the chart values (the name of its CSV file under
// Arquivos/Planilhas), an optional workbook to open, the sample workbook,
// and the two buttons that start the link for a spreadsheet program in
// Portuguese or in English.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class Dialogos;
class GraficosDoProcesso;

class frmDDE : public QDialog {
 public:
  // `dialogos`: the window's boxes; `graficos`: the chart windows the link
  // is switched on in.
  frmDDE(Dialogos& dialogos, const GraficosDoProcesso& graficos, QWidget* pai = nullptr);

  void cmdXLS_Click();
  void cmdAbrir_Click();
  void cmdExemplo_Click();
  // Index 1 Portuguese (row letter "L"), 0 English ("R").
  void cmdSalvar_Click(int Index);

  QLineEdit* txtArquivo = nullptr;
  QPushButton* cmdXLS = nullptr;
  QPushButton* cmdAbrir = nullptr;
  QLineEdit* txtPlan = nullptr;
  QPushButton* cmdExemplo = nullptr;
  std::array<QPushButton*, 2> cmdSalvar{};
  QLabel* lblComo = nullptr;

 private:
  Dialogos& dialogos_;
  const GraficosDoProcesso& graficos_;
};

// Shows the process's link dialog, modeless, over the active window (the
// one already open is brought to the front); its boxes show in `dialogos`.
frmDDE& MostraFrmDDE(Dialogos& dialogos, const GraficosDoProcesso& graficos);

}  // namespace qv
