#pragma once
// The access window frmConecta ("Aguarde - Verificando o Acesso"), as far as
// the launcher's starts use it: shown modeless with the six session fields
// set, it checks the access once. The request and the reading of its reply
// belong to the service login (ServicoLogin::PedeAcesso and TrataAcesso);
// what an empty reply does is the window's own: it puts the transport back,
// unloads itself, shows the launcher again and runs its self-test.
#include "app/servicos_lancador.h"

#include <QWidget>

#include <string>

class QLabel;

namespace qv {

class frmConecta : public QWidget {
  Q_OBJECT

 public:
  explicit frmConecta(const ServicosLancador& servicos, QWidget* pai = nullptr);

  // The access check: runs once, shortly after the window is shown.
  void VerificaAcesso();
  // Lets the window unload; set by the window itself before each unload.
  bool UnMe2 = false;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  ServicosLancador servicos_;
  int modoInternet_ = 0;
  bool verificado_ = false;
};

frmConecta* MostraConecta(const ServicosLancador& servicos);

}  // namespace qv
