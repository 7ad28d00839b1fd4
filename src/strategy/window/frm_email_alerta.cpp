/*
 * Fills the mail server dialog from the stored settings and writes them back on OK. cmdOK_Click
 * takes the boxes as text, has ProblemaConfigEmail judge server, port and sender, and stores the
 * result only after that. A refused check or a failed write shows a message and returns early, so
 * the dialog stays open with what was typed.
 */
#include "strategy/window/frm_email_alerta.h"

#include "common/email_alerta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace qv {

namespace {

QLineEdit* CampoTexto(const char* nome, const std::string& texto) {
  auto* c = new QLineEdit(QString::fromStdString(texto));
  c->setObjectName(nome);
  // Room for a whole address and server name.
  c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(36, 'x')));
  return c;
}

std::string Texto(const QLineEdit* c) { return c->text().trimmed().toStdString(); }

}  // namespace

frmEmailAlerta::frmEmailAlerta(Dialogos& dialogos, QWidget* pai) : QDialog(pai), dialogos_(dialogos) {
  setObjectName("frmEmailAlerta");
  setWindowTitle("Servidor de E-mail");
  const ConfigSmtp c = LeConfigEmailAlerta();
  txtServidor = CampoTexto("txtServidor", c.servidor);
  txtPorta = CampoTexto("txtPorta", std::to_string(c.porta));
  txtUsuario = CampoTexto("txtUsuario", c.usuario);
  txtRemetente = CampoTexto("txtRemetente", c.remetente);
  txtSenha = CampoTexto("txtSenha", {});
  txtSenha->setEchoMode(QLineEdit::Password);
  txtSenha->setPlaceholderText(SenhaEmailGuardada() ? "(senha guardada)" : "");
  auto* form = new QFormLayout;
  form->addRow("Servidor SMTP:", txtServidor);
  form->addRow("Porta:", txtPorta);
  form->addRow("Usuário:", txtUsuario);
  form->addRow("Senha:", txtSenha);
  form->addRow("E-mail do remetente:", txtRemetente);
  auto* ok = new QPushButton("OK");
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* cancelar = new QPushButton("Cancelar");
  cancelar->setObjectName("cmdCancelar");
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(ok);
  botoes->addWidget(cancelar);
  auto* v = new QVBoxLayout(this);
  v->addLayout(form);
  v->addLayout(botoes);
}

void frmEmailAlerta::cmdOK_Click() {
  const std::string servidor = Texto(txtServidor), porta = Texto(txtPorta), remetente = Texto(txtRemetente);
  const std::string problema = ProblemaConfigEmail(servidor, porta, remetente);
  if (!problema.empty()) {
    dialogos_.Mensagem(problema, "Servidor de E-mail", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  ConfigSmtp c;
  c.servidor = servidor;
  // std::stoi throws on text with no leading number or one beyond int, so this stays behind the
  // check that was given the port.
  c.porta = std::stoi(porta);
  c.usuario = Texto(txtUsuario);
  c.remetente = remetente;
  // Read without Texto, so spaces at either end of a password are kept.
  const std::string senha = txtSenha->text().toStdString();
  // No value means nothing was typed; a value, the empty one included, is a new password. A blank
  // user overrides typed text with the empty value.
  std::optional<std::string> novaSenha;
  if (!senha.empty()) novaSenha = senha;
  // A user removed: no password is kept for nobody.
  if (c.usuario.empty()) novaSenha = std::string();
  if (!GravaConfigEmailAlerta(c, novaSenha)) {
    dialogos_.Mensagem("Não foi possível gravar a configuração do servidor de e-mail.", "Servidor de E-mail",
                       BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  // The typed password does not linger in the box once it is stored.
  txtSenha->clear();
  accept();
}

}  // namespace qv
