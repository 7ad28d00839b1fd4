#include "menus/frm_abrindo.h"
#include "support/graficos_falsos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <stdexcept>

namespace qv {
namespace {

QWidget* AvisoNaTela() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAbrindo" && w->isVisible()) return w;
  return nullptr;
}

// The notice shows, painted, while a layout loads and is gone when the
// load ends, whether it ends normally or by an error.
TEST(FrmAbrindo, MostradoDuranteACargaENuncaDepois) {
  teste::GraficosFalsos graficos;
  frmAbrindo aviso(graficos);
  for (const bool falha : {false, true}) {
    try {
      AvisoAbrindoDurante durante(aviso, 1);
      QWidget* w = AvisoNaTela();
      ASSERT_NE(w, nullptr);
      auto* rotulo = w->findChild<QLabel*>("lblAbrindo");
      ASSERT_NE(rotulo, nullptr);
      EXPECT_EQ(rotulo->text(), "Abrindo Layout - Aguarde ...");
      EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 192, 255));
      if (falha) throw std::runtime_error("layout ilegível");
    } catch (const std::runtime_error&) {
    }
    QApplication::processEvents();
    EXPECT_EQ(AvisoNaTela(), nullptr) << (falha ? "after an error" : "after the load");
  }
}

}  // namespace
}  // namespace qv
