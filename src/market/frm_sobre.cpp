/*
 * Builds the about box as a modeless window laid out in twips and opened through Mostra. The
 * constructor records the window in `aberto` and the destructor clears it, which is how Mostra
 * chooses between raising the open one and creating another. The links are plain labels: the
 * dialog is their event filter, and eventFilter turns a mouse release into the matching _Click
 * method. Two of those hand an address to ExecutaShell; the third shows or hides the contract
 * panel.
 */
#include "market/frm_sobre.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>

#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "common/shell.h"
#include "common/versao.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// The window Mostra raises instead of building another; null while none exists. It does not own
// the window: Qt deletes it on close or with its parent.
frmSobre* aberto = nullptr;

constexpr const char* kAviso =
    "Este programa é protegido pelas leis de direitos autorais e de proteção de software. A reprodução ou "
    "distribuição não autorizada, no todo ou em parte, sujeita o infrator às penas da lei.";

constexpr const char* kContrato =
    "<h3>Contrato de Licença de Uso do Quorvex</h3>"
    "<p>1. O Quorvex é licenciado, não vendido. A licença é pessoal e intransferível e vale enquanto o usuário "
    "mantiver sua assinatura ativa.</p>"
    "<p>2. As cotações, notícias e análises exibidas têm caráter informativo e não constituem recomendação de "
    "investimento. O usuário é o único responsável por suas decisões e operações.</p>"
    "<p>3. É vedado copiar, descompilar, modificar ou redistribuir o programa ou os dados recebidos do serviço.</p>"
    "<p>4. O serviço pode ser interrompido para manutenção ou por falhas de terceiros, sem que isso gere direito a "
    "indenização.</p>"
    "<p>5. O uso do programa implica a aceitação destes termos.</p>";

// The font goes in before adjustSize, which measures the text with the font then set; a caller
// that changes font or text afterwards has to adjust the size again.
QLabel* Rotulo(QWidget* pai, const QString& texto, int xTwips, int yTwips) {
  auto* l = new QLabel(texto, pai);
  QFont f("Tahoma");
  f.setPointSizeF(8.25);
  l->setFont(f);
  l->move(PixelsDeTwips(xTwips), PixelsDeTwips(yTwips));
  l->adjustSize();
  return l;
}

// Gives the look of a link and no behaviour: a label answers clicks once it is in the
// constructor's event filter list and has a branch in eventFilter.
void Link(QLabel* l, const QColor& cor, bool negrito) {
  QFont f = l->font();
  f.setUnderline(true);
  f.setBold(negrito);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, cor);
  l->setPalette(p);
  l->setCursor(Qt::PointingHandCursor);
  l->adjustSize();
}

}  // namespace

std::string TextoVersao() {
  const VersaoPrograma v = Versao();
  return "Versão: " + std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao);
}

frmSobre* frmSobre::Mostra(QWidget* dono) {
  if (aberto) {
    aberto->raise();
    aberto->activateWindow();
    return aberto;
  }
  auto* janela = new frmSobre(dono);
  // Closing then deletes the window, so the destructor runs and a later call can build a new one.
  janela->setAttribute(Qt::WA_DeleteOnClose);
  if (dono) janela->move(dono->geometry().center() - janela->rect().center());
  janela->show();
  return janela;
}

