/*
 * Checks the announcement window in three stages: the function that finds a link in the text, the
 * size and link that Carrega sets without showing the window, and the life of a window shown by
 * MostraAnuncio. The last stage reads the opened address from a fake opener and holds windows by
 * QPointer, because a closed window deletes itself and a plain pointer would dangle.
 */
#include "market/frm_msg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "common/abridor_falso.h"
#include "common/monitores_qt.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// Sends only the release, with no press before it, so the label has to act on the release alone.
// sendEvent runs the handler before it returns.
void Clica(QWidget* w) {
  QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &solta);
}

TEST(LinkDoAnuncio, CortaNoPrimeiroBrancoOuQuebra) {
  struct Caso {
    const char* texto;
    const char* link;
  };
  // The link is lower-cased whole, path included, and a text without one gives an empty string
  // rather than an error.
  for (const Caso& c : {Caso{"Veja HTTP://Exemplo.com/A fim", "http://exemplo.com/a"},
                        Caso{"a\r\nhttps://x.com/b\r\nc", "https://x.com/b"},
                        Caso{"no fim http://x.com", "http://x.com"},
                        Caso{"sem endereço", ""}})
    EXPECT_EQ(LinkDoAnuncio(c.texto), c.link) << c.texto;
}

TEST(FrmMsg, DuasLinhasTamanhoELink) {
  frmMsg janela;
  janela.Carrega("Novidade|Veja http://Exemplo.com.br/Pagina agora");
  EXPECT_EQ(janela.lblMsg->text().split('\n').size(), 2);
  EXPECT_EQ(janela.lblMsg->text().toStdString(), "Novidade\nVeja http://Exemplo.com.br/Pagina agora");
  EXPECT_EQ(janela.TagLblMsg(), "http://exemplo.com.br/pagina");
  EXPECT_EQ(janela.lblMsg->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(janela.pos(), QPoint(0, 0));
  EXPECT_EQ(janela.width(), janela.lblMsg->width() + PixelsDeTwips(345));
  EXPECT_EQ(janela.height(), janela.lblMsg->height() + PixelsDeTwips(1290));
  EXPECT_EQ(janela.cmdOK->y(), janela.height() - PixelsDeTwips(1065));
  EXPECT_EQ(janela.cmdOK->x(), (janela.width() - janela.cmdOK->width()) / 2);
  EXPECT_FALSE(janela.isVisible()) << "Carrega does not show";

  // Three lines: three label lines high, whatever their length.
  frmMsg tres;
  tres.Carrega("a|bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|c");
  // The long middle line must not wrap: a wrapped line would make the label taller than three line
  // spacings.
  EXPECT_EQ(tres.lblMsg->height(), 3 * QFontMetrics(tres.lblMsg->font()).lineSpacing());
  EXPECT_TRUE(tres.TagLblMsg().empty());
}

TEST(FrmMsg, CliqueAbreOLinkEFecha) {
  teste::PastaTemporaria pasta;
  teste::AbridorFalso abridor(pasta);
  QPointer<frmMsg> sem = MostraAnuncio("Só texto");
  Clica(sem->lblMsg);
  EXPECT_TRUE(sem->isVisible()) << "no link: the click does nothing";

  // A new announcement replaces the open one.
  QPointer<frmMsg> com = MostraAnuncio("Leia|https://Quorvex.com.br/Novo");
  // The old window goes away through the event loop, not inside MostraAnuncio, hence the wait.
  EXPECT_TRUE(teste::EsperaAte([&] { return sem.isNull(); }));
  ASSERT_FALSE(com.isNull());
  Clica(com->lblMsg);
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos()[0], "https://quorvex.com.br/novo");
  EXPECT_TRUE(teste::EsperaAte([&] { return com.isNull(); })) << "closed and deleted";
}

}  // namespace
}  // namespace qv
