#pragma once
// frmRank, the broker ranking window ("Ranking de Corretoras"): symbol,
// broker and day, and the quote host's ranking, trades or net-position page
// for them in a script-free page view. At most one; every opening a fresh
// one.
#include <QWidget>
#include <vector>

#include "market/ranking_corretoras.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace qv {

class frmNoticia1;

class frmRank : public QWidget {
  Q_OBJECT

 public:
  explicit frmRank(QWidget* dono);
  ~frmRank() override;

  // Closes the open one and shows a fresh one owned by chart window 1.
  static frmRank* Mostra(QWidget* dono);

  void cmdOK_Click(int Index);
  frmNoticia1* WEB() const { return WEB_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLineEdit* txtPapel_;
  QComboBox* cboCorr_;
  QDateEdit *dtpData_, *dtpData2_;
  frmNoticia1* WEB_;
  std::vector<EntradaCorretora> corretoras_;
};

}  // namespace qv
