/*
 * Shows announcements one at a time in a popup sized to its text, with an optional link behind
 * that text. MostraAnuncio closes the previous popup, builds a new one, has Carrega fill it and
 * only then shows it. Carrega also stores the link found by LinkDoAnuncio, and link_ decides
 * whether a click on the label does anything.
 */
#include "market/frm_msg.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "common/conversoes.h"
#include "common/monitores_qt.h"
#include "common/shell.h"
#include "platform/fontes.h"
#include "platform/textos.h"

namespace qv {

namespace {

// Margins of the layout, twips: the label at 120, 120; the window 345 wider
// and 1290 higher than the label; the button's top 1065 above the bottom.
constexpr double kMargemLargura = 345, kMargemAltura = 1290, kBotaoAcimaDoFim = 1065;

// A QPointer turns null by itself when the popup is deleted on closing, so MostraAnuncio never
// calls into a dead window.
QPointer<frmMsg>& AnuncioAberto() {
  static QPointer<frmMsg> aberto;
  return aberto;
}

}  // namespace

std::string LinkDoAnuncio(const std::string& texto) {
  const std::string minusculo = Minusculas(texto);
  const size_t inicio = minusculo.find("http");
  if (inicio == std::string::npos) return {};
  const size_t fim = minusculo.find_first_of(" \r\n", inicio);
  return minusculo.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

frmMsg::frmMsg(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle("Novidades");
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(170, 170, 112));
  setPalette(paleta);
  setAutoFillBackground(true);

  lblMsg = new QLabel(this);
  QFont fonte(QString::fromStdString(FamiliaFonte("Verdana")));
  fonte.setPointSizeF(11.25);
  fonte.setBold(true);
  lblMsg->setFont(fonte);
  // The server's text is shown as it is: never read as rich text.
  lblMsg->setTextFormat(Qt::PlainText);
  lblMsg->setWordWrap(false);
  lblMsg->setStyleSheet("color: white; background: transparent;");
  lblMsg->move(PixelsDeTwips(120), PixelsDeTwips(120));
  // QLabel has no click signal, so eventFilter watches its mouse releases instead.
  lblMsg->installEventFilter(this);

  cmdOK = new QPushButton("OK", this);
  cmdOK->setFixedSize(PixelsDeTwips(855), PixelsDeTwips(495));
  cmdOK->setStyleSheet("background: rgb(192, 255, 192);");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmMsg::cmdOK_Click);
}

void frmMsg::Carrega(const std::string& Rodape) {
  move(0, 0);
  // Both separators end as one line feed: "a|b" becomes "a", CR LF, "b" and then two plain lines.
  const std::string linhas = Substitui(Substitui(Rodape, "|", "\r\n"), "\r\n", "\n");
  lblMsg->setText(QString::fromStdString(linhas));
  lblMsg->adjustSize();
  // Relies on adjustSize() having just fitted the label to the new text.
  setFixedSize(lblMsg->width() + PixelsDeTwips(kMargemLargura),
               lblMsg->height() + PixelsDeTwips(kMargemAltura));
  link_ = LinkDoAnuncio(Rodape);
  if (link_.empty())
    lblMsg->unsetCursor();
  else
    lblMsg->setCursor(Qt::PointingHandCursor);
  // Comes after the window size is fixed. For a label h twips high the button's top is at h + 1290
  // - 1065 = h + 225, which is 105 below the label's end at h + 120.
  cmdOK->move((width() - cmdOK->width()) / 2, height() - PixelsDeTwips(kBotaoAcimaDoFim));
}

void frmMsg::cmdOK_Click() { close(); }

void frmMsg::lblMsg_Click() {
  if (link_.empty()) return;
  ExecutaShell(link_, "Open", "", 1);
  close();
}

bool frmMsg::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) raise();
  return QDialog::event(evento);
}

// The release of any mouse button counts as a click; without a link lblMsg_Click does nothing and
// the event is still consumed.
bool frmMsg::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lblMsg && evento->type() == QEvent::MouseButtonRelease) {
    lblMsg_Click();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

frmMsg* MostraAnuncio(const std::string& texto) {
  QPointer<frmMsg>& aberto = AnuncioAberto();
  if (aberto) {
    // Each announcement gets a fresh window; the old one deletes itself.
    aberto->close();
    // close() only schedules the deletion, so the pointer would still refer to the old popup here.
    aberto = nullptr;
  }
  auto* janela = new frmMsg;
  janela->Carrega(texto);
  janela->show();
  aberto = janela;
  return janela;
}

}  // namespace qv
