/*
 * Steps the caption's dots, then opens the closing window for three steps, updates it by message
 * and count, and closes it. The window is reached through Qt's list of top-level widgets, so the
 * test depends on the object names frmFZQ, lblDesc and pB.
 */
#include "settings/frm_fzq.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TelaFechamentoFZQ, PontosEProgresso) {
  // From the design caption, ticks 1 to 5.
  QString c = "Fechando...";
  const char* esperados[] = {"Fechando", "Fechando.", "Fechando..", "Fechando...", "Fechando"};
  // Each result is the next call's input, so the loop walks the whole cycle: after three dots the
  // caption starts again with none.
  for (const char* e : esperados) EXPECT_EQ(c = ProximosPontos(c), e);
  EXPECT_EQ(ProximosPontos("Form1"), "Fechando");

  TelaFechamentoFZQ t;
  t.Abre(nullptr, 3);
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmFZQ" && top->isVisible()) w = top;
  ASSERT_NE(w, nullptr);
  auto* desc = w->findChild<QLabel*>("lblDesc");
  auto* pb = w->findChild<QProgressBar*>("pB");
  EXPECT_EQ(desc->text(), "-");
  EXPECT_EQ(pb->maximum(), 3);
  t.Atualiza("Gráfico 2 encerrando.", 1);
  t.Atualiza("", 2);  // no new answer: the last one stays
  EXPECT_EQ(desc->text(), "Gráfico 2 encerrando.");
  EXPECT_EQ(pb->value(), 2);
  t.Atualiza("Gráfico 3 pronto.", 3);
  EXPECT_EQ(desc->text(), "Gráfico 3 pronto.");
  EXPECT_EQ(pb->value(), 3);
  t.Fecha();
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace qv
