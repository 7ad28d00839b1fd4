#pragma once
// The account data window "Meus Dados Cadastrais": the user's account as the
// service returned it, with the four postal and contact fields editable and
// sent back by "&Atualizar Dados". Opened without blocking the program, one
// at a time.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ControleInet;
class Dialogos;

class frmMeusDados : public QWidget {
 public:
  // `dialogos`: the window's boxes; `inet`: the transfer control that sends
  // the change.
  frmMeusDados(Dialogos& dialogos, ControleInet& inet, QWidget* dono = nullptr);

  QLineEdit *txtStatus, *txtNome, *txtCPF, *txtEndereco, *txtCidade, *txtTelefone, *txtEmail, *txtCEP;
  QPushButton *cmdAtual, *cmdSair;
  QLabel *Label12, *lblEmail;

  void Form_Load();
  void cmdAtual_Click();
  void cmdSair_Click();
  void lblEmail_Click();

 private:
  Dialogos& dialogos_;
  ControleInet& inet_;
};

// The main menu's "Meus &Dados Cadastrais": off-line only the off-line
// message; on-line the window (an open one is brought to the front). Returns
// the window, or nullptr off-line. Its boxes show in `dialogos`.
frmMeusDados* AbreMeusDados(QWidget* dono, Dialogos& dialogos, ControleInet& inet);
// Closes the window if open (the chart menu's connect command does).
void FechaMeusDados();

// Opens a new mail message to the address with the user's mail program; only
// a plain address is accepted, so no header or attachment can ride along.
bool AbreEmail(const std::string& endereco);

}  // namespace qv
