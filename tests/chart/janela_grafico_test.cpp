// The chart window itself, offscreen: its load at start, the zoom and
// scroll keys on the price pane, the ticker box, resizing and a screenshot.
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "chart/legendas/planilha_link.h"
#include "common/monitores_qt.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, mod, texto);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, mod, texto);
  QApplication::sendEvent(w, &solta);
}

void Digita(QWidget* w, const QString& texto) {
  for (QChar c : texto) Tecla(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// What a click on a control does for the keyboard: the window becomes the
// active one and the control (or the widget it hands focus to) takes it.
// Keys then go where the window system sends them, the focused widget.
QWidget* Foca(QWidget* janela, QWidget* controle) {
  janela->activateWindow();
  QApplication::processEvents();
  controle->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  return QApplication::focusWidget();
}

// Replaces the text of the focused box as the keyboard does: select all,
// type, Enter.
void DigitaEEnter(const QString& texto) {
  Tecla(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  Digita(QApplication::focusWidget(), texto);
  Tecla(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
}

class JanelaGrafico : public testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    amb_.GravaDias("PETR4", GeraHistorico(8, 320));
    amb_.GravaPapel("PETR4", "PETROBRAS PN");
    j_ = std::make_unique<frmGraphic1>(5, servicos_.Completo());
    j_->resize(1000, 600);
    j_->show();
    QApplication::processEvents();
    // The load switched the deferred zoom on; its tick shows the last bars
    // (unless it already ticked while events ran).
    ASSERT_TRUE(j_->findChild<QTimer*>("Timer1")->isActive() || j_->Estado().visao.Dias > 0);
    if (j_->findChild<QTimer*>("Timer1")->isActive()) j_->Timer1_Timer();
  }
  void TearDown() override { j_.reset(); }

  const VisaoGrafico& V() const { return j_->Estado().visao; }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  teste::ServicosMinimos servicos_{dialogos_};
  std::unique_ptr<frmGraphic1> j_;
};

TEST_F(JanelaGrafico, AbreComOIbovEZoomPeloTeclado) {
  EXPECT_EQ(j_->TagTicker, "IBOV");
  const int n = j_->Serie().n();
  ASSERT_EQ(n, 400);
  EXPECT_FALSE(j_->findChild<QTimer*>("Timer1")->isActive());
  EXPECT_EQ(V().Cf, n);
  EXPECT_EQ(V().Dias, 200);
  EXPECT_GT(V().Maximo, V().Minimo);

  Tecla(j_->findChild<QWidget*>("P"), Qt::Key_Plus, Qt::NoModifier, "+");
  EXPECT_EQ(V().Dias, 180);
  EXPECT_EQ(j_->findChild<QLineEdit*>("txtDias")->text(), "180");
  EXPECT_EQ(V().Cf, n);

  // Shift+Left scrolls back a fifth of the bars shown, Shift+Right forward.
  const int co = V().Co;
  Tecla(j_->findChild<QWidget*>("P"), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(V().Co, co - 36);
  EXPECT_EQ(V().Cf, co - 36 + 180);
  Tecla(j_->findChild<QWidget*>("P"), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(V().Co, co);

  // "-" in the zoom box goes to the price pane; Enter applies a typed count.
  Tecla(j_->findChild<QLineEdit*>("txtDias"), Qt::Key_Minus, Qt::NoModifier, "-");
  EXPECT_EQ(V().Dias, 200);
  j_->findChild<QLineEdit*>("txtDias")->setText("50");
  Tecla(j_->findChild<QLineEdit*>("txtDias"), Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(V().Dias, 50);
  EXPECT_EQ(V().Co, n - 50);

  // Resizing lays the panes out again: with the medium pane the price pane
  // leaves it (window height + 1200 twips) / 6 at the bottom.
  j_->findChild<QComboBox*>("cboGraf2z")->setCurrentText("Médio");
  j_->cboGraf2z_Click();
  j_->resize(760, 420);
  QApplication::processEvents();
  EXPECT_EQ(j_->findChild<QWidget*>("P")->width(), 760);
  ASSERT_TRUE(j_->findChild<QFrame*>("P2_0")->isVisible());
  EXPECT_EQ(j_->findChild<QFrame*>("P2_0")->height(), PixelsDeTwips((TwipsDePixels(420) + 1200) / 6));
  EXPECT_EQ(j_->findChild<QFrame*>("P2_0")->y(), j_->findChild<QWidget*>("P")->height());
  EXPECT_FALSE(j_->findChild<QFrame*>("P2_1")->isVisible());
  // While the Resize guard is set the panes keep their places.
  const QRect antes = j_->findChild<QWidget*>("P")->geometry();
  j_->Estado().visao.Resize = true;
  j_->resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(j_->findChild<QWidget*>("P")->geometry(), antes);
  j_->Estado().visao.Resize = false;
  j_->resize(760, 420);
  QApplication::processEvents();

  const QImage imagem = j_->grab().toImage();
  const std::string arquivo = std::filesystem::path(PastaExecucao()).string() + "/janela_zoom.png";
  ASSERT_TRUE(imagem.save(QString::fromStdString(arquivo)));
  // Bars were drawn: the price pane is not blank.
  const QImage pane = j_->findChild<QWidget*>("P")->grab().toImage();
  int escuros = 0;
  for (int y = 0; y < pane.height(); y += 2)
    for (int x = 0; x < pane.width(); x += 2) escuros += qGray(pane.pixel(x, y)) < 100;
  EXPECT_GT(escuros, 50);
}

// A damaged stored row does not cost the symbol's newer history, and the
// status line names the day passed over.
TEST_F(JanelaGrafico, LinhaIlegivelAvisadaNaLinhaDeStatus) {
  const auto dias = GeraHistorico(12, 50, 20240102);
  amb_.GravaDias("VALE3", dias);
  {
    BancoDados b = amb_.Banco("VALE3");
    ASSERT_TRUE(b.Executa("UPDATE tblCot SET Min = 'abc' WHERE Data = ?", {std::to_string(dias[20].dia)}));
  }
  QLineEdit* caixa = j_->findChild<QComboBox*>("txtTicker")->lineEdit();
  caixa->setFocus();
  caixa->clear();
  Digita(caixa, "vale3");
  Tecla(caixa, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(j_->TagTicker, "VALE3");
  EXPECT_EQ(j_->Serie().n(), 49);
  EXPECT_EQ(j_->Serie().Dia(49), dias.back().dia);
  const std::string dia = std::to_string(dias[20].dia);
  const QString esperado = QString::fromStdString("Cotação ignorada: " + dia.substr(6, 2) + "/" + dia.substr(4, 2) +
                                                  "/" + dia.substr(0, 4) + " (Min inválido \"abc\")");
  EXPECT_EQ(j_->findChild<QLabel*>("lblStatus")->text(), esperado);
}

TEST_F(JanelaGrafico, CaixaDoAtivo) {
  ASSERT_NE(Foca(j_.get(), j_->findChild<QComboBox*>("txtTicker")), nullptr);
  DigitaEEnter("petr4");
  EXPECT_EQ(j_->TagTicker, "PETR4");
  EXPECT_EQ(j_->findChild<QComboBox*>("txtTicker")->currentText(), "PETR4");
  EXPECT_EQ(j_->Serie().n(), 320);
  EXPECT_NE(j_->findChild<QLabel*>("lblTit")->text().indexOf("PETR4 (D) - PETROBRAS PN"), -1);

  // Without local history the chart stays and the status line says why.
  Foca(j_.get(), j_->findChild<QComboBox*>("txtTicker"));
  DigitaEEnter("xyz9");
  EXPECT_EQ(j_->TagTicker, "PETR4");
  EXPECT_EQ(j_->findChild<QComboBox*>("txtTicker")->currentText(), "PETR4");
  EXPECT_EQ(j_->Serie().n(), 320);
  EXPECT_NE(j_->findChild<QLabel*>("lblStatus")->text().indexOf("XYZ9"), -1) << j_->findChild<QLabel*>("lblStatus")->text().toStdString();

  // A period letter reopens the symbol shown.
  Foca(j_.get(), j_->findChild<QComboBox*>("txtTicker"));
  DigitaEEnter("s");
  EXPECT_EQ(j_->findChild<QComboBox*>("cboPeriodo")->currentText(), "Semanal");
  EXPECT_EQ(j_->TagTicker, "PETR4");
  EXPECT_LT(j_->Serie().n(), 80);
  EXPECT_TRUE(j_->findChild<QRadioButton*>("optPeriodo1")->isChecked());

  // The period box and the period buttons reload the symbol shown.
  j_->findChild<QComboBox*>("cboPeriodo")->setCurrentIndex(0);
  emit j_->findChild<QComboBox*>("cboPeriodo")->activated(0);
  EXPECT_EQ(j_->Serie().n(), 320);
  EXPECT_TRUE(j_->findChild<QRadioButton*>("optPeriodo0")->isChecked());
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Periodo-1-1"), "Diário-");
  j_->findChild<QRadioButton*>("optPeriodo2")->click();
  EXPECT_EQ(j_->findChild<QComboBox*>("cboPeriodo")->currentText(), "Mensal");
  EXPECT_LT(j_->Serie().n(), 20);
}

// Timers that run while the window is idle, as "interval ms" texts.
QStringList TimersAtivos(QWidget* janela) {
  QStringList ativos;
  for (QTimer* t : janela->findChildren<QTimer*>())
    if (t->isActive()) ativos << QString::number(t->interval());
  return ativos;
}

TEST_F(JanelaGrafico, OciosaNaoAcordaSemTrabalho) {
  // An idle off-line chart: no ticker tape, no spreadsheet link, the
  // deferred zoom done. Only the two-second heartbeat may run.
  for (const QString& t : TimersAtivos(j_.get())) EXPECT_GE(t.toInt(), 2000) << t.toStdString();

  // A paint that pokes a cell starts the link's flush; once the link has no
  // cell and feeds no sheet, the flush timer rests again.
  LinkPlanilhas& link = servicos_.Servico<LinkPlanilhas>();
  link.Poke("JanelaTeste", 1, 1, "x");
  j_->resize(j_->width() - 10, j_->height());
  QApplication::processEvents();
  EXPECT_TRUE(TimersAtivos(j_.get()).contains("250"));
  link.Descarrega(0);
  link.LimpaFalha("JanelaTeste");
  ASSERT_TRUE(link.Ocioso());
  QElapsedTimer relogio;
  relogio.start();
  while (TimersAtivos(j_.get()).contains("250") && relogio.elapsed() < 5000) QApplication::processEvents();
  EXPECT_FALSE(TimersAtivos(j_.get()).contains("250"));
}

TEST_F(JanelaGrafico, LivroPeloBotao) {
  j_->picVerBook_Click();
  EXPECT_TRUE(j_->Estado().MostraBook);
  EXPECT_TRUE(j_->findChild<QFrame*>("fraBook")->isVisible());
  EXPECT_EQ(j_->findChild<QToolButton*>("picVerBook")->toolTip(), "Fechar BOOK");
  EXPECT_EQ(j_->findChild<QWidget*>("P")->width() + j_->findChild<QFrame*>("fraBook")->width(), j_->findChild<QFrame*>("fraBook")->parentWidget()->width());
  j_->picVerBook_Click();
  EXPECT_FALSE(j_->Estado().MostraBook);
  EXPECT_FALSE(j_->findChild<QFrame*>("fraBook")->isVisible());
  EXPECT_EQ(j_->findChild<QToolButton*>("picVerBook")->toolTip(), "Mostrar BOOK");
}

TEST_F(JanelaGrafico, MaximizaERestaura) {
  const QRect antes = j_->geometry();
  j_->fm_Click(10);
  EXPECT_TRUE(j_->Maximizada);
  j_->fm_Click(10);
  EXPECT_FALSE(j_->Maximizada);
  EXPECT_EQ(j_->geometry(), antes);

  const RetanguloPixels r = RetanguloMaximizado({100, 0, 2020, 1040});
  EXPECT_EQ(r, (RetanguloPixels{104, 0, 2016, 1040}));  // 60 twips in on each side
}

// A program folder without any quotes: the first load finds nothing, and
// the window is still laid out as always, the price pane filling the chart
// area, with the status line saying why it is empty; a symbol typed then
// and a resize keep it so.
TEST(JanelaGraficoSemCotacoes, PainelDePrecoOcupaAAreaDoGrafico) {
  AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  DialogosRoteiro dialogos;
  teste::ServicosMinimos servicos{dialogos};
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  QWidget* area = j->findChild<QWidget*>("areaPaineis");
  QWidget* p = j->findChild<QWidget*>("P");
  QLabel* status = j->findChild<QLabel*>("lblStatus");
  ASSERT_EQ(j->Serie().n(), 0);
  EXPECT_EQ(status->text(), "IBOV: sem cotações");
  ASSERT_GT(area->height(), 300);
  auto ocupa = [&] { return p->isVisible() && p->geometry() == QRect(QPoint(0, 0), area->size()); };
  EXPECT_TRUE(ocupa()) << p->geometry().width() << "x" << p->geometry().height() << " in " << area->width() << "x"
                       << area->height();

  ASSERT_NE(Foca(j.get(), j->findChild<QComboBox*>("txtTicker")), nullptr);
  DigitaEEnter("petr4");
  EXPECT_EQ(j->Serie().n(), 0);
  EXPECT_NE(status->text().indexOf("PETR4"), -1) << status->text().toStdString();
  j->resize(800, 500);
  QApplication::processEvents();
  EXPECT_TRUE(ocupa()) << p->geometry().width() << "x" << p->geometry().height() << " in " << area->width() << "x"
                       << area->height();
}

// A chart window is built only with every service it calls: a missing one
// is named at once, not skipped at each call.
TEST(ServicosDaJanela, UmServicoAusenteENomeadoAoCriarAJanela) {
  teste::ServicosMinimos servicos;
  servicos.Completo();
  EXPECT_NO_THROW(ConfereServicosJanela(servicos));
  servicos.Retira<ServicoLayout>();
  try {
    ConfereServicosJanela(servicos);
    ADD_FAILURE() << "a window would be built without its layout service";
  } catch (const ServicoAusente& e) {
    EXPECT_EQ(e.faltam, std::vector<std::string>{"layout"});
  }
}

}  // namespace
}  // namespace qv
