#pragma once
// The login window frmLogin, as far as the launcher's starts use it: shown
// modeless by the on-line start; with MLPlog set first (the trade-filter-only
// start) it shows "VUD Exclusivo - MLP OFF-LINE" on a red background and the
// session it opens is a trade-filter-only one. The login request itself
// belongs to the service login (ServicoLogin::Entra).
#include "app/servicos_lancador.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class frmLogin : public QWidget {
  Q_OBJECT

 public:
  explicit frmLogin(const ServicosLancador& servicos, QWidget* pai = nullptr);

  // Set before the window is shown.
  bool MLPlog = false;
  // Applies MLPlog to the window's look; the show does it too.
  void AplicaModo();

  QLabel* lblTitulo = nullptr;
  QLineEdit* txtEmail = nullptr;
  QLineEdit* txtSenha = nullptr;
  QPushButton* cmdEntrar = nullptr;
  QPushButton* cmdCancel = nullptr;

  // Cancel, and the window's own close button: the session stays off-line.
  // With a chart window in this process the login window just closes and
  // the charts go on; without one nothing would be left to use or to close,
  // so the program ends.
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void FicaOffline();

  ServicosLancador servicos_;
};

// Creates the login window (one per process), sets MLPlog and shows it
// modeless.
frmLogin* MostraLogin(const ServicosLancador& servicos, bool mlp);
frmLogin* LoginAtual();

}  // namespace qv
