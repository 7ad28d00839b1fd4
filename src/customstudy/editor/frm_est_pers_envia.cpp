/*
 * Builds a small fixed-size dialog that asks for an optional description and hands the answer back
 * as a PedidoEnvio. Mostra runs the dialog modally and returns its pedido_, which the button
 * handlers fill before they close it. The request starts out cancelled, and only cmdOK_Click
 * clears that flag, so every other way of closing counts as a refusal. Positions and sizes are
 * given in twips and converted to pixels as each control is placed.
 */
#include "customstudy/editor/frm_est_pers_envia.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "common/monitores_qt.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// The size is set in pixels, so Qt does no point-to-pixel scaling of its own on top of
// PixelsDaFonte.
QFont FonteSansSerif(double pontos, bool negrito) {
  QFont f(QString::fromStdString(FamiliaFonte("MS Sans Serif")));
  f.setPixelSize(PixelsDaFonte(pontos));
  f.setBold(negrito);
  return f;
}

// x and y are in twips; the button belongs to `pai`, which deletes it.
QPushButton* Botao(QWidget* pai, const char* texto, QColor fundo, int x, int y) {
  auto* b = new QPushButton(Q(texto), pai);
  b->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(1215), PixelsDeTwips(495));
  b->setFont(FonteSansSerif(9.75, false));
  QPalette p = b->palette();
  p.setColor(QPalette::Button, fundo);
  b->setPalette(p);
  b->setAutoFillBackground(true);
  return b;
}

}  // namespace

frmEstPersEnvia::frmEstPersEnvia(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
  setWindowTitle(Q("Riv Uduvu - Guardar Estudo"));
  setFixedSize(PixelsDeTwips(4680), PixelsDeTwips(3030));
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(192, 255, 255));
  setPalette(fundo);

  auto* aviso = new QLabel(Q("Aqui você pode guardar o seu Estudo em um ambiente seguro do Quorvex e "
                             "distribuí-lo entre todos os seus computadores de forma automática."),
                           this);
  aviso->setWordWrap(true);
  aviso->setGeometry(PixelsDeTwips(120), PixelsDeTwips(60), PixelsDeTwips(4425), PixelsDeTwips(675));
  auto* rotulo = new QLabel(Q("Breve descrição sobre o estudo (opcional):"), this);
  rotulo->move(PixelsDeTwips(120), PixelsDeTwips(840));
  rotulo->adjustSize();

  txtDesc = new QTextEdit(this);
  txtDesc->setAcceptRichText(false);
  // Tab moves on to the next control instead of typing a tab into the description.
  txtDesc->setTabChangesFocus(true);
  txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDesc->setGeometry(PixelsDeTwips(120), PixelsDeTwips(1080), PixelsDeTwips(4455), PixelsDeTwips(1215));
  QPalette branco = txtDesc->palette();
  branco.setColor(QPalette::Base, Qt::white);
  txtDesc->setPalette(branco);

  // The name is always shown: both choices stay hidden with "Mostrar" set.
  optAnom[1] = new QRadioButton(Q("&Mostrar meu Nome"), this);
  // Both choices lie within the description box's area (1080 to 2295 twips down), so showing them
  // would also mean moving them.
  optAnom[1]->setGeometry(PixelsDeTwips(240), PixelsDeTwips(1200), PixelsDeTwips(2055), PixelsDeTwips(255));
  optAnom[0] = new QRadioButton(Q("&Divulgar Anônimo"), this);
  optAnom[0]->setGeometry(PixelsDeTwips(2520), PixelsDeTwips(1200), PixelsDeTwips(1935), PixelsDeTwips(255));
  for (QRadioButton* o : optAnom) {
    o->setFont(FonteSansSerif(8.25, true));
    o->hide();
  }
  // The two buttons share a parent and so exclude each other; with this one checked, cmdOK_Click
  // sets Anom to false.
  optAnom[1]->setChecked(true);

  cmdOK = Botao(this, "&Enviar", QColor(192, 255, 192), 1080, 2400);
  cmdCancel = Botao(this, "&Cancelar", QColor(255, 192, 192), 2520, 2400);
  connect(cmdOK, &QPushButton::clicked, this, &frmEstPersEnvia::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEstPersEnvia::cmdCancel_Click);
  txtDesc->setFocus();
  pedido_.Cancelar = true;  // closing with the frame's box sends nothing
}

void frmEstPersEnvia::cmdOK_Click() {
  pedido_.Anom = !optAnom[1]->isChecked();
  // Line breaks become CR LF, so "a\nb" is stored as "a\r\nb"; an empty box gives an empty
  // description, which is accepted.
  pedido_.Desc = txtDesc->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")).toStdString();
  pedido_.Cancelar = false;
  accept();
}

void frmEstPersEnvia::cmdCancel_Click() {
  pedido_.Cancelar = true;
  reject();
}

// The result of exec() is not needed, as Cancelar carries the outcome. Pedido() returns a
// reference into the local dialog, but the return by value copies it before the dialog is
// destroyed.
PedidoEnvio DialogoEnviaQt::Mostra() {
  frmEstPersEnvia dialogo(dono_);
  dialogo.exec();
  return dialogo.Pedido();
}

}  // namespace qv
