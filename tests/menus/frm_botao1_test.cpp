#include "menus/frm_botao1.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "studies/texto_estudo_painel.h"
#include "support/graficos_falsos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "janela_estudos_falsa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace qv {
namespace {

using teste::NaJanelaModal;
using teste::TeclaNoFoco;

// Loading a study from its menu item asks the pane chooser; the button the
// user presses on the keyboard names the pane the study goes to, and the
// chart's layout widens to show it. The chooser offers the shown panes and
// the next one; Esc does not close it.
TEST(FrmBotao1, AEscolhaDoPainelChegaAoGrafico) {
  struct Caso {
    int layout;
    std::vector<std::string> botoes;
    int tabs;  // from the first button to the one pressed
    int painel, layoutDepois;
    Qt::Key tecla = Qt::Key_Space;  // what presses the button with the focus
  };
  const Caso casos[] = {
      {2, {"Gráf Aux 1", "Novo Gráfico Auxiliar"}, 1, 1, 5},
      {5, {"Gráf Aux 1", "Gráf Aux 2", "Novo Gráfico Auxiliar"}, 2, 2, 6},
      {6, {"Gráf Aux 1", "Gráf Aux 2", "Gráf Aux 3"}, 1, 1, 6},
      {6, {"Gráf Aux 1", "Gráf Aux 2", "Gráf Aux 3"}, 0, 0, 6},
      {6, {"Gráf Aux 1", "Gráf Aux 2", "Gráf Aux 3"}, 2, 2, 6, Qt::Key_Return},
      {2, {"Gráf Aux 1", "Novo Gráfico Auxiliar"}, 0, 0, 2, Qt::Key_Enter},
  };
  for (const Caso& c : casos) {
    teste::PastaTemporaria pasta;
    DialogosRoteiro dialogos;
    dialogos.RespondeEntrada("20");
    teste::JanelaEstudosFalsa j{dialogos};
    j.layout = c.layout;
    teste::GraficosFalsos graficos;
    PainelAlvoQt alvo(graficos);
    std::string titulo;
    std::vector<std::string> botoes;
    bool ficouComEsc = false;
    std::string pergunta;
    NaJanelaModal([&](QWidget& d) {
      titulo = d.windowTitle().toStdString();
      for (const char* nome : {"cmd1230", "cmd1231", "cmd1232"})
        if (auto* b = d.findChild<QPushButton*>(nome); b && b->isVisible()) botoes.push_back(b->text().toStdString());
      if (auto* l = d.findChild<QLabel*>("lblPergunta"); l && l->isVisible()) pergunta = l->text().toStdString();
      TeclaNoFoco(Qt::Key_Escape);
      ficouComEsc = d.isVisible();
      for (int i = 0; i < c.tabs; ++i) TeclaNoFoco(Qt::Key_Tab);
      TeclaNoFoco(c.tecla, c.tecla == Qt::Key_Space ? " " : "\r");
    });
    CarregaEstudo(j, alvo, "&Trix", {}, 4);
    EXPECT_EQ(titulo, "Trix") << "the menu caption without its \"&\"";
    EXPECT_EQ(botoes, c.botoes) << c.layout;
    EXPECT_TRUE(ficouComEsc);
    EXPECT_EQ(pergunta, kPerguntaPainel);
    EXPECT_EQ(LeConfig(kAplicacao, SecaoEstudoPainel(c.painel), ChaveEstudoPainel(j.janela)), "Trix{[20_0_0_0_0_0_]}")
        << c.layout << " " << c.tabs;
    EXPECT_EQ(j.layout, c.layoutDepois);
  }
}

// A chart without auxiliary panes is never asked: the study goes to the
// first pane.
TEST(FrmBotao1, SemPainelAuxiliarRespondeZeroSemPerguntar) {
  bool perguntou = false;
  QTimer* espera = NaJanelaModal([&](QWidget&) { perguntou = true; });
  teste::GraficosFalsos graficos;
  PainelAlvoQt alvo(graficos);
  EXPECT_EQ(alvo.Botao("&Trix", 0), "0");
  EXPECT_FALSE(perguntou);
  if (!perguntou) delete espera;
}

}  // namespace
}  // namespace qv
