// What the chart window shows after a user's action, with the keys sent
// where the window system sends them (the focused widget): a refused load
// keeps the chart with its title and period controls and says why, a new
// pane layout repaints the price pane at its new size, the grid-line box
// switches the grid, the volume box names the volume shown, the ticker box
// never keeps a text it did not open, and a window fits its screen.
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// A key pressed and released on the widget that has the keyboard focus.
void TeclaNoFoco(int tecla, const QString& texto = {}) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr) << "no widget has the focus";
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &solta);
}

// A click of the left button, delivered as the window system delivers it:
// to the widget under the pointer, here the middle of `w`.
void Clica(QWidget* w) {
  const QPointF meio(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(meio);
  QMouseEvent aperta(QEvent::MouseButtonPress, meio, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &aperta);
  QMouseEvent solta(QEvent::MouseButtonRelease, meio, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &solta);
}

void DigitaNoFoco(const QString& texto) {
  for (QChar c : texto) TeclaNoFoco(c.toUpper().unicode(), QString(c));
}

// Pixels of one colour (0xRRGGBB) in a band of rows of a widget's picture,
// from fraction de to ate of its height.
int PixelsDaCor(QWidget* w, uint32_t cor, double de, double ate) {
  const QImage img = w->grab().toImage();
  int conta = 0;
  for (int y = int(img.height() * de); y < int(img.height() * ate); ++y)
    for (int x = 0; x < img.width(); ++x) conta += (img.pixel(x, y) & 0xFFFFFFu) == cor;
  return conta;
}

constexpr uint32_t kVerdeVolume = 0x00C000;  // the money volume's bars
constexpr uint32_t kCorGrade = 0xE0E0E0;

class JanelaExibicao : public testing::Test {
 public:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    amb_.GravaDias("PETR4", GeraHistorico(8, 320));
    amb_.GravaPapel("PETR4", "PETROBRAS PN");
    j_ = std::make_unique<frmGraphic1>(5, servicos_.Completo());
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    j_->setGeometry(area.left(), area.top(), std::min(area.width(), 1000), std::min(area.height(), 600));
    j_->show();
    j_->activateWindow();
    // The start's deferred steps (second stage, placement, deferred zoom)
    // run before the user's first key.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Wide enough that no header control sits in a tool bar's overflow
    // (the offscreen screen is narrower than a desktop's).
    j_->resize(1400, 600);
    QApplication::processEvents();
  }
  void TearDown() override { j_.reset(); }

  void PeriodoRecusado(int botao, const char* motivo);

  void Foca(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  teste::ServicosMinimos servicos_{dialogos_};
  std::unique_ptr<frmGraphic1> j_;
};

// The title, the period box, the period buttons and the bars of the chart
// before a refused request.
struct Mostrado {
  std::string titulo, periodo;
  int botao = -1, barras = 0;
};

Mostrado OQueMostra(const frmGraphic1& j) {
  Mostrado m;
  m.titulo = j.findChild<QLabel*>("lblTit")->text().toStdString();
  m.periodo = j.findChild<QComboBox*>("cboPeriodo")->currentText().toStdString();
  for (int i = 0; i < 4; ++i)
    if (j.findChild<QRadioButton*>(QString("optPeriodo%1").arg(i))->isChecked()) m.botao = i;
  m.barras = j.Serie().n();
  return m;
}

// Presses period button `botao` on a chart that cannot show that period:
// the chart, its title and its period controls stay, and the status line
// says why.
void JanelaExibicao::PeriodoRecusado(int botao, const char* motivo) {
  const Mostrado antes = OQueMostra(*j_);
  ASSERT_GT(antes.barras, 0);
  ASSERT_EQ(antes.botao, 0);

  Clica(j_->findChild<QRadioButton*>(QString("optPeriodo%1").arg(botao)));

  const Mostrado depois = OQueMostra(*j_);
  EXPECT_EQ(depois.titulo, antes.titulo);
  EXPECT_EQ(depois.periodo, antes.periodo);
  EXPECT_EQ(depois.botao, antes.botao);
  EXPECT_EQ(depois.barras, antes.barras);
  EXPECT_TRUE(j_->findChild<QLabel*>("lblStatus")->isVisible());
  EXPECT_NE(j_->findChild<QLabel*>("lblStatus")->text().indexOf(motivo), -1) << j_->findChild<QLabel*>("lblStatus")->text().toStdString();
  EXPECT_NE(j_->findChild<QLabel*>("lblStatus")->text().indexOf("mantido"), -1) << j_->findChild<QLabel*>("lblStatus")->text().toStdString();
  EXPECT_TRUE(LeConfig("Quorvex", "Pref", "Periodo-" + std::to_string(j_->Estado().valores.janela) + "-1")
                  .starts_with("Diário-"));

  // The chart stays drawn through a resize.
  j_->resize(900, 560);
  QApplication::processEvents();
  EXPECT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), 0x000000, 0.05, 0.6), 50);
}

