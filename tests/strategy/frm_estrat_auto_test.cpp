// The optimisation front end: what it shows for the slots in use, the size
// it shrinks to, and "&Calibrar" refusing a field with the focus on it.
#include "strategy/corridas/frm_estrat_auto.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/dialogos_roteiro.h"

namespace qv {
namespace {

EstudoDaFrente EstudoFrente(const char* nome, std::array<double, 4> fVar) { return {true, nome, fVar}; }

TEST(FrenteOtimizacao, TitulosVariaveisETamanho) {
  // Sizes are in units of which 15 make a pixel: the window test divides them by 15.
  struct Caso {
    std::array<bool, 4> emUso;
    const char* mascara;
    int largura, altura, esquerda, topo;
  };
  // One mask digit per slot. Here slot 3 in use widens the form from 4080 to 8070 and slot 2
  // raises it from 3200 to 4665; the button moves with them. With no slot in use the form is wide
  // but low.
  const Caso casos[] = {
      {{true, false, false, false}, "1000", 4080, 3200, 1400, 2100},
      {{true, false, true, false}, "1010", 8070, 3200, 3480, 2100},
      {{true, true, false, false}, "1100", 4080, 4665, 1400, 4080},
      {{true, true, true, true}, "1111", 8070, 4665, 3480, 4080},
      {{false, false, false, false}, "0000", 8070, 3200, 3480, 2100},
  };
  for (const Caso& c : casos) {
    std::array<EstudoDaFrente, 4> e{};
    for (size_t s = 0; s < 4; ++s)
      if (c.emUso[s]) e[s] = EstudoFrente("IFR", {14, 0, 0, 0});
    const Frente f = MontaFrente(e);
    EXPECT_EQ(f.mascara, c.mascara);
    EXPECT_EQ(f.largura, c.largura) << c.mascara;
    EXPECT_EQ(f.altura, c.altura) << c.mascara;
    EXPECT_EQ(f.botaoEsquerda, c.esquerda) << c.mascara;
    EXPECT_EQ(f.botaoTopo, c.topo) << c.mascara;
  }
  std::array<EstudoDaFrente, 4> e{};
  // The 0 and the -1 stand for variables not in use: they are left out of the title and their
  // flags are false.
  e[0] = EstudoFrente("Médias", {9, 21, 0, -1});
  e[1] = EstudoFrente("Stop", {1.5, 0, 0, 0});
  // This title shows 1.5 as 15, ten times the value, while Stop shows it as 1,5.
  e[3] = EstudoFrente(": Stop ATR", {1.5, 0, 0, 0});
  const Frente f = MontaFrente(e);
  EXPECT_EQ(f.estudos[0].titulo, "Médias, 9, 21");
  EXPECT_EQ(f.estudos[0].variavel, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(f.estudos[1].titulo, "Stop, 1,5");
  EXPECT_EQ(f.estudos[3].titulo, ": Stop ATR, 15");
}

// Sends press and release straight to the widget and returns after both are handled. A character
// needs its text as well as its key code, since a QLineEdit inserts the text.
void TeclaFrente(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, mod, texto);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, mod, texto);
  QApplication::sendEvent(w, &solta);
}

TEST(FrmEstratAuto, CalibrarConfereOsCamposComFoco) {
  DialogosRoteiro dialogos;
  FrmEstratAuto frm(dialogos);
  std::array<EstudoDaFrente, 4> e{};
  e[0] = EstudoFrente("Médias", {9, 21, 0, 0});
  frm.Prepara(e);
  frm.show();
  frm.activateWindow();
  // Lets the window show and activate before a field is given the focus.
  QApplication::processEvents();
  EXPECT_EQ(frm.width(), 4080 / 15);
  EXPECT_EQ(frm.height(), 3200 / 15);
  auto* ate2 = frm.findChild<QLineEdit*>(QStringLiteral("txtAte2_0"));
  ASSERT_NE(ate2, nullptr);
  EXPECT_TRUE(ate2->isVisible());
  // Variable 3 is 0, so its field is hidden, yet it still exists and reads 0.
  EXPECT_FALSE(frm.findChild<QLineEdit*>(QStringLiteral("txtAte3_0"))->isVisible());
  EXPECT_EQ(frm.findChild<QLineEdit*>(QStringLiteral("txtAte3_0"))->text(), "0");

  // The user empties "to" of variable 2 and presses the button.
  ate2->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  QWidget* foco = QApplication::focusWidget();
  ASSERT_EQ(foco, ate2);
  // Ctrl+A selects the whole text, so one Backspace empties the field.
  TeclaFrente(foco, Qt::Key_A, Qt::ControlModifier);
  TeclaFrente(foco, Qt::Key_Backspace);
  // A list rather than a flag, so a signal sent twice would show; each entry is the signal's
  // argument.
  std::vector<bool> calibrou;
  QObject::connect(&frm, &FrmEstratAuto::calibrar, &frm, [&](bool conj) { calibrou.push_back(conj); });
  // click() does not move the focus, so the check runs with the focus still in the emptied field.
  frm.findChild<QPushButton*>(QStringLiteral("cmdStratZUZ"))->click();
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, "A variável 2 do estudo 1 está com valor inválido.");
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Erro");
  EXPECT_TRUE(calibrou.empty());
  EXPECT_TRUE(frm.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), ate2);

  // Typed again, with a link in the "from" of variable 2: accepted.
  for (QChar c : QStringLiteral("30")) TeclaFrente(QApplication::focusWidget(), c.unicode(), Qt::NoModifier, QString(c));
  frm.findChild<QComboBox*>(QStringLiteral("txtDe2_0"))->setEditText(QStringLiteral(">Var1"));
  frm.Conj = true;
  frm.findChild<QPushButton*>(QStringLiteral("cmdStratZUZ"))->click();
  ASSERT_EQ(calibrou.size(), 1u);
  EXPECT_TRUE(calibrou[0]);
  EXPECT_FALSE(frm.isVisible());
  const FaixasOtimizacao f = frm.Campos();
  EXPECT_EQ(f[0][0].De, "2");
  EXPECT_EQ(f[0][1].De, ">Var1");
  EXPECT_EQ(f[0][1].Ate, "30");
  EXPECT_EQ(f[2][0].De, "0");
  // The fields as typed make the grid: 2..34 by 1 with variable 2 from one
  // above variable 1 to 30.
  const LeituraGrade g = LeGrade(f);
  ASSERT_TRUE(g.grade) << g.erro;
  size_t esperados = 0;
  // Variable 1 from 30 up leaves no value for variable 2, so those add nothing: 28 + 27 + ... + 1
  // = 406 sets.
  for (int a = 2; a <= 34; ++a)
    for (int b = a + 1; b <= 30; ++b) ++esperados;
  EXPECT_EQ(g.grade->conjuntos.size(), esperados);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace teste_frente_casos {

TEST(FrenteOtimizacao, CasosDosCampos) {
  // Slot 3 (index 2, top right) with four variables; each case changes one
  // field of a range that passes.
  std::array<EstudoDaFrente, 4> e{};
  e[2].emUso = true;
  e[2].nome = "Estudo";
  // Values above zero put all four variables in use, so each can be refused.
  e[2].fVar = {5, 10, 15, 20};
  const Frente f = MontaFrente(e);
  struct Caso {
    int variavel, campo;
    const char* texto;
    const char* mensagem;  // nullptr: accepted
  };
  // Links pass in the from field and are refused in to and step. They name an earlier variable, so
  // >Var2 in variable 2 fails, and letter case counts, so >var1 fails. A from of 1,5 passes but a
  // step of 0,5 does not.
  const Caso casos[] = {
      {1, 0, ">Var2", "A variável 2 do estudo 3 está com valor inválido."},
      {3, 0, ">var1", "A variável 4 do estudo 3 está com valor inválido."},
      {3, 0, ">Var1", nullptr},
      {3, 0, ">Var3", nullptr},
      {0, 0, "0", "A variável 1 do estudo 3 está com valor inválido."},
      {0, 0, "", "A variável 1 do estudo 3 está com valor inválido."},
      {0, 0, "a", "A variável 1 do estudo 3 está com valor inválido."},
      {0, 0, "1,5", nullptr},
      {0, 0, "1", nullptr},
      {0, 1, "999", nullptr},
      {1, 1, ">Var1", "A variável 2 do estudo 3 está com valor inválido."},
      {1, 2, ">Var1", "O Passo 2 do estudo 3 está com valor inválido."},
      {2, 2, "0,5", "O Passo 3 do estudo 3 está com valor inválido."},
      {0, 1, "1", "A variável 1 do estudo 3 está com valor inválido."},  // to below from
  };
  for (const Caso& c : casos) {
    FaixasOtimizacao campos;
    // Each case starts again from 2 to 34 by 1, which passes, so the one changed field decides the
    // result. A to of 1 fails because it lies below this 2.
    for (auto& v : campos[2]) v = {"2", "34", "1"};
    FaixaVariavel& v = campos[2][static_cast<size_t>(c.variavel)];
    (c.campo == 0 ? v.De : c.campo == 1 ? v.Ate : v.Passo) = c.texto;
    const std::optional<CampoRecusado> r = ConfereFrente(f, campos);
    ASSERT_EQ(r.has_value(), c.mensagem != nullptr) << c.texto << " " << c.variavel << "," << c.campo;
    if (r) {
      EXPECT_EQ(r->mensagem, c.mensagem) << c.texto;
      // Slot, variable and field count from 0, while the messages count from 1: slot 2 is estudo
      // 3.
      EXPECT_EQ(r->slot, 2);
      EXPECT_EQ(r->variavel, c.variavel);
      EXPECT_EQ(r->campo, c.campo);
    }
  }
}

}  // namespace teste_frente_casos
}  // namespace qv
