/*
 * Asks in a modal, frameless dialog whether the user wants manual operation or robots, and gives
 * back one bool. The choices are plain labels: eventFilter turns a left press and release on one
 * of them into lblGraf_Click. Manual and Sair close the dialog at once, while Robôs only opens the
 * green terms panel, whose button sets UsaRobo when the box is ticked. EscolheRobos ignores the
 * result of exec and reads UsaRobo, so Escape, which sets nothing, counts as no robots.
 */
#include "trading/frm_escolha.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/dialogos.h"

namespace qv {
namespace {

// Indices into lblGraf_, which has five slots. Slots 1 and 2 get no label and stay null, so a loop
// over the array must test each entry.
constexpr int kManual = 0, kRobos = 3, kSair = 4;

QFont FonteEscolha(const char* familia, double pontos, bool negrito) {
  QFont f(familia);
  f.setPointSizeF(pontos);
  f.setBold(negrito);
  return f;
}

QLabel* Imagem(QWidget* pai, QStyle::StandardPixmap figura, int x, int y, int lado) {
  auto* img = new QLabel(pai);
  img->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(lado), PixelsDeTwips(lado));
  img->setPixmap(pai->style()->standardIcon(figura).pixmap(PixelsDeTwips(lado)));
  // The picture lies on top of its label as a sibling, so without this attribute a click on it
  // would never reach the label's event filter.
  img->setAttribute(Qt::WA_TransparentForMouseEvents);
  return img;
}

}  // namespace

std::string EnderecoTermosRobos() {
  std::string site = SessaoAtual().SiteServico;
  // The terms go over https whatever scheme the service address was given with.
  if (site.rfind("http://", 0) == 0) site = "https://" + site.substr(7);
  else if (site.rfind("https://", 0) != 0) site = "https://" + site;
  return site + "/zqbroker/contratodeuso.pdf";
}

frmEscolha::frmEscolha(Dialogos& dialogos, QWidget* dono) : QDialog(dono), dialogos_(dialogos) {
  setObjectName("frmEscolha");
  setWindowTitle("Escolha");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(PixelsDeTwips(4680), PixelsDeTwips(3195));
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(64, 64, 64));
  setPalette(fundo);

  auto* titulo = new QLabel("Escolha como prefere operar:", this);
  titulo->setObjectName("Label1");
  // As wide as the window allows: the fonts here run wider than the ones the
  // layout was drawn with.
  titulo->setGeometry(PixelsDeTwips(240), PixelsDeTwips(120), PixelsDeTwips(4680 - 240 - 60), PixelsDeTwips(270));
  titulo->setFont(FonteEscolha("Verdana", 12, true));
  titulo->setStyleSheet("color: white; background: transparent;");

  // The spaces that open each text push the words to the right, clear of the picture laid over the
  // label's left end.
  RotuloEscolha(kManual, "    Manual", 240, 720, 2775, 615, 20.25);
  Imagem(this, QStyle::SP_DesktopIcon, 405, 810, 480);
  RotuloEscolha(kRobos, "    Robôs", 1680, 1560, 2775, 615, 20.25);
  Imagem(this, QStyle::SP_ComputerIcon, 1845, 1650, 480);
  RotuloEscolha(kSair, "   Sair", 3480, 2520, 975, 375, 12);
  Imagem(this, QStyle::SP_DialogCloseButton, 3555, 2595, 210);

  // Hidden until Robôs is clicked. It spans 240 to 4455 across and 600 to 2175 down, in twips,
  // which covers Manual (720 to 1335) and Robôs (1560 to 2175) exactly. Sair starts at 2520 and
  // stays clickable, so the user can still leave without accepting.
  fraContrato = new QFrame(this);
  fraContrato->setObjectName("fraContrato");
  fraContrato->setGeometry(PixelsDeTwips(240), PixelsDeTwips(600), PixelsDeTwips(4215), PixelsDeTwips(1575));
  fraContrato->setAutoFillBackground(true);
  QPalette verde = fraContrato->palette();
  verde.setColor(QPalette::Window, QColor(128, 255, 128));
  fraContrato->setPalette(verde);
  lblContrato = new QLabel(fraContrato);
  lblContrato->setObjectName("lblContrato");
  lblContrato->setGeometry(PixelsDeTwips(120), 0, PixelsDeTwips(3960), PixelsDeTwips(1035));
  lblContrato->setFont(FonteEscolha("Tahoma", 8.25, false));
  lblContrato->setStyleSheet("color: black; background: transparent;");
  lblContrato->setWordWrap(true);
  lblContrato->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so its mouse events are caught in eventFilter, as for the
  // choice labels.
  lblContrato->installEventFilter(this);
  chkContrato = new QCheckBox("Li e Concordo", fraContrato);
  chkContrato->setObjectName("chkContrato");
  chkContrato->setGeometry(PixelsDeTwips(120), PixelsDeTwips(1200), PixelsDeTwips(1935), PixelsDeTwips(255));
  chkContrato->setFont(FonteEscolha("Verdana", 8.25, true));
  chkContrato->setStyleSheet("color: black;");
  cmdContrato = new QPushButton("CONTINUAR >", fraContrato);
  cmdContrato->setObjectName("cmdContrato");
  cmdContrato->setGeometry(PixelsDeTwips(2520), PixelsDeTwips(1080), PixelsDeTwips(1575), PixelsDeTwips(375));
  cmdContrato->setFont(FonteEscolha("Sans Serif", 8.25, true));
  cmdContrato->setStyleSheet("background: rgb(0,255,0); color: black;");
  connect(cmdContrato, &QPushButton::clicked, this, [this] { cmdContrato_Click(); });
  fraContrato->hide();

  // Centres the chooser on its owner. With the owner's centre at (800, 500) and a chooser of 312
  // by 213 pixels, whose own centre is (155, 106), the corner goes to (645, 394).
  if (dono) move(dono->geometry().center() - rect().center());
}

QLabel* frmEscolha::RotuloEscolha(int indice, const QString& texto, int x, int y, int w, int h, double pontos) {
  auto* r = new QLabel(texto, this);
  r->setObjectName(QString("lblGraf%1").arg(indice));
  r->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(w), PixelsDeTwips(h));
  r->setFont(FonteEscolha("Verdana", pontos, true));
  r->setAlignment(Qt::AlignCenter);
  r->setFrameShape(QFrame::Box);
  r->setStyleSheet("QLabel { color: white; background: transparent; border: 1px solid white; }");
  r->installEventFilter(this);
  lblGraf_[indice] = r;
  return r;
}

bool frmEscolha::eventFilter(QObject* objeto, QEvent* evento) {
  const auto tipo = evento->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease) return QDialog::eventFilter(objeto, evento);
  // The cast holds because the test above lets only the two mouse button types through.
  if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) return QDialog::eventFilter(objeto, evento);
  if (objeto == lblContrato) {
    if (tipo == QEvent::MouseButtonRelease) lblContrato_Click();
    return true;
  }
  for (int i = 0; i < 5; ++i) {
    QLabel* r = lblGraf_[i];
    if (!r || objeto != r) continue;
    // Pressed, the label loses its border and gets it back on release, as a
    // button would.
    const bool solto = tipo == QEvent::MouseButtonRelease;
    r->setStyleSheet(solto ? "QLabel { color: white; background: transparent; border: 1px solid white; }"
                           : "QLabel { color: white; background: transparent; border: none; }");
    // Qt sends the release to the label that was pressed even when the pointer has left it. The
    // choice counts only if the release falls inside, so dragging off the label cancels it.
    if (solto && r->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) lblGraf_Click(i);
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Robôs leaves the dialog open and UsaRobo untouched, since only cmdContrato_Click may set it to
// true.
void frmEscolha::lblGraf_Click(int indice) {
  if (indice == kRobos) {
    lblContrato->setText("Para usar Robôs, mesmo que na conta SIMULADOR, é preciso aceitar os Termos de Uso.\r\n\r\n"
                         "Clique aqui para ler os Termos de Uso.");
    fraContrato->show();
    fraContrato->raise();
    return;
  }
  if (indice == kManual || indice == kSair) {
    UsaRobo = false;
    accept();
  }
}

void frmEscolha::lblContrato_Click() {
  // Override cursors form a stack, so this call and the restore below must stay paired, or the
  // wait cursor would remain for the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A document that cannot be opened changes nothing here.
  ExecutaShell(EnderecoTermosRobos(), "Open", "0", 1);
  QApplication::restoreOverrideCursor();
}

void frmEscolha::cmdContrato_Click() {
  // Without the tick the dialog stays open and unchanged, and the user can tick the box and press
  // again.
  if (!chkContrato->isChecked()) {
    dialogos_.Mensagem("É preciso clicar em \"Li e Concordo\" para usar os Robôs.", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  UsaRobo = true;
  accept();
}

bool EscolhaOperacaoQt::EscolheRobos(QWidget* dono) {
  frmEscolha janela(dialogos_, dono);
  // exec blocks until the dialog closes. The flag is read while the dialog, a local object, still
  // exists.
  janela.exec();
  return janela.UsaRobo;
}

}  // namespace qv
