/*
 * Checks that button captions wrap at spaces and still read whole in their own font. The first two
 * tests call the wrapping and fitting functions directly, with limits taken from font metrics. The
 * last one opens the real window, clicks through to the insertion buttons and applies the same
 * fitting check to each button's caption area.
 */
#include "customstudy/editor/botao_legenda_quebrada.h"

#include "customstudy/editor/frm_est_pers.h"

#include <gtest/gtest.h>

#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>

#include <utility>

namespace qv {
namespace {

// A size in pixels, not points, keeps the metrics independent of the screen's resolution.
QFont Fonte9() {
  QFont fonte("DejaVu Sans");
  fonte.setPixelSize(9);
  return fonte;
}

TEST(LegendaQuebrada, QuebraNosEspacosComOQueCabeEmCadaLinha) {
  const QFontMetrics m(Fonte9());
  // Measured rather than written as a number, so the limit follows whatever font the system
  // supplies. "Barra da" at exactly this width must stay on one line: the limit is inclusive.
  const int duasPalavras = m.horizontalAdvance("Barra da");
  struct Caso {
    const char* texto;
    int largura;
    QStringList linhas;
  };
  const Caso casos[] = {
      {"Barra da Máxima Passada", duasPalavras, {"Barra da", "Máxima", "Passada"}},
      {"Barra da Máxima Passada", m.horizontalAdvance("Barra da Máxima"), {"Barra da Máxima", "Passada"}},
      {"VAR1", 1, {"VAR1"}},  // a word too wide stands alone, uncut
      {"  Valor   Passado ", 1000, {"Valor Passado"}},
      {"", 50, {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(QuebraLegenda(QString::fromUtf8(c.texto), m, c.largura), c.linhas) << c.texto << " " << c.largura;
}

TEST(LegendaQuebrada, CabeQuandoNenhumaLinhaPassaDaLarguraNemAsLinhasDaAltura) {
  const QFontMetrics m(Fonte9());
  const int palavra = m.horizontalAdvance("Exponencial");
  const int linha = m.lineSpacing();
  struct Caso {
    const char* texto;
    int largura;
    int altura;
    bool cabe;
  };
  // Each limit is tried at its exact value and one pixel below. Four lines of height don't rescue
  // a word one pixel too wide, because words are never cut.
  const Caso casos[] = {
      {"Exponencial", palavra, linha, true},
      {"Exponencial", palavra - 1, linha * 4, false},
      {"Média Exponencial", palavra, linha * 2, true},
      {"Média Exponencial", palavra, linha * 2 - 1, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LegendaCabe(QString::fromUtf8(c.texto), Fonte9(), QRect(0, 0, c.largura, c.altura)), c.cabe)
        << c.texto << " " << c.largura << "x" << c.altura;
  // Three words can split two ways; the expected width is that of "Média Móvel" over
  // "Exponencial", not of "Média" over "Móvel Exponencial".
  EXPECT_EQ(LarguraEmDuasLinhas("Média Móvel Exponencial", Fonte9()),
            std::max(m.horizontalAdvance("Média Móvel"), m.horizontalAdvance("Exponencial")));
  EXPECT_EQ(LarguraEmDuasLinhas("VAR1", Fonte9()), m.horizontalAdvance("VAR1"));
}

// The insertion buttons of the line frame, at the size the window gives
// them: every caption reads whole in the buttons' own font, and keeps its
// one-line text and its tooltip.
TEST(LegendaQuebrada, BotoesDeInsercaoMostramALegendaInteira) {
  DialogosRoteiro dialogos;
  frmEstPers janela{AcoesBibliotecaPadrao(), dialogos};
  janela.show();
  QApplication::processEvents();
  janela.findChild<QCheckBox*>("chkLinha0")->click();
  janela.findChild<QPushButton*>("cmdEdit0")->click();
  // Layout requests are posted events, so they must be delivered before positions and sizes are
  // read.
  QApplication::processEvents();
  const auto botoes = janela.findChildren<BotaoLegendaQuebrada*>();
  // Stops the test here, since the loop below would pass on an empty list without checking
  // anything.
  ASSERT_EQ(botoes.size(), 8 + 26 + 1);
  for (const BotaoLegendaQuebrada* b : botoes) {
    const std::string nome = b->objectName().toStdString();
    ASSERT_TRUE(b->isVisible()) << nome;
    EXPECT_TRUE(LegendaCabe(b->text(), b->font(), b->AreaDaLegenda()))
        << nome << " \"" << b->text().toStdString() << "\" em " << b->width() << "x" << b->height();
    // Rules out a caption that fits only because it is drawn smaller.
    EXPECT_EQ(b->FonteDaLegenda().pixelSize(), b->font().pixelSize()) << nome;
    EXPECT_FALSE(b->text().contains('\n')) << nome;
    // Searching back from position 0 can match only there, so this is a prefix test.
    if (nome.rfind("cmdFU", 0) == 0) {
      EXPECT_EQ(b->toolTip(), b->text()) << nome;
    }
  }
  EXPECT_EQ(janela.findChild<QPushButton*>("cmdVar18")->text(), "L1_A - Linha 1 Hoje");
  EXPECT_EQ(janela.findChild<QPushButton*>("cmdVar18")->toolTip(), "Linha 1 de Hoje");
  EXPECT_EQ(janela.findChild<QPushButton*>("cmdOper")->text(), "Operações Matemáticas + - * / ^");
  // The captions beside the colour, style and width lists end before their list.
  for (const auto& [rotulo, lista] : {std::pair{"Label11", "cboCor"}, {"Label12", "cboEstilo"},
                                      {"Label13", "cboEspessura"}}) {
    // x() is relative to the parent widget, so this comparison needs label and list to share one
    // parent.
    const auto* l = janela.findChild<QLabel*>(rotulo);
    EXPECT_LE(l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text()),
              janela.findChild<QWidget*>(lista)->x())
        << rotulo;
  }
}

}  // namespace
}  // namespace qv