frmSobre::frmSobre(QWidget* dono) : QDialog(dono) {
  aberto = this;
  setObjectName("frmSobre");
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette branco = palette();
  branco.setColor(QPalette::Window, Qt::white);
  setPalette(branco);
  const int largura = PixelsDeTwips(6375);
  setFixedSize(largura, PixelsDeTwips(5175));

  // The banner, halved and centred across the window.
  imgZQr_ = new QLabel(this);
  imgZQr_->setObjectName("imgZQr");
  const int bw = PixelsDeTwips(8160) / 2, bh = PixelsDeTwips(1590) / 2;
  imgZQr_->setGeometry((largura - bw) / 2, 0, bw, bh);
  imgZQr_->setAlignment(Qt::AlignCenter);
  imgZQr_->setText("<span style='font-size:20pt; font-weight:bold; color:#1f3f8f'>Quorvex</span>");
  imgZQr_->setStyleSheet("background-color: rgb(230, 238, 255);");
  setWindowTitle("Sobre o Quorvex");

  lblRelease_ = Rotulo(this, Q(TextoVersao()), 192, 600 + 400);
  lblRelease_->setObjectName("lblRelease");
  auto* titulo = Rotulo(this, "Quaisquer dúvidas entrar em contato em:", 240, 2760);
  QFont negrito = titulo->font();
  negrito.setBold(true);
  titulo->setFont(negrito);
  titulo->adjustSize();
  lblZQ_ = Rotulo(this, Q(SitePrincipal()), 240, 3000);
  lblZQ_->setObjectName("lblZQ");
  Link(lblZQ_, QColor(0, 0, 255), false);
  lblEmail_ = Rotulo(this, Q(EmailSuporte()), 240, 3360);
  lblEmail_->setObjectName("lblEmail");
  Link(lblEmail_, QColor(0, 0, 255), false);
  auto* linha = new QFrame(this);
  linha->setFrameShape(QFrame::HLine);
  linha->setStyleSheet("color: rgb(64, 64, 64);");
  linha->setGeometry(0, PixelsDeTwips(3720), largura, 2);
  auto* aviso = Rotulo(this, "Aviso Importante:", 255, 3825);
  aviso->setFont(negrito);
  aviso->adjustSize();
  auto* texto = Rotulo(this, kAviso, 240, 4080);
  // Rotulo sized the notice as one line; wrapping in a fixed box folds it into the space above
  // "VER CONTRATO" (4080 + 585 = 4665 twips, the link at 4680).
  texto->setWordWrap(true);
  texto->setFixedSize(PixelsDeTwips(5895), PixelsDeTwips(585));
  lblAlt_ = Rotulo(this, "VER CONTRATO", 240, 4680);
  lblAlt_->setObjectName("lblAlt");
  Link(lblAlt_, QColor(255, 0, 0), true);
  cmdOK_ = new QPushButton("&OK", this);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setStyleSheet("background-color: rgb(224, 224, 224);");
  cmdOK_->setGeometry(PixelsDeTwips(4920), PixelsDeTwips(4560), PixelsDeTwips(1215), PixelsDeTwips(495));
  cmdOK_->setDefault(true);
  rtbContrato_ = new QTextBrowser(this);
  rtbContrato_->setObjectName("rtbContrato");
  // The panel spans 478 to 3613 twips (478 + 3135): it covers the version and both address links
  // but ends above the rule at 3720, so the link that folds it back stays reachable.
  rtbContrato_->setGeometry(PixelsDeTwips(119), PixelsDeTwips(478), PixelsDeTwips(6135), PixelsDeTwips(3135));
  rtbContrato_->setOpenLinks(false);
  rtbContrato_->setHtml(kContrato);
  rtbContrato_->hide();

  for (QLabel* l : {lblZQ_, lblEmail_, lblAlt_}) l->installEventFilter(this);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::close);
}

frmSobre::~frmSobre() {
  // Another window may have taken `aberto` since; clearing it without the test would lose that
  // one.
  if (aberto == this) aberto = nullptr;
}

bool frmSobre::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (objeto == lblAlt_) lblAlt_Click();
    else if (objeto == lblZQ_) lblZQ_Click();
    else if (objeto == lblEmail_) lblEmail_Click();
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmSobre::lblAlt_Click() {
  // The caption is the state: this literal must match the constructor's and the one set below, or
  // the first click would hide a panel that is already hidden.
  if (lblAlt_->text() == "VER CONTRATO") {
    rtbContrato_->show();
    rtbContrato_->raise();
    lblAlt_->setText("ESCONDER CONTRATO");
  } else {
    rtbContrato_->hide();
    lblAlt_->setText("VER CONTRATO");
  }
  lblAlt_->adjustSize();
}

void frmSobre::lblZQ_Click() { ExecutaShell(SitePrincipal() + "/", "Open", "", 1); }

void frmSobre::lblEmail_Click() { ExecutaShell("mailto:" + EmailSuporte(), "Open", "", 1); }

}  // namespace qv
