#pragma once
// The access window frmConecta ("Aguarde - Verificando o Acesso"), as far as
// the launcher's starts use it: shown modeless with the six session fields
// set, it checks the access once. The request and the reading of its reply
// belong to the service login, which plugs them in (VerificaAcessoServico);
// what an empty reply does is the window's own: it puts the transport back,
// unloads itself, shows the launcher again and runs its self-test.
#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace qv {

class frmConecta : public QWidget {
  Q_OBJECT

 public:
  explicit frmConecta(QWidget* pai = nullptr);

  // The access check: runs once, shortly after the window is shown.
  void VerificaAcesso();
  // Lets the window unload; set by the window itself before each unload.
  bool UnMe2 = false;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  int modoInternet_ = 0;
  bool verificado_ = false;
};

struct AcessoServico {
  // Sends the access request; the reply text, empty without one.
  std::function<std::string()> pede;
  // Handles a non-empty reply, already passed through DecodificaHTML.
  std::function<void(const std::string& resposta)> trata;
};
void DefineAcessoServico(AcessoServico acesso);

frmConecta* MostraConecta();

}  // namespace qv
