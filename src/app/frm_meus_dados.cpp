/*
 * Shows the session's account data in a fixed-size window and sends edited contact fields back
 * through the transfer control. AbreMeusDados is the way in: it builds the window or reuses the
 * open one, held in a static QPointer. The constructor creates the controls and then fills them
 * from SessaoAtual(). The update button copies four boxes into a CamposCadastro, passes it to
 * AtualizaCadastro and writes the resulting text back. Closing deletes the window, which clears
 * the QPointer, so the next opening builds a new one from the current session.
 */
#include "app/frm_meus_dados.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/meus_dados.h"
#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "platform/dialogos.h"
#include "platform/execucao.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// Returned by reference so that AbreMeusDados can store a new window in it. A QPointer turns null
// when its object is destroyed, so it never dangles after the window deletes itself.
QPointer<frmMeusDados>& Aberta() {
  static QPointer<frmMeusDados> janela;
  return janela;
}

QLabel* RotuloCampo(QWidget* pai, const char* texto, int x, int y) {
  // The label sits 3 pixels below the box's top, so its text lines up with the text in the
  // 21-pixel-high box: row 36 puts the label at 39.
  auto* r = new QLabel(QString::fromUtf8(texto), pai);
  r->move(x, y + 3);
  return r;
}

QLineEdit* Caixa(QWidget* pai, int maximo, int x, int y, int largura, bool editavel) {
  auto* c = new QLineEdit(pai);
  c->setMaxLength(maximo);
  c->setGeometry(x, y, largura, 21);
  c->setEnabled(editavel);
  return c;
}

}  // namespace

frmMeusDados::frmMeusDados(Dialogos& dialogos, ControleInet& inet, QWidget* dono)
    : QWidget(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dialogos_(dialogos), inet_(inet) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Meus Dados Cadastrais"));
  // Must precede the controls, because width() places the status line, the rule and both buttons.
  setFixedSize(PixelsDeTwips(8910), PixelsDeTwips(2925));
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(fundo);

  txtStatus = new QLineEdit(this);
  txtStatus->setReadOnly(true);
  txtStatus->setFrame(false);
  txtStatus->setMaxLength(250);
  txtStatus->setGeometry(8, 6, width() - 16, 24);
  QFont grande = txtStatus->font();
  grande.setPointSizeF(grande.pointSizeF() + 2);
  txtStatus->setFont(grande);
  txtStatus->setStyleSheet("QLineEdit { color: #800000; background: transparent; }");

  RotuloCampo(this, "Nome:", 8, 36);
  txtNome = Caixa(this, 250, 70, 36, 300, false);
  RotuloCampo(this, "CPF:", 384, 36);
  txtCPF = Caixa(this, 50, 420, 36, 166, false);
  RotuloCampo(this, "Endereço:", 8, 62);
  txtEndereco = Caixa(this, 100, 70, 62, 300, true);
  RotuloCampo(this, "Cidade:", 384, 62);
  txtCidade = Caixa(this, 100, 436, 62, 150, true);
  RotuloCampo(this, "Telefone:", 8, 88);
  txtTelefone = Caixa(this, 50, 70, 88, 110, true);
  RotuloCampo(this, "E-mail:", 188, 88);
  txtEmail = Caixa(this, 100, 236, 88, 200, false);
  RotuloCampo(this, "CEP:", 444, 88);
  txtCEP = Caixa(this, 30, 478, 88, 108, true);

  auto* regua = new QFrame(this);
  regua->setFrameShape(QFrame::HLine);
  regua->setFrameShadow(QFrame::Sunken);
  regua->setGeometry(8, 118, width() - 16, 4);

  Label12 = new QLabel(QString::fromUtf8("Para eventuais dúvidas envie um e-mail para:"), this);
  Label12->move(8, 130);
  lblEmail = new QLabel(this);
  lblEmail->setTextFormat(Qt::RichText);
  // The "#" target only makes the text a link that emits linkActivated; lblEmail_Click fetches the
  // address itself. Escaping keeps characters such as & or < from being read as markup.
  lblEmail->setText("<a href=\"#\" style=\"color:#0000FF; text-decoration:underline\">" +
                    Q(EmailSuporte()).toHtmlEscaped() + "</a>");
  lblEmail->setCursor(Qt::PointingHandCursor);
  lblEmail->move(8, 150);
  QObject::connect(lblEmail, &QLabel::linkActivated, this, [this](const QString&) { lblEmail_Click(); });

  cmdAtual = new QPushButton(QString::fromUtf8("&Atualizar Dados"), this);
  cmdAtual->setGeometry(width() - 250, 136, 130, 30);
  cmdSair = new QPushButton(QString::fromUtf8("&Sair"), this);
  cmdSair->setGeometry(width() - 112, 136, 104, 30);
  QObject::connect(cmdAtual, &QPushButton::clicked, this, [this] { cmdAtual_Click(); });
  QObject::connect(cmdSair, &QPushButton::clicked, this, [this] { cmdSair_Click(); });

  // Runs last because it writes to the boxes created above.
  Form_Load();
}

