// The long study menus as the user sees them: the help list in a second
// column after a vertical bar, the pointer and the keyboard moving across
// the columns, and the chosen item running its command.
#include "menus/menu_colunas.h"

#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace {

using teste::AguardaEventos;

MenuColunas* Colunado(const char* nome) { return qobject_cast<MenuColunas*>(Menus().Menu(nome)); }

std::vector<std::string> Nomes(const std::vector<QAction*>& acoes) {
  std::vector<std::string> r;
  for (QAction* a : acoes) r.push_back(a->objectName().toStdString());
  return r;
}

// A popup takes the keyboard while it is open: the window system gives the
// keys to the topmost open menu.
void Tecla(Qt::Key k, const QString& texto = {}) {
  QWidget* alvo = QApplication::activePopupWidget();
  ASSERT_TRUE(alvo);
  QKeyEvent aperta(QEvent::KeyPress, k, Qt::NoModifier, texto);
  QApplication::sendEvent(alvo, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier, texto);
  QApplication::sendEvent(alvo, &solta);
}

void Letra(char c) { Tecla(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), QString(QChar(c))); }

// ... and the pointer to the topmost open menu, wherever it is.
void Mouse(QWidget* w, QEvent::Type tipo, QPoint onde) {
  const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons apertados = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(tipo, QPointF(onde), QPointF(w->mapToGlobal(onde)), botao, apertados, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The pointer really goes there, so that a menu closing later finds it
// where the user left it.
void Move(QWidget* w, QPoint onde) {
  QCursor::setPos(w->mapToGlobal(onde));
  Mouse(w, QEvent::MouseMove, onde);
}

void Clica(QWidget* w, QPoint onde) {
  QCursor::setPos(w->mapToGlobal(onde));
  Mouse(w, QEvent::MouseButtonPress, onde);
  // After the press the topmost menu may be another one.
  QWidget* alvo = QApplication::activePopupWidget();
  if (alvo && alvo != w) onde = alvo->mapFromGlobal(w->mapToGlobal(onde));
  Mouse(alvo ? alvo : w, QEvent::MouseButtonRelease, onde);
}

QPoint Meio(MenuColunas* m, const char* nome, int indice = -1) {
  return m->GeometriaItem(Menus().Item(nome, indice)).center();
}

class MenusEmColunas : public testing::Test {
 protected:
  void SetUp() override {
    // Opening a Studies sub-menu raises the Studies command of its item,
    // which works on chart window 1; the menus are what is looked at here.
    Menus();
    LigaMenu("mnuEstudos", [](int) {});
  }
  void TearDown() override {
    while (QWidget* w = QApplication::activePopupWidget()) w->hide();
  }
  MenuColunas* Abre(const char* nome) {
    MenuColunas* m = Colunado(nome);
    if (!m) return nullptr;
    m->popup(QPoint(0, 0));
    EXPECT_TRUE(AguardaEventos([m] { return m->isVisible(); }));
    return m;
  }
};

TEST_F(MenusEmColunas, EachLongStudyMenuShowsItsHelpListInASecondColumnAfterABar) {
  struct Caso {
    const char* menu;
    const char* ajuda;
  };
  for (const Caso& c : {Caso{"a4", "mnuAjudaEst"}, Caso{"mnuEstudos13", "mnuAjudaOsc"},
                        Caso{"mnuEstudos14", "mnuAjudaRT"}, Caso{"mnuEstudos12", "mnuAjudaSS"}}) {
    SCOPED_TRACE(c.menu);
    MenuColunas* m = Colunado(c.menu);
    ASSERT_TRUE(m);
    // What the menu shows, in its order: the commands, then the help list.
    std::vector<std::string> comandos, ajuda;
    for (QAction* a : m->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      (a->objectName().startsWith(c.ajuda) ? ajuda : comandos).push_back(a->objectName().toStdString());
    }
    ASSERT_FALSE(ajuda.empty());
    EXPECT_EQ(ajuda.front(), std::string(c.ajuda) + "0");

    const std::vector<std::vector<QAction*>> colunas = m->Colunas();
    ASSERT_GE(colunas.size(), 2u);
    // The help list begins a column of its own, at the top, after the bar.
    size_t k = 0;
    while (k < colunas.size() && colunas[k].front() != Menus().Item(c.ajuda, 0)) ++k;
    ASSERT_LT(k, colunas.size());
    ASSERT_GE(k, 1u);
    std::vector<std::string> antes, depois;
    for (size_t i = 0; i < colunas.size(); ++i)
      for (const std::string& n : Nomes(colunas[i])) (i < k ? antes : depois).push_back(n);
    EXPECT_EQ(antes, comandos);
    EXPECT_EQ(depois, ajuda);
    const QRect primeiro = m->GeometriaItem(colunas[0].front());
    const QRect topoAjuda = m->GeometriaItem(colunas[k].front());
    EXPECT_EQ(topoAjuda.top(), primeiro.top());
    EXPECT_GT(topoAjuda.left(), m->GeometriaItem(colunas[k - 1].front()).right());
    ASSERT_FALSE(m->Barras().empty());
    const int barra = m->Barras().back();
    EXPECT_GT(barra, m->GeometriaItem(colunas[k - 1].front()).right());
    EXPECT_LT(barra, topoAjuda.left());
  }
  // The short ones fit the screen in two columns: studies, then help.
  for (const char* nome : {"a4", "mnuEstudos13", "mnuEstudos14"}) EXPECT_EQ(Colunado(nome)->Colunas().size(), 2u) << nome;

  // Repeating the division leaves one bar per menu.
  Menus().DivideMenus();
  Menus().DivideMenusEst();
  EXPECT_EQ(Colunado("a4")->Barras().size(), 1u);
  EXPECT_EQ(Colunado("mnuEstudos13")->Barras().size(), 1u);
}

TEST_F(MenusEmColunas, TheKeyboardMovesAcrossColumnsAndIntoSubMenus) {
  std::vector<int> escolhidos;
  Menus();  // its own handlers first: the test's replaces one of them
  LigaMenu("mnuOsc", [&](int i) { escolhidos.push_back(i); });
  MenuColunas* a4 = Abre("a4");
  ASSERT_TRUE(a4);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuEstudos", 0));
  // Across to the help of the same row and back.
  Tecla(Qt::Key_Right);
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuAjudaEst", 0));
  Tecla(Qt::Key_Left);
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuEstudos", 0));
  // Up from the first item goes round to the last one of the last column.
  Tecla(Qt::Key_Up);
  ASSERT_TRUE(a4->isVisible());
  EXPECT_EQ(a4->ItemAtual(), a4->Colunas().back().back()) << (a4->ItemAtual() ? a4->ItemAtual()->objectName().toStdString() : "-");

  // The underlined letter opens "&Osciladores" with its first item lit.
  Letra('o');
  auto* osc = qobject_cast<MenuColunas*>(a4->SubmenuAberto());
  ASSERT_TRUE(osc);
  EXPECT_EQ(osc, Colunado("mnuEstudos13"));
  EXPECT_TRUE(osc->isVisible());
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuEstudos", 13));
  EXPECT_EQ(osc->ItemAtual(), Menus().Item("mnuOsc", 0));
  Tecla(Qt::Key_Right);
  EXPECT_EQ(osc->ItemAtual(), Menus().Item("mnuAjudaOsc", 0));
  Tecla(Qt::Key_Down);
  EXPECT_EQ(osc->ItemAtual(), Menus().Item("mnuAjudaOsc", 1));
  Tecla(Qt::Key_Left);
  EXPECT_EQ(osc->ItemAtual(), Menus().Item("mnuOsc", 1));
  // Left in the first column goes back to the Studies menu.
  Tecla(Qt::Key_Left);
  EXPECT_FALSE(osc->isVisible());
  EXPECT_TRUE(a4->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), a4);
  // Right opens it again; Esc closes that level only.
  Tecla(Qt::Key_Right);
  ASSERT_TRUE(osc->isVisible());
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(osc->isVisible());
  EXPECT_TRUE(a4->isVisible());

  // Enter on it opens it as well.
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(osc->isVisible());
  Tecla(Qt::Key_Escape);

  // A plain sub-menu ("Média Móvel &Exponencial") opens the same way, its
  // first item lit, and Left comes back from it.
  Letra('e');
  QMenu* mme = a4->SubmenuAberto();
  ASSERT_TRUE(mme);
  EXPECT_EQ(mme, Menus().Menu("mnuEstudos18"));
  EXPECT_TRUE(mme->isVisible());
  EXPECT_TRUE(mme->activeAction());
  Tecla(Qt::Key_Left);
  EXPECT_FALSE(mme->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), a4);

  // Enter runs the lit item's command through the menus' dispatch and
  // closes every menu first.
  Letra('o');
  ASSERT_TRUE(osc->isVisible());
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(escolhidos, std::vector<int>{1});
  EXPECT_FALSE(osc->isVisible());
  EXPECT_FALSE(a4->isVisible());
  EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(MenusEmColunas, ThePointerOpensSubMenusAndChoosesInEitherColumn) {
  std::vector<int> ajudas, rastreadores;
  Menus();
  LigaMenu("mnuAjudaEst", [&](int i) { ajudas.push_back(i); });
  LigaMenu("mnuMACD", [&](int i) { rastreadores.push_back(i); });
  MenuColunas* a4 = Abre("a4");
  ASSERT_TRUE(a4);
  // A click in the second column runs that help item.
  Move(a4, Meio(a4, "mnuAjudaEst", 3));
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuAjudaEst", 3));
  Clica(a4, Meio(a4, "mnuAjudaEst", 3));
  EXPECT_EQ(ajudas, std::vector<int>{3});
  EXPECT_FALSE(a4->isVisible());

  // Resting on "Rastreadores de Tendência" opens its menu beside it; a
  // click there runs the study and closes both menus.
  a4 = Abre("a4");
  Move(a4, Meio(a4, "mnuEstudos", 14));
  ASSERT_TRUE(AguardaEventos([&] { return a4->SubmenuAberto() && a4->SubmenuAberto()->isVisible(); }, 3000));
  auto* rt = qobject_cast<MenuColunas*>(a4->SubmenuAberto());
  ASSERT_TRUE(rt);
  EXPECT_EQ(rt, Colunado("mnuEstudos14"));
  // Beside the item that opened it, not over it.
  const QRect item = a4->GeometriaItem(Menus().Item("mnuEstudos", 14));
  EXPECT_FALSE(rt->geometry().intersects(QRect(a4->mapToGlobal(item.topLeft()), item.size())));
  // Back over another item of the Studies menu: its sub-menu closes.
  Move(rt, rt->mapFromGlobal(a4->mapToGlobal(Meio(a4, "mnuEstudos", 10))));
  ASSERT_TRUE(AguardaEventos([&] { return !rt->isVisible(); }, 3000));
  EXPECT_EQ(a4->ItemAtual(), Menus().Item("mnuEstudos", 10));
  // And over it again.
  Move(a4, Meio(a4, "mnuEstudos", 14));
  ASSERT_TRUE(AguardaEventos([&] { return rt->isVisible(); }, 3000));
  Clica(rt, Meio(rt, "mnuMACD"));
  EXPECT_EQ(rastreadores, std::vector<int>{kSemIndice});
  EXPECT_FALSE(rt->isVisible());
  EXPECT_FALSE(a4->isVisible());

  // A click away from every menu closes them all and runs nothing.
  a4 = Abre("a4");
  Move(a4, Meio(a4, "mnuEstudos", 14));
  ASSERT_TRUE(AguardaEventos([&] { return rt->isVisible(); }, 3000))
      << a4->isVisible() << " " << (a4->ItemAtual() ? a4->ItemAtual()->objectName().toStdString() : "-");
  const QRect tela = rt->screen()->geometry();
  QPoint fora;
  for (QPoint p : {tela.bottomRight(), tela.bottomLeft(), tela.topRight()})
    if (!a4->geometry().contains(p) && !rt->geometry().contains(p)) fora = p;
  Clica(rt, rt->mapFromGlobal(fora));
  EXPECT_FALSE(rt->isVisible());
  EXPECT_FALSE(a4->isVisible());
  EXPECT_EQ(rastreadores.size(), 1u);
}

}  // namespace
}  // namespace qv
