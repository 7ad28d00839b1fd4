#include "drawing/frm_txto.h"

#include "support/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {
namespace {

using teste::DigitaNoFoco;

void Tecla(int tecla) { teste::TeclaNoFoco(tecla); }

void Mostra(frmTxto& d) {
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), d.txtTxto);
}

class JanelaTexto : public testing::Test {
 protected:
  EstiloTexto estilo_;
};

// The text box and the colour square open in the background's colours.
TEST_F(JanelaTexto, CoresPadraoSeguemOFundo) {
  struct Caso {
    bool fundoPreto;
    QColor fundo, tinta;
    long cor;
  };
  for (const Caso& c : {Caso{false, Qt::white, QColor(0, 128, 128), 8421376},
                        Caso{true, Qt::black, QColor(0, 255, 255), 16776960}}) {
    frmTxto d(estilo_, c.fundoPreto, nullptr);
    EXPECT_EQ(d.TxtCor(), c.cor);
    EXPECT_EQ(d.txtTxto->palette().color(QPalette::Base), c.fundo);
    EXPECT_EQ(d.txtTxto->palette().color(QPalette::Text), c.tinta);
    EXPECT_EQ(d.lblCor->palette().color(QPalette::Window), c.tinta);
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
  }
}

// Typed lines come back joined by CR LF after OK; Esc gives nothing.
TEST_F(JanelaTexto, OKDevolveOTextoEEscNada) {
  {
    frmTxto d(estilo_, false, nullptr);
    Mostra(d);
    DigitaNoFoco("Suporte\rforte");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.cmdOK);
    Tecla(Qt::Key_Space);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.TextoInserir(), "Suporte\r\nforte");
  }
  {
    frmTxto d(estilo_, false, nullptr);
    Mostra(d);
    DigitaNoFoco("descartado");
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.TextoInserir(), "");
  }
  {
    frmTxto d(estilo_, false, nullptr);
    Mostra(d);
    d.cmdOK->click();  // OK on an empty box: nothing to place
    EXPECT_EQ(d.TextoInserir(), "");
  }
}

// Bold chosen for one text is preset for the next; the colour picked on
// the palette is not.
TEST_F(JanelaTexto, EstiloFicaParaOProximoTextoACorNao) {
  long escolhida = 0;
  {
    frmTxto d(estilo_, false, nullptr);
    Mostra(d);
    Tecla(Qt::Key_Backtab);
    Tecla(Qt::Key_Backtab);
    Tecla(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), d.chkNegrito);
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(d.txtTxto->font().bold());
    // Any button picks the colour under the pointer.
    const QPoint ponto(d.Picture1->width() / 3, d.Picture1->height() * 2 / 3);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(ponto), d.Picture1->mapToGlobal(QPointF(ponto)),
                  Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(d.Picture1, &e);
    escolhida = d.TxtCor();
    const QColor pixel = d.Picture1->pixmap().toImage().pixelColor(ponto);
    EXPECT_EQ(escolhida, pixel.red() | (pixel.green() << 8) | (pixel.blue() << 16));
    EXPECT_NE(escolhida, 8421376);
    EXPECT_EQ(d.lblCor->palette().color(QPalette::Window), pixel);
    EXPECT_EQ(d.txtTxto->palette().color(QPalette::Text), pixel);
  }
  EXPECT_TRUE(estilo_.negrito);
  frmTxto proximo(estilo_, false, nullptr);
  EXPECT_TRUE(proximo.chkNegrito->isChecked());
  EXPECT_FALSE(proximo.chkItalico->isChecked());
  EXPECT_TRUE(proximo.txtTxto->font().bold());
  EXPECT_EQ(proximo.TxtCor(), 8421376);
}

}  // namespace
}  // namespace qv
