#include "app/frm_login.h"

#include "app/partidas.h"
#include "app/servico_login.h"
#include "common/formularios.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

QPointer<frmLogin>& Atual() {
  static QPointer<frmLogin> atual;
  return atual;
}

}  // namespace

frmLogin::frmLogin(const ServicosLancador& servicos, QWidget* pai) : QWidget(pai), servicos_(servicos) {
  setObjectName("frmLogin");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  lblTitulo = new QLabel(this);
  lblTitulo->setAlignment(Qt::AlignCenter);
  txtEmail = new QLineEdit(this);
  txtEmail->setPlaceholderText("E-mail");
  txtSenha = new QLineEdit(this);
  txtSenha->setPlaceholderText("Senha");
  txtSenha->setEchoMode(QLineEdit::Password);
  cmdEntrar = new QPushButton("&Entrar", this);
  cmdCancel = new QPushButton("&Cancelar", this);
  layout->addWidget(lblTitulo);
  layout->addWidget(txtEmail);
  layout->addWidget(txtSenha);
  layout->addWidget(cmdEntrar);
  layout->addWidget(cmdCancel);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdEntrar, &QPushButton::clicked, this, [this] { servicos_.login.Entra(*this); });
  AplicaModo();
}

void frmLogin::AplicaModo() {
  SessaoAtual().SoMLP = MLPlog;
  if (MLPlog) {
    setWindowTitle("VUD Exclusivo - MLP OFF-LINE");
    lblTitulo->setText("VUD Exclusivo - MLP OFF-LINE");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(200, 0, 0));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
  } else {
    setWindowTitle("Quorvex - Login");
    lblTitulo->setText(QString::fromUtf8(kAplicacao));
    setAutoFillBackground(false);
    setPalette(QPalette());
  }
}

void frmLogin::showEvent(QShowEvent* evento) {
  AplicaModo();
  QWidget::showEvent(evento);
}

void frmLogin::cmdCancel_Click() {
  close();
  FicaOffline();
}

void frmLogin::closeEvent(QCloseEvent* evento) {
  evento->accept();
  // Only the user's close is a cancel: the login's own steps close the
  // window by code once the session goes on elsewhere.
  if (evento->spontaneous()) FicaOffline();
}

void frmLogin::FicaOffline() {
  SessaoAtual().ModoTeste = "Teste";
  if (FormCarregado("frmGraphic1")) return;
  servicos_.programa.EncerraPrograma();
}


frmLogin* MostraLogin(const ServicosLancador& servicos, bool mlp) {
  if (!Atual()) Atual() = new frmLogin(servicos);
  if (mlp) Atual()->MLPlog = true;
  Atual()->show();
  return Atual().data();
}

frmLogin* LoginAtual() { return Atual().data(); }

}  // namespace qv
