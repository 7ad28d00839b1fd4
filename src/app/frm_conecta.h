#pragma once
// The access window frmConecta ("Aguarde - Verificando o Acesso"), as far as
// the launcher's starts use it: shown modeless with the six session fields
// set, it checks the access once. The request and the reading of its reply
// belong to the service login (ServicoLogin::PedeAcesso and TrataAcesso);
// what an empty reply does is the window's own: it puts the transport back,
// unloads itself, shows the launcher again and runs its self-test.
#include <QWidget>

#include <string>
#include "app/frm_cadastro.h"

class QLabel;

namespace qv {

class frmConecta : public QWidget {
  Q_OBJECT

 public:
  // `dados`: what the launcher it may show again is built with.
  explicit frmConecta(const ServicosDadosLancador& dados, QWidget* pai = nullptr);

  // The access check: runs once, shortly after the window is shown.
  void VerificaAcesso();
  // Lets the window unload; set by the window itself before each unload.
  bool UnMe2 = false;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  int modoInternet_ = 0;
  bool verificado_ = false;
  ServicosDadosLancador dados_;
};

frmConecta* MostraConecta(const ServicosDadosLancador& dados);

}  // namespace qv
