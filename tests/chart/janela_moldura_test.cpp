// The chart window's frame, offscreen: the date-range frame, the title strip
// and its frame buttons, lblInt, the minimise timer, the rectangle kept on
// resize, the linked symbol and the news word.
#include "chart/janela/frm_graphic1.h"
#include "servicos_falsos.h"

#include "carga_teste.h"
#include "chart/visao/controles_janela.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

class JanelaMoldura : public testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    amb_.GravaDias("PETR4", GeraHistorico(8, 320));
    j_ = std::make_unique<frmGraphic1>(6, servicos_.Completo());
    j_->resize(1000, 600);
    j_->show();
    QApplication::processEvents();
    if (j_->findChild<QTimer*>("Timer1")->isActive()) j_->Timer1_Timer();
  }
  void TearDown() override { j_.reset(); }

  const VisaoGrafico& V() const { return j_->Estado().visao; }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  teste::ServicosMinimos servicos_{dialogos_};
  std::unique_ptr<frmGraphic1> j_;
};

TEST_F(JanelaMoldura, IntervaloDeDatas) {
  const SerieBarras& s = j_->Serie();
  ASSERT_EQ(s.n(), 400);
  j_->MostraFraDatas();
  EXPECT_TRUE(j_->findChild<QFrame*>("fraDatas")->isVisible());
  EXPECT_FALSE(j_->findChild<QCheckBox*>("chkZoom")->isChecked());

  // Bars 101 to 150 by their dates.
  const auto data = [&](int k) { return QDate(s.Dia(k) / 10000, s.Dia(k) / 100 % 100, s.Dia(k) % 100); };
  j_->findChild<QDateEdit*>("dtpInicio")->setDate(data(101));
  j_->findChild<QDateEdit*>("dtpFim")->setDate(data(150));
  j_->findChild<QPushButton*>("cmdInter")->click();
  EXPECT_EQ(V().Co, 100);
  EXPECT_EQ(V().Cf, 150);
  EXPECT_EQ(V().Dias, 50);
  EXPECT_EQ(j_->findChild<QLineEdit*>("txtDias")->text(), "50");
  EXPECT_FALSE(j_->findChild<QFrame*>("fraDatas")->isVisible());

  // "Usar Mouse" arms the mouse and closes the frame; the view stays.
  j_->MostraFraDatas();
  j_->findChild<QCheckBox*>("chkZoom")->click();
  EXPECT_TRUE(j_->Estado().ZoomMouse);
  EXPECT_FALSE(j_->findChild<QFrame*>("fraDatas")->isVisible());
  EXPECT_EQ(V().Co, 100);

  // A period click closes the frame too.
  j_->MostraFraDatas();
  EXPECT_FALSE(j_->findChild<QCheckBox*>("chkZoom")->isChecked());
  j_->findChild<QComboBox*>("cboPeriodo")->setCurrentIndex(0);
  emit j_->findChild<QComboBox*>("cboPeriodo")->activated(0);
  EXPECT_FALSE(j_->findChild<QFrame*>("fraDatas")->isVisible());
}

// Counts the paints and size changes of a widget.
class ContaPinturas : public QObject {
 public:
  explicit ContaPinturas(QWidget* w) { w->installEventFilter(this); }
  int pinturas = 0, redimensionamentos = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    if (e->type() == QEvent::Resize) ++redimensionamentos;
    return false;
  }
};

TEST_F(JanelaMoldura, MovimentoDoMouseNaoRepintaOGrafico) {
  QApplication::processEvents();
  ContaPinturas p(j_->findChild<QWidget*>("P"));
  // Over the chart, then over the title strip (whose labels change from the
  // title to the menu captions): the strip keeps its height, the pane its
  // size, and the chart is not painted again.
  for (QWidget* alvo : {j_->findChild<QWidget*>("P"), j_->findChild<QWidget*>("picTit"), static_cast<QWidget*>(j_->findChild<QLabel*>("lblTit"))}) {
    for (int x = 5; x < 200; x += 15) {
      QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), QPointF(x, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(alvo, &move);
      QApplication::processEvents();
    }
  }
  EXPECT_FALSE(j_->findChild<QLabel*>("lblTit")->isVisible());
  EXPECT_EQ(p.redimensionamentos, 0);
  EXPECT_EQ(p.pinturas, 0);
}

