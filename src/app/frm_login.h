#pragma once
// The login window frmLogin: it identifies the user to the service before an
// on-line session. It asks for the CPF first and sends a login without
// password; when the service asks for more it takes the password, or a new
// one, and sends again; the reply (ProcessaRespostaLogin) moves it between
// its modes, counts failures, or sets the session and opens the access
// window. "Esqueci minha senha" asks for a new password by e-mail; Cancel
// leaves the session off-line. With MLPlog set first (the trade-filter-only
// start) it shows "VUD Exclusivo - MLP OFF-LINE" on a red background.
//
// The request goes out on the window's own socket (WW) as the raw HTTP/1.0
// exchange; a socket failure fetches the same URL once through PegaURL.
#include "app/servicos_lancador.h"
#include "platform/cliente_http_bruto.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qv {

struct RespostaLogin;

class frmLogin : public QWidget, private ClienteHttpBruto::Ouvinte {
  Q_OBJECT

 public:
  explicit frmLogin(const ServicosLancador& servicos, QWidget* pai = nullptr,
                    ClienteHttpBruto::Limites limites = {});
  ~frmLogin() override;

  // Set before the window is shown; kept for the process, like Tentativas.
  bool MLPlog = false;
  // Applies MLPlog to the window's look; the show does it too.
  void AplicaModo();

  // The counted failures of this process's logins (a wrong CPF or password,
  // never a fault of the service); the third ends the program at its start,
  // beside a chart window ends the login as Cancel does, and after the File
  // menu's Conectar closed the off-line chart brings that chart back.
  static int& Tentativas();

  std::array<QLabel*, 4> lblLabels{};
  QLineEdit* txtLogin = nullptr;
  QLineEdit* txtSenha = nullptr;
  QLineEdit* txtNSenha1 = nullptr;
  QLineEdit* txtNSenha2 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdEsqueci = nullptr;
  std::array<QWidget*, 7> Shape{};
  QTimer* TimerS = nullptr;
  QTimer* Timer1 = nullptr;

  // "/login/" under the service site, set when the window is built.
  std::string PrefixoLogin;
  // The pending request's URL, as sent.
  std::string URLLogin;

  void cmdOK_Click();
  // Cancel, and the window's own close button: the session goes off-line.
  // With a chart window in this process the login window just closes and
  // the charts go on; without one nothing would be left, so the program ends.
  void cmdCancel_Click();
  void cmdEsqueci_Click();
  // The service's answer to the login request: everything the socket
  // received, or the body of the fallback fetch.
  void ProcessaRespostaLogin(std::string resposta);
  // Starts the login request on WW; returns at once.
  void BuscaURLLogin(const std::string& url);

  // The window's height in twips: 1950 in CPF and password mode, 2865 while
  // the password is being changed.
  int AlturaTwips() const { return alturaTwips_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;

  void DefineAltura(int twips);
  bool ModoCPF() const;
  void Rejeita();
  void ContaFalha();
  void FimDaFalha();
  // A fault of the service (no answer, or one of no form of the login
  // page): told as it is, not counted.
  void FalhaDoServico(const std::string& mensagem);
  // Takes the session off-line and closes the window, as Cancel does.
  void EncerraLogin();
  void ApagaLuz();
  void PassoLuz();
  void GravaErroL(const std::string& descricao);
  void Sucesso(const RespostaLogin& r);
  void FicaOffline();
  void ObtemEIniciaFeeder();

  ServicosLancador servicos_;
  ClienteHttpBruto ww_;
  int alturaTwips_ = 1950;
  int luz_ = 0;
  std::string senhaEnviada_;
  char marcaPedido_ = '$';
  bool fechandoPorCodigo_ = false;
  bool avisandoNovaSenha_ = false;
};

// Creates the login window (one per process), sets MLPlog and shows it,
// modeless or, for a new login over the running charts, modal.
frmLogin* MostraLogin(const ServicosLancador& servicos, bool mlp, bool modal = false);
frmLogin* LoginAtual();

// The rule message of a failed login, and the same with its first words
// replaced (the new-password and password-change boxes).
std::string MensagemRegraSenha(std::string_view inicio = "Login / Senha inválidos");
// The service gave no answer at all (silent, closed, refused, too large).
std::string MensagemServicoSemResposta();
// The service answered what is none of the login page's forms; `motivo`
// says what was wrong with it.
std::string MensagemRespostaInvalida(std::string_view motivo);

}  // namespace qv
