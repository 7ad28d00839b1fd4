#pragma once
// The toolbar customiser: the rows of tblTBR in bar order, each with its
// "Visível" mark, moved up or down one place at a time. Every change is
// written at once and reloads the bar of every chart window of the process.
#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace qv {

class Dialogos;
class GraficosDoProcesso;
class ProgramaDoBanco;

class frmTBR : public QDialog {
 public:
  // `banco`: where the support database is obtained; `graficos`: the
  // chart windows whose bars follow the changes; `dialogos`: the boxes of
  // the window that opens it.
  frmTBR(ProgramaDoBanco& banco, const GraficosDoProcesso& graficos, QWidget* dono, Dialogos& dialogos);
  ~frmTBR() override;

  void Preenche();             // the rows as the table holds them now
  void Move(int d);            // the selected row up (-1) or down (+1)
  void chkAtivo_Click(QListWidgetItem* item);

  QListWidget* lstLinhas = nullptr;

 private:
  ProgramaDoBanco& banco_;
  bool ocupado_ = false;  // the list is being filled: its marks are not the user's
  Dialogos& dialogos_;
  const GraficosDoProcesso& graficos_;
};

// The bar of every chart window of `graficos`, reloaded from the table.
void RecarregaBarrasDoProcesso(const GraficosDoProcesso& graficos);

}  // namespace qv