TEST_F(JanelaExibicao, IntradaySemDadosMantemODiario) {
  // IBOV exists, but no intraday text was ever stored for it.
  amb_.GravaPapel("IBOV", "IBOVESPA");
  PeriodoRecusado(3, "sem dados intraday");
}

TEST_F(JanelaExibicao, SemanalComHistoricoIlegivelMantemODiario) {
  j_->findChild<QComboBox*>("txtTicker")->setEditText("PETR4");
  int enter = 13;
  j_->txtTicker_KeyPress(enter);
  ASSERT_EQ(j_->TagTicker, "PETR4");
  if (j_->findChild<QTimer*>("Timer1")->isActive()) j_->Timer1_Timer();
  // The symbol's history cannot be read any more, and no cache holds it.
  ApagaConfig("Quorvex", "Graficos");
  amb_.Banco("PETR4").Executa("DROP TABLE tblCot");
  PeriodoRecusado(1, "PETR4");
}

TEST_F(JanelaExibicao, LayoutDePaineisRepintaOGrafico) {
  ASSERT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), kVerdeVolume, 0.8, 1.0), 0) << "volume bars at the bottom of the price pane";
  Foca(j_->findChild<QComboBox*>("cboGraf2z"));
  DigitaNoFoco("2");
  ASSERT_EQ(j_->findChild<QComboBox*>("cboGraf2z")->currentText(), "2 Graf Horizontal");
  ASSERT_TRUE(j_->findChild<QFrame*>("P2_0")->isVisible());
  ASSERT_TRUE(j_->findChild<QFrame*>("P2_1")->isVisible());
  // The price pane shrank: it is drawn again for its size, volume included.
  EXPECT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), kVerdeVolume, 0.8, 1.0), 0);

  TeclaNoFoco(Qt::Key_Home);
  ASSERT_EQ(j_->findChild<QComboBox*>("cboGraf2z")->currentText(), "Invisível");
  EXPECT_FALSE(j_->findChild<QFrame*>("P2_0")->isVisible());
  // Back to the whole area: no blank lower half.
  EXPECT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), kVerdeVolume, 0.8, 1.0), 0);
  EXPECT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), 0x000000, 0.5, 0.8), 20);
}

TEST_F(JanelaExibicao, CaixaLinhasDeGrade) {
  ASSERT_TRUE(j_->findChild<QCheckBox*>("chkLG")->isChecked());
  const int antes = PixelsDaCor(j_->findChild<QWidget*>("P"), kCorGrade, 0, 1);
  ASSERT_GT(antes, 100);
  Foca(j_->findChild<QCheckBox*>("chkLG"));
  TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_FALSE(j_->findChild<QCheckBox*>("chkLG")->isChecked());
  EXPECT_EQ(PixelsDaCor(j_->findChild<QWidget*>("P"), kCorGrade, 0, 1), 0);
  const std::string chave = "RemoverLG" + std::to_string(j_->Estado().valores.janela);
  EXPECT_EQ(LeConfig("Quorvex", "RemoverLG", chave), "off");
  TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(j_->findChild<QCheckBox*>("chkLG")->isChecked());
  EXPECT_EQ(PixelsDaCor(j_->findChild<QWidget*>("P"), kCorGrade, 0, 1), antes);
  EXPECT_EQ(LeConfig("Quorvex", "RemoverLG", chave), "");
}

TEST_F(JanelaExibicao, CaixasMostramOQueOGraficoMostra) {
  // The volume drawn before any choice is the money volume: the box says so.
  EXPECT_EQ(j_->findChild<QComboBox*>("cboVolume")->currentText(), "R$");
  EXPECT_GT(PixelsDaCor(j_->findChild<QWidget*>("P"), kVerdeVolume, 0.8, 1.0), 0);

  // A symbol typed but never opened does not stay in the box once the user
  // leaves it.
  Foca(j_->findChild<QComboBox*>("txtTicker"));
  j_->findChild<QComboBox*>("txtTicker")->lineEdit()->selectAll();
  DigitaNoFoco("xyz9");
  ASSERT_EQ(j_->findChild<QComboBox*>("txtTicker")->currentText(), "xyz9");
  Foca(j_->findChild<QWidget*>("P"));
  EXPECT_EQ(j_->findChild<QComboBox*>("txtTicker")->currentText(), "IBOV");
  EXPECT_EQ(j_->TagTicker, "IBOV");
}

// A window larger than its screen, or partly off it, is brought inside the
// screen's work area once shown.
TEST(JanelaNaTela, DentroDaAreaDeTrabalho) {
  DialogosRoteiro dialogos;
  AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", GeraHistorico(7, 100));
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  teste::ServicosMinimos servicos{dialogos};
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->move(area.left() - 40, area.top() + 50);
  j->resize(area.width() + 300, area.height() + 200);
  QElapsedTimer relogio;
  relogio.start();
  while (relogio.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(j->isVisible());
  EXPECT_TRUE(area.contains(j->frameGeometry())) << j->frameGeometry().x() << "," << j->frameGeometry().y() << " "
                                                 << j->frameGeometry().width() << "x" << j->frameGeometry().height();
  j.reset();
}

}  // namespace
}  // namespace qv
