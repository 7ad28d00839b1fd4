// The operating-mode chooser, clicked as the user would: "Manual" and "Sair"
// give no robots; "Robôs" asks for the terms, and "CONTINUAR >" closes it
// with robots only after "Li e Concordo" is ticked.
#include "trading/frm_escolha.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "platform/dialogos_roteiro.h"

namespace qv {
namespace {

// A press and a release at the middle of the control, as the pointer gives them.
void Clica(QWidget* w) {
  ASSERT_NE(w, nullptr);
  const QPointF meio(w->width() / 2.0, w->height() / 2.0);
  for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, meio, w->mapToGlobal(meio), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

TEST(JanelaEscolha, EscolhasDoUsuario) {
  struct Caso {
    const char* nome;
    std::vector<const char*> cliques;
    bool aberta, robos;
    size_t avisos;
  };
  for (const Caso& c : {Caso{"manual", {"lblGraf0"}, false, false, 0},
                        Caso{"sair", {"lblGraf4"}, false, false, 0},
                        Caso{"robôs, continuar sem marcar", {"lblGraf3", "cmdContrato"}, true, false, 1},
                        Caso{"robôs, marcar, continuar", {"lblGraf3", "chkContrato", "cmdContrato"}, false, true, 0},
                        Caso{"robôs, depois sair", {"lblGraf3", "lblGraf4"}, false, false, 0}}) {
    SCOPED_TRACE(c.nome);
    DialogosRoteiro dialogos;
    frmEscolha janela(dialogos, nullptr);
    janela.show();
    EXPECT_FALSE(janela.findChild<QFrame*>("fraContrato")->isVisible());
    for (const char* nome : c.cliques) Clica(janela.findChild<QWidget*>(nome));
    EXPECT_EQ(janela.isVisible(), c.aberta);
    EXPECT_EQ(janela.UsaRobo, c.robos);
    ASSERT_EQ(dialogos.Mostrados().size(), c.avisos);
    if (c.avisos) {
      EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Advertência");
      EXPECT_NE(dialogos.Mostrados()[0].texto.find("Li e Concordo"), std::string::npos);
      EXPECT_TRUE(janela.findChild<QFrame*>("fraContrato")->isVisible());
      EXPECT_NE(janela.findChild<QLabel*>("lblContrato")->text().indexOf("Termos de Uso"), -1);
    }
  }
}

}  // namespace
}  // namespace qv
