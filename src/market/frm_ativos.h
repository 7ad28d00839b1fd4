#pragma once
// frmAtivos, the symbol finder ("Localizar Ativos - Quorvex"): part of the
// code, a kind (or an index) and words of the description; the matches
// with their description and quotation factor; a double-click opens the
// symbol in chart window 1. Modeless over its owner, one at a time.
#include <QDialog>
#include <vector>

#include "market/localiza_ativos.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qv {

class GraficosDoProcesso;

class frmAtivos : public QDialog {
  Q_OBJECT

 public:
  // `graficos`: the chart windows whose window 1 opens the symbol found.
  frmAtivos(const GraficosDoProcesso& graficos, QWidget* dono);
  ~frmAtivos() override;

  // Opens a fresh finder over `dono` (closing one still open).
  static frmAtivos* Mostra(const GraficosDoProcesso& graficos, QWidget* dono);
  static frmAtivos* Aberto();

  void cmdLocaliza_Click();
  void lvwAtivos_DblClick();

 private:
  void Carrega();
  void ExecutaBusca();

  QLineEdit* txtPapel_;
  QComboBox* cboAtivos_;
  QLineEdit* txtDesc_;
  QPushButton* cmdLocaliza_;
  QTreeWidget* lvwAtivos_;
  std::vector<EntradaTipo> tipos_;
  std::string FiltroTipo;
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv
