/*
 * Asks for the wording, style and colour of a chart text in a frameless dialog. The style ticks
 * are written to estilo_ as they change, without waiting for OK, while the wording is taken only
 * on OK. The colour is kept as a number with red in the low byte, and both the text field and the
 * swatch are repainted from it. One generated image serves as the visible palette and as the table
 * a click is looked up in, so the two cannot disagree.
 */
#include "drawing/frm_txto.h"

#include "common/formularios.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace qv {

namespace {

// The size of both the image and its label, so a click's coordinates are pixel coordinates of the
// image without scaling.
constexpr int kLarguraPaleta = 120;
constexpr int kAlturaPaleta = 48;

// Red is the low byte, the reverse of QRgb's order: 0xFFFF00 gives red 0, green 255, blue 255.
// NumeroDaCor is the exact inverse for opaque colours.
QColor CorDoNumero(long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
long NumeroDaCor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The palette picture: the hues left to right, from pale at the top through
// full colour to dark at the bottom, and a grey scale in the last columns.
const QImage& ImagemPaleta() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const QImage imagem = [] {
    QImage im(kLarguraPaleta, kAlturaPaleta, QImage::Format_RGB32);
    const int cinzas = 12;
    for (int x = 0; x < kLarguraPaleta; ++x)
      for (int y = 0; y < kAlturaPaleta; ++y) {
        // Dividing by the height less one makes t exactly 0 in the top row and 1 in the bottom
        // row.
        const double t = static_cast<double>(y) / (kAlturaPaleta - 1);
        QColor c;
        // Columns 108 to 119 run from white at the top to black at the bottom.
        if (x >= kLarguraPaleta - cinzas) {
          c = QColor::fromHsvF(0, 0, 1.0 - t);
        } else {
          // The hue stops at 107/108, just short of 1, which would be the red of column 0 again.
          const double matiz = static_cast<double>(x) / (kLarguraPaleta - cinzas);
          // The halves meet at full colour: at t = 0.5 the saturation reaches 0.15 + 0.85 = 1.
          // Below that the brightness falls from 1 to 0.2, so pure black is found only in the grey
          // columns.
          c = t < 0.5 ? QColor::fromHsvF(matiz, 0.15 + 1.7 * t, 1.0) : QColor::fromHsvF(matiz, 1.0, 1.0 - (t - 0.5) * 1.6);
        }
        im.setPixel(x, y, c.rgb());
      }
    return im;
  }();
  return imagem;
}

}  // namespace

long CorTextoPadrao(bool fundoPreto) {
  return fundoPreto ? 0xFFFF00 /* RGB(0, 255, 255) */ : 0x808000 /* RGB(0, 128, 128) */;
}

frmTxto::frmTxto(EstiloTexto& estilo, bool fundoPreto, QWidget* grafico)
    : QDialog(grafico, Qt::Dialog | Qt::FramelessWindowHint),
      estilo_(estilo),
      txtCor_(CorTextoPadrao(fundoPreto)),
      fundoPreto_(fundoPreto) {
  setObjectName("frmTxto");
  setWindowTitle("Texto");
  QPalette branco = palette();
  branco.setColor(QPalette::Window, Qt::white);
  setPalette(branco);
  setAutoFillBackground(true);

  auto* grade = new QGridLayout(this);
  chkNegrito = new QCheckBox("&Negrito", this);
  chkNegrito->setObjectName("chkNegrito");
  chkItalico = new QCheckBox("&Itálico", this);
  chkItalico->setObjectName("chkItalico");
  chkSubli = new QCheckBox("&Sublinhado", this);
  chkSubli->setObjectName("chkSubli");
  txtTxto = new QPlainTextEdit(this);
  txtTxto->setObjectName("txtTxto");
  // Tab moves on to the next control instead of going into the wording.
  txtTxto->setTabChangesFocus(true);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setPixmap(QPixmap::fromImage(ImagemPaleta()));
  Picture1->setFixedSize(kLarguraPaleta, kAlturaPaleta);
  Picture1->setToolTip("Clique para alterar a Cor do Texto  ");
  Picture1->setCursor(Qt::CrossCursor);
  // A QLabel has no click signal, so its mouse presses are caught in eventFilter.
  Picture1->installEventFilter(this);
  lblCor = new QLabel(this);
  lblCor->setObjectName("lblCor");
  lblCor->setFixedSize(24, 24);
  lblCor->setAutoFillBackground(true);
  cmdOK = new QPushButton("&OK", this);
  cmdOK->setObjectName("cmdOK");

  grade->addWidget(chkNegrito, 0, 0);
  grade->addWidget(chkItalico, 0, 1);
  grade->addWidget(chkSubli, 0, 2);
  grade->addWidget(txtTxto, 1, 0, 1, 4);
  grade->addWidget(Picture1, 2, 0, 1, 2);
  grade->addWidget(lblCor, 2, 2);
  grade->addWidget(cmdOK, 2, 3);
  setTabOrder(chkNegrito, chkItalico);
  setTabOrder(chkItalico, chkSubli);
  setTabOrder(chkSubli, txtTxto);
  setTabOrder(txtTxto, cmdOK);
  setMinimumSize(292, 111);  // 4380 by 1665 twips

  // Set before the signals are connected, so loading the style does not write it back;
  // AplicaEstilo is therefore called explicitly further down.
  chkNegrito->setChecked(estilo_.negrito);
  chkItalico->setChecked(estilo_.italico);
  chkSubli->setChecked(estilo_.sublinhado);
  connect(chkNegrito, &QCheckBox::toggled, this, [this](bool v) {
    estilo_.negrito = v;
    AplicaEstilo();
  });
  connect(chkItalico, &QCheckBox::toggled, this, [this](bool v) {
    estilo_.italico = v;
    AplicaEstilo();
  });
  connect(chkSubli, &QCheckBox::toggled, this, [this](bool v) {
    estilo_.sublinhado = v;
    AplicaEstilo();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  AplicaEstilo();
  MostraCor();
  txtTxto->setFocus();
  CentraSobre(*this, grafico);
}

// The check boxes come first in the tab order, so the focus is put in the text field on each show
// and typing can begin at once.
void frmTxto::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  txtTxto->setFocus();
}

void frmTxto::AplicaEstilo() {
  // Starts from the field's current font, which keeps its family and size. The style applies to
  // the whole text, not to a selection.
  QFont f = txtTxto->font();
  f.setBold(chkNegrito->isChecked());
  f.setItalic(chkItalico->isChecked());
  f.setUnderline(chkSubli->isChecked());
  txtTxto->setFont(f);
}

void frmTxto::MostraCor() {
  const QColor cor = CorDoNumero(txtCor_);
  QPalette p = txtTxto->palette();
  // The field takes the chart's background, so the colour is judged as it will look there.
  p.setColor(QPalette::Base, fundoPreto_ ? Qt::black : Qt::white);
  p.setColor(QPalette::Text, cor);
  txtTxto->setPalette(p);
  QPalette q = lblCor->palette();
  q.setColor(QPalette::Window, cor);
  lblCor->setPalette(q);
}

void frmTxto::Picture1_MouseDown(int x, int y) {
  const QImage& im = ImagemPaleta();
  // Points outside the image are ignored, as QImage::pixel has no valid result for them. A click
  // at (110, 0) picks white, 0xFFFFFF, and one at (110, 47) black, 0.
  if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) return;
  txtCor_ = NumeroDaCor(QColor(im.pixel(x, y)));
  MostraCor();
}

bool frmTxto::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo == Picture1 && e->type() == QEvent::MouseButtonPress) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    Picture1_MouseDown(p.x(), p.y());  // any button picks
    // The press ends here; everything else goes on to QDialog.
    return true;
  }
  return QDialog::eventFilter(alvo, e);
}

void frmTxto::cmdOK_Click() {
  QString t = txtTxto->toPlainText();
  // Existing pairs are first reduced to a single line feed; otherwise the next step would turn
  // "\r\n" into "\r\r\n".
  t.replace("\r\n", "\n");
  t.replace('\n', "\r\n");
  // Stored before accept, so the wording is ready when the dialog reports its result. An empty
  // field is accepted as well.
  textoInserir_ = t.toStdString();
  accept();
}

}  // namespace qv
