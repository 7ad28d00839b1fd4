#pragma once
// The access window frmConecta ("Aguarde - Verificando o Acesso"): shown
// after a login, it sends the access request once on its own socket (the
// raw HTTP/1.0 exchange; a socket failure fetches the same URL once through
// PegaURL) and handles the reply: the session values, the index-list file
// the community's custom studies and the end of the access. A granted
// access creates chart window 1, whose
// own start shows it; a refused one is recorded in erro.txt, told to the
// user and leads back to the launcher; a reply with an empty body leads back
// to the launcher and its self-test. The user cannot close it.
#include "app/servicos_lancador.h"
#include "platform/cliente_http_bruto.h"

#include <QWidget>

#include <string>
#include "app/frm_cadastro.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace qv {

class frmConecta : public QWidget, private ClienteHttpBruto::Ouvinte {
  Q_OBJECT

 public:
  explicit frmConecta(const ServicosLancador& servicos, QWidget* pai = nullptr);
  ~frmConecta() override;

  // The access check: runs once, shortly after the window is shown.
  void VerificaAcesso();
  // The reply as the socket received it, or the body of the fallback fetch;
  // handled once per process.
  void ProcessaAcesso(const std::string& recebido);
  // Lets the window unload; set by the window itself before each unload.
  bool UnMe2 = false;
  // This access installed the order-book program: it and the quote feeder
  // start at the end of the access.
  bool ZQBookInstalado = false;
  // The user chose robots when the order-book program was first installed.
  bool UsaRobo = false;

  QProgressBar* pgrStatus = nullptr;
  QLabel* lPerc = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;
  void Progresso(double passo);
  void Fecha();
  void FimRecusado(const std::string& corpo);
  void AtualizaListaIndices();
  void BaixaEstudosComunidade();
  void AbreJanela1(bool iniciaLivro);

  ServicosLancador servicos_;
  ClienteHttpBruto ww_;
  int modoInternet_ = 0;
  bool verificado_ = false;
  double progresso_ = 0;
  std::string url_;
  std::string carimbo_;
  std::string relatorio_;
};

frmConecta* MostraConecta(const ServicosLancador& servicos);

}  // namespace qv
