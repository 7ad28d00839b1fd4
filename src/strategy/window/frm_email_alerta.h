#pragma once
// The mail server of the alert e-mails ("Servidor de E-mail"), opened from
// the strategy window's alarm page: server, port, user and sender as the
// settings hold them. The stored password is never shown: its box stays
// empty (saying one is kept), and only what is typed there replaces it.
#include "platform/dialogos.h"

#include <QDialog>

class QLineEdit;

namespace qv {

class frmEmailAlerta : public QDialog {
 public:
  frmEmailAlerta(Dialogos& dialogos, QWidget* pai);

  QLineEdit* txtServidor = nullptr;
  QLineEdit* txtPorta = nullptr;
  QLineEdit* txtUsuario = nullptr;
  QLineEdit* txtRemetente = nullptr;
  QLineEdit* txtSenha = nullptr;

  // OK: the settings checked and stored, then the dialog closes; a problem
  // is told and the dialog stays.
  void cmdOK_Click();

 private:
  Dialogos& dialogos_;
};

}  // namespace qv
