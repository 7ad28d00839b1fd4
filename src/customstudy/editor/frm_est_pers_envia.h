#pragma once
// "Riv Uduvu - Guardar Estudo": the dialog that asks for a short description
// before a study is shared. It is created for each upload, so every upload
// starts with an empty description.
#include <QDialog>

#include "customstudy/editor/compartilha_estudo.h"

class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qv {

class frmEstPersEnvia : public QDialog {
  Q_OBJECT

 public:
  explicit frmEstPersEnvia(QWidget* dono);

  // What the editor reads once the dialog has closed: Cancelar stays true
  // unless "Enviar" closed it.
  const PedidoEnvio& Pedido() const { return pedido_; }

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  QTextEdit* txtDesc = nullptr;
  QRadioButton* optAnom[2] = {};
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  PedidoEnvio pedido_;
};

// The dialog shown modally over the editor window.
class DialogoEnviaQt : public DialogoEnvia {
 public:
  explicit DialogoEnviaQt(QWidget* dono) : dono_(dono) {}
  PedidoEnvio Mostra() override;

 private:
  QWidget* dono_;
};

}  // namespace qv
