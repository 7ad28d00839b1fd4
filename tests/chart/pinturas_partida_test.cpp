// The paints a chart window asks for while it starts, before it is first on
// the screen, come to one; the paints left out were never seen and leave
// nothing behind: the settings store and the first frame are those of a
// start that made every paint.
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/pintura_retida_qt.h"

#include "partida_janela_teste.h"
#include "platform/banco_dados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Every row of the settings store, in stored order, but the address of
// the test's own stand-in web service (a port of its own each time).
std::vector<std::string> Armazem() {
  BancoDados b;
  EXPECT_TRUE(b.Abre(std::getenv("QUORVEX_SETTINGS")));
  std::vector<std::string> linhas;
  for (const Linha& l : b.Consulta("SELECT aplicacao, secao, chave, valor FROM configuracao WHERE secao <> "
                                   "'Servidores' ORDER BY ordem"))
    linhas.push_back(l.Texto("aplicacao") + "|" + l.Texto("secao") + "|" + l.Texto("chave") + "=" + l.Texto("valor"));
  return linhas;
}

struct Partida {
  std::vector<std::string> armazem;
  QImage painel, janela;
  int pinturas = 0;  // paints of the price pane up to the first frame
};

// A window's start as the program makes it: built hidden (the load), shown
// at one size, resized by the window manager's frame before its first
// frame. With `todas`, every paint is made where it is asked for, as it
// was before the start held them: the load's into the hidden window, the
// show's, a second one at the same size (the second stage's resize) and the
// frame's.
Partida Inicia(bool todas) {
  teste::PartidaDeJanela partida;
  std::unique_ptr<frmGraphic1>& j = partida.janela;
  if (todas) j->findChild<PinturaRetida*>()->Solta();
  j->resize(1000, 600);
  j->show();
  if (todas) j->MaxMin(0, 0);
  j->resize(996, 580);
  QApplication::processEvents();
  Partida p;
  p.pinturas = j->PinturasP();
  // The deferred zoom's tick gives the view the load showed: the first
  // frame is the picture of the chart as it stays.
  if (auto* zoom = j->findChild<QTimer*>("Timer1"); zoom->isActive()) j->Timer1_Timer();
  QApplication::processEvents();
  p.painel = j->ImagemP().copy();
  p.janela = j->grab().toImage();
  j.reset();
  QApplication::processEvents();
  p.armazem = Armazem();
  return p;
}

TEST(PinturasDaPartida, UmaPinturaComOArmazemEAImagemDeTodas) {
  const Partida retida = Inicia(false);
  const Partida todas = Inicia(true);
  EXPECT_EQ(todas.pinturas, 4);
  EXPECT_EQ(retida.pinturas, 1);
  EXPECT_EQ(retida.armazem, todas.armazem);
  ASSERT_FALSE(retida.painel.isNull());
  EXPECT_EQ(retida.painel.size(), todas.painel.size());
  EXPECT_TRUE(retida.painel == todas.painel);
  EXPECT_TRUE(retida.janela == todas.janela);
}

// The hold on its own: a hidden window paints when its start ends, a shown
// one at its first expose, one that the window system leaves unexposed a
// short while after; a paint asked for once held is made once.
TEST(PinturasDaPartida, DevidaFeitaUmaVezQuandoAJanelaApareceOuNaoVaiAparecer) {
  enum class Fim { Oculta, Exposta, NuncaExposta };
  for (Fim fim : {Fim::Oculta, Fim::Exposta, Fim::NuncaExposta}) {
    SCOPED_TRACE(static_cast<int>(fim));
    QWidget janela;
    janela.resize(300, 200);
    if (fim == Fim::NuncaExposta) janela.setAttribute(Qt::WA_DontShowOnScreen);
    int pinturas = 0;
    auto* retida = new PinturaRetida(&janela, [&pinturas] { ++pinturas; });
    EXPECT_TRUE(retida->Retem());
    EXPECT_TRUE(retida->Retem());
    if (fim != Fim::Oculta) janela.show();
    retida->FimDaPartida();
    if (fim == Fim::Oculta) {
      EXPECT_EQ(pinturas, 1);
    } else {
      EXPECT_EQ(pinturas, 0);
      QElapsedTimer t;
      t.start();
      while (pinturas == 0 && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      EXPECT_EQ(pinturas, 1);
    }
    EXPECT_FALSE(retida->Retem());
    retida->Solta();
    QApplication::processEvents();
    EXPECT_EQ(pinturas, 1);
  }
}

}  // namespace
}  // namespace qv