// QLineEdit cuts text at its maximum length, so an address over 100 characters is shown, and later
// sent, shortened.
void frmMeusDados::Form_Load() {
  const Sessao& s = SessaoAtual();
  txtNome->setText(Q(s.NomeUsuario));
  txtEndereco->setText(Q(s.Log_Endereco));
  txtCEP->setText(Q(s.Log_CEP));
  txtCidade->setText(Q(s.Log_Cidade));
  txtTelefone->setText(Q(s.Log_Telefone));
  txtEmail->setText(Q(s.Log_Email));
  txtCPF->setText(Q(FormataCPF(s.Log_CPF)));
  txtStatus->setText(Q(LinhaStatusCadastro(s.Log_Data, s.Log_UltAc, s.Log_Acessos)));
}

void frmMeusDados::cmdAtual_Click() {
  try {
    CamposCadastro campos{S(txtEndereco->text()), S(txtCidade->text()), S(txtTelefone->text()),
                          S(txtCEP->text())};
    // campos is captured by reference, so the callback sees the fields as AtualizaCadastro has
    // left them at that moment, not as typed.
    AtualizaCadastro(dialogos_, inet_, campos, [this, &campos](bool ocupado) {
      if (ocupado) {
        // The boxes show the normalised text before the request goes out.
        txtEndereco->setText(Q(campos.Endereco));
        txtCidade->setText(Q(campos.Cidade));
        txtTelefone->setText(Q(campos.Telefone));
        txtCEP->setText(Q(campos.CEP));
        // Override cursors form an application-wide stack, so this call needs its matching restore
        // in the other branch.
        QApplication::setOverrideCursor(Qt::BusyCursor);
      } else {
        QApplication::restoreOverrideCursor();
      }
    });
    // Repeated after the call so the boxes match campos even if the callback never reported busy.
    txtEndereco->setText(Q(campos.Endereco));
    txtCidade->setText(Q(campos.Cidade));
    txtTelefone->setText(Q(campos.Telefone));
    txtCEP->setText(Q(campos.CEP));
  } catch (...) {
  }
}

void frmMeusDados::cmdSair_Click() { close(); }

void frmMeusDados::lblEmail_Click() { AbreEmail(EmailSuporte()); }

bool AbreEmail(const std::string& endereco) {
  const size_t arroba = endereco.find('@');
  // Exactly one @ with text on both sides: "@b", "a@" and "a@b@c" all fail here.
  if (endereco.empty() || arroba == 0 || arroba == std::string::npos || arroba + 1 == endereco.size() ||
      endereco.find('@', arroba + 1) != std::string::npos)
    return false;
  for (char c : endereco) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-' || c == '+' || c == '@';
    if (!ok) return false;
  }
  return AbreDocumento("mailto:" + endereco);
}

frmMeusDados* AbreMeusDados(QWidget* dono, Dialogos& dialogos, ControleInet& inet) {
  if (SessaoAtual().ModoTeste == "Teste") {
    dialogos.Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok, IconeMsg::Informacao);
    return nullptr;
  }
  QPointer<frmMeusDados>& janela = Aberta();
  if (!janela) {
    janela = new frmMeusDados(dialogos, inet, dono);
    if (dono) {
      const QRect r = dono->frameGeometry();
      // Centres on the owner: with its centre at (500, 400), a 600 by 200 window moves to (200,
      // 300).
      janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
  }
  janela->show();
  janela->raise();
  janela->activateWindow();
  return janela;
}

void FechaMeusDados() {
  if (QPointer<frmMeusDados>& janela = Aberta()) janela->close();
}

}  // namespace qv