TEST_F(JanelaMoldura, BarraDeTituloEBotoes) {
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(j_->findChild<QWidget*>("picTit"), &move);
  EXPECT_FALSE(j_->findChild<QLabel*>("lblTit")->isVisible());
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(j_->findChild<QLabel*>(QString("lblMnu%1").arg(i))->isVisible());
  EXPECT_EQ(j_->findChild<QLabel*>("lblMnu5")->text(), " Estratégias & Robô ");

  // Hovering the frame image pops out its three buttons; the idle tick
  // hides them again.
  EXPECT_TRUE(j_->findChild<QToolButton*>("fm12")->isVisible());
  QEvent entra(QEvent::Enter);
  QApplication::sendEvent(j_->findChild<QToolButton*>("fm12"), &entra);
  EXPECT_TRUE(j_->findChild<QToolButton*>("fm13")->isVisible());
  EXPECT_TRUE(j_->findChild<QTimer*>("TimerPeriodo")->isActive());
  j_->TimerPeriodo_Timer();
  EXPECT_FALSE(j_->findChild<QToolButton*>("fm13")->isVisible());
  EXPECT_FALSE(j_->findChild<QTimer*>("TimerPeriodo")->isActive());

  // The window's own minimise buttons minimise it (it stays the taskbar's
  // entry to bring it back), and the header goes back to rest.
  for (int botao : {9, 13}) {
    j_->showNormal();
    ASSERT_FALSE(j_->isMinimized());
    j_->fm_Click(botao);
    EXPECT_TRUE(j_->isMinimized()) << botao;
    EXPECT_FALSE(j_->findChild<QToolButton*>(QString("fm%1").arg(botao))->isVisible()) << botao;
  }
}

TEST_F(JanelaMoldura, LblIntEntregaOTextoAoLocalizador) {
  teste::ServicosFalsos servicos;
  auto j = std::make_unique<frmGraphic1>(6, servicos);
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  j->findChild<QComboBox*>("txtTicker")->setEditText("VAL");
  QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(j->findChild<QLabel*>("lblInt"), &solta);
  EXPECT_EQ(servicos.menus.arquivo29, "VAL");
  EXPECT_EQ(servicos.mercado.slotLocalizador, 6);
}

TEST_F(JanelaMoldura, SimboloVinculadoENoticia) {
  GravaConfig("Quorvex", "Pref", "mnuVincular(0)", "on");
  j_->findChild<QComboBox*>("txtTicker")->setEditText("PETR4");
  int k = 13;
  j_->txtTicker_KeyPress(k);
  ASSERT_EQ(j_->TagTicker, "PETR4");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Vincular_Ativo(0)"), "PETR4");

  j_->TNTimer(0);
  EXPECT_EQ(LeConfig("Quorvex", "LeitorRSS", std::to_string(j_->Estado().valores.janela + 100)), "PETR4#");

  // The tape clock counts in its tag while the window is shown.
  j_->TimerTi_Timer();
  j_->TimerTi_Timer();
  EXPECT_EQ(j_->findChild<QTimer*>("TimerTi")->property("Tag").toString().toInt() % 100, 0);
  EXPECT_GE(j_->findChild<QTimer*>("TimerTi")->property("Tag").toString().toInt(), 200);
}

// The process's own window keeps its rectangle when resized.
TEST(JanelaMolduraRetangulo, GuardaAoRedimensionar) {
  DialogosRoteiro dialogos;
  AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", GeraHistorico(7, 100));
  teste::ServicosMinimos servicos{dialogos};
  auto j = std::make_unique<frmGraphic1>(1, servicos.Completo());
  j->resize(900, 500);
  j->show();
  QApplication::processEvents();
  j->resize(800, 450);
  QApplication::processEvents();
  const std::string v = LeConfig("Quorvex", "JN_Janela", std::to_string(j->Estado().valores.janela));
  ASSERT_FALSE(v.empty());
  const QRect r = j->frameGeometry();
  EXPECT_EQ(v.substr(v.rfind('_') + 1), std::to_string(int(r.width() * 15)));
  j.reset();
}

}  // namespace
}  // namespace qv
