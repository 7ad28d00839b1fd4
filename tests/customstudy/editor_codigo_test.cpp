#include "customstudy/editor/editor_codigo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

void Tecla(int tecla, const QString& texto = {}) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(foco, &solta);
}

void Digita(const QString& texto) {
  for (QChar c : texto) {
    if (c == '\n') Tecla(Qt::Key_Return, QStringLiteral("\r"));
    else Tecla(c.toUpper().unicode(), QString(c));
  }
}

// The code box beside a button that can take the focus from it.
struct Janela {
  QWidget janela;
  EditorCodigo* rtbFunc;
  QPushButton* botao;

  Janela() {
    auto* layout = new QVBoxLayout(&janela);
    rtbFunc = new EditorCodigo(&janela);
    botao = new QPushButton(QStringLiteral("MMS"), &janela);
    layout->addWidget(rtbFunc);
    layout->addWidget(botao);
    janela.resize(600, 300);
    janela.show();
    janela.activateWindow();
    QApplication::processEvents();
    rtbFunc->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }

  // A click in the code at a box position: press and release where the
  // window system would deliver them.
  void Clica(int posicaoNaCaixa) {
    QTextCursor c(rtbFunc->document());
    c.setPosition(posicaoNaCaixa);
    const QPoint p = rtbFunc->cursorRect(c).center();
    QMouseEvent aperta(QEvent::MouseButtonPress, p, rtbFunc->viewport()->mapToGlobal(p), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rtbFunc->viewport(), &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, p, rtbFunc->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rtbFunc->viewport(), &solta);
  }

  QColor CorEm(int posicaoNaCaixa) {
    QTextCursor c(rtbFunc->document());
    c.setPosition(posicaoNaCaixa + 1);  // the format of the character before
    return c.charFormat().foreground().color();
  }
};

TEST(EditorCodigo, DigitarEEscapeFormatamEGuardamOInicio) {
  Janela j;
  ASSERT_EQ(QApplication::focusWidget(), j.rtbFunc);
  EXPECT_EQ(j.rtbFunc->Tag(), "");
  Digita(QStringLiteral("if a then\nx=1"));
  EXPECT_EQ(j.rtbFunc->Texto(), "if a then\r\nx=1");
  EXPECT_EQ(j.rtbFunc->Tag(), "0");  // a key that writes remembers the start
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(j.rtbFunc->Texto(), "If A Then\r\n  X = 1");
  // The caret stays after the "1" it was after.
  EXPECT_EQ(j.rtbFunc->textCursor().position(), j.rtbFunc->toPlainText().size());

  // A caret key remembers where the caret was before it moved.
  QTextCursor c = j.rtbFunc->textCursor();
  c.setPosition(12);  // line 2, after "  X"
  j.rtbFunc->setTextCursor(c);
  Tecla(Qt::Key_Left);
  EXPECT_EQ(j.rtbFunc->Tag(), "13");  // one line break before: counted twice
  EXPECT_EQ(j.rtbFunc->textCursor().position(), 11);
}

TEST(EditorCodigo, PerderOFocoFormataEColore) {
  Janela j;
  Digita(QStringLiteral("func = l1_a*glob1_a + solvane[fe_a]"));
  j.botao->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const std::string esperado = "Func = L1_A * GLOB1_A + Solvane[Fe_A]";
  ASSERT_EQ(j.rtbFunc->Texto(), esperado);
  struct {
    const char* termo;
    QColor cor;
  } cores[] = {
      {"Func", QColor(14, 14, 14)},   {"=", QColor(0, 0, 0)},         {"L1_A", QColor(0, 192, 0)},
      {"GLOB1_A", QColor(0, 192, 192)}, {"Solvane", QColor(255, 0, 255)}, {"Fe_A", QColor(0, 0, 255)},
      {"]", QColor(255, 0, 255)},
  };
  for (const auto& c : cores) {
    const int p = static_cast<int>(esperado.find(c.termo));
    EXPECT_EQ(j.CorEm(p), c.cor) << c.termo;
    EXPECT_EQ(j.CorEm(p + static_cast<int>(strlen(c.termo)) - 1), c.cor) << c.termo;
  }
  // Code the box is given is shown as it stands, black.
  j.rtbFunc->DefineTexto("fe_a");
  EXPECT_EQ(j.CorEm(0), QColor(0, 0, 0));
}

TEST(EditorCodigo, InsercoesVaoParaAPosicaoLembrada) {
  Janela j;
  j.rtbFunc->DefineTexto("If A Then\r\n  Func = 1\r\nEnd If");
  // Nothing remembered yet: the text goes in at the caret.
  j.rtbFunc->Insere("Fe_B + ");
  EXPECT_EQ(j.rtbFunc->Texto(), "Fe_B + If A Then\r\nFunc = 1\r\nEnd If");
  j.rtbFunc->DefineTexto("If A Then\r\n  Func = 1\r\nEnd If");
  j.Clica(20);  // end of line 2 in the box
  EXPECT_EQ(j.rtbFunc->Tag(), "21");
  // Two insertions in a row both go to the remembered offset.
  j.rtbFunc->Insere(" + Var1");
  j.rtbFunc->Insere("*mms[fe_a,var2]");
  EXPECT_EQ(j.rtbFunc->Texto(), "If A Then\r\n  Func = 1 * MMS[Fe_A; Var2] + Var1\r\nEnd If");
  EXPECT_EQ(j.rtbFunc->Tag(), "21");
  // Past the end: at the end.
  j.rtbFunc->DefineTag("500");
  j.rtbFunc->Insere("\r\nFlecha=1");
  EXPECT_EQ(j.rtbFunc->Texto(), "If A Then\r\n  Func = 1 * MMS[Fe_A; Var2] + Var1\r\nEnd If\r\nFlecha = 1");
}

TEST(EditorCodigo, SomenteLeituraBarraSoADigitacao) {
  Janela j;
  j.rtbFunc->DefineTexto("MMS[Fe_A; Var1]");
  j.rtbFunc->DefineSomenteLeitura(true);
  EXPECT_EQ(j.rtbFunc->palette().color(QPalette::Base), QColor(224, 224, 224));
  Digita(QStringLiteral("x"));
  EXPECT_EQ(j.rtbFunc->Texto(), "MMS[Fe_A; Var1]");
  j.rtbFunc->DefineTexto("mme[ab_a,var2]");
  j.rtbFunc->FormataCodigo();
  EXPECT_EQ(j.rtbFunc->Texto(), "MME[Ab_A; Var2]");
  j.rtbFunc->DefineSomenteLeitura(false);
  EXPECT_EQ(j.rtbFunc->palette().color(QPalette::Base), QColor(255, 255, 255));
  j.rtbFunc->setFocus();
  QTextCursor c = j.rtbFunc->textCursor();
  c.movePosition(QTextCursor::End);
  j.rtbFunc->setTextCursor(c);
  Digita(QStringLiteral("*2"));
  EXPECT_EQ(j.rtbFunc->Texto(), "MME[Ab_A; Var2]*2");
}

}  // namespace
}  // namespace qv
