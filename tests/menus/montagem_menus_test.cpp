// The start asks for the hidden menu container; it is built once the first
// window has been painted, with what the session held when it was asked for.
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "drawing/comandos_menu_desenhar.h"
#include "drawing/marcas_desenho.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/registro.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace qv {
namespace {

// The start's first window shown and painted; the event loop runs until the
// container asked for is built (or 2 s have passed).
void MostraJanelaEEsperaMenus() {
  QWidget janela;
  janela.resize(200, 100);
  janela.show();
  for (int i = 0; i < 400 && !MenusSeExiste(); ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(MontagemMenus, PedidaNaPartidaMontaDepoisDaPrimeiraPinturaComASessaoDoPedido) {
  if (MenusSeExiste()) GTEST_SKIP() << "the container of this process was built by an earlier test";
  teste::PastaTemporaria pasta;
  // Window 1 draws its lines extended to the right; window 5 does not.
  GravaConfig(kAplicacao, kSecaoPref, std::string(kPrefixoProlongDir) + "1-1", "True");
  GravaConfig(kAplicacao, kSecaoPref, std::string(kPrefixoProlongDir) + "5-1", "False");
  Sessao& s = SessaoAtual();
  s.NumJanela = 1;
  s.Log_Analises.clear();

  // The container reads the options into the drawings' marks through the
  // commands it is connected to.
  Registro registro;
  MarcasDesenho& marcas = registro.Cria<MarcasDesenho, MarcasDesenho>();
  RegistraComandosDesenhar(registro);
  LigaComandosRegistrados(registro);
  JanelasDoProgramaQt janelas(registro);
  janelas.CarregaMenus();
  EXPECT_EQ(MenusSeExiste(), nullptr) << "nothing is built before a window is painted";
  // What the start sets after asking: the menus are those of the moment asked.
  s.NumJanela = 5;
  s.Log_Analises = "PETR4;";

  MostraJanelaEEsperaMenus();
  ASSERT_NE(MenusSeExiste(), nullptr);
  EXPECT_TRUE(marcas.mnuProlongDir);
  EXPECT_EQ(s.NumJanela, 5) << "the session is left as the start set it";
  EXPECT_EQ(s.Log_Analises, "PETR4;");
  s.NumJanela = 1;
  s.Log_Analises.clear();
  DesligaTodosOsMenus();
}

// What was installed before the start asked for the container and follows
// the first paint with a zero-time timer (the paint marker) runs before the
// build, not after it.
class SegueAPintura : public QObject {
 public:
  bool viuSemMenus = false, correu = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() && !armado_) {
      armado_ = true;
      QTimer::singleShot(0, this, [this] {
        correu = true;
        viuSemMenus = MenusSeExiste() == nullptr;
      });
    }
    return false;
  }

 private:
  bool armado_ = false;
};

TEST(MontagemMenus, OQueSegueAPrimeiraPinturaVemAntesDaMontagem) {
  if (MenusSeExiste()) GTEST_SKIP() << "the container of this process was built by an earlier test";
  teste::PastaTemporaria pasta;
  SegueAPintura segue;
  qApp->installEventFilter(&segue);
  Registro registro;
  JanelasDoProgramaQt janelas(registro);
  janelas.CarregaMenus();
  MostraJanelaEEsperaMenus();
  qApp->removeEventFilter(&segue);
  ASSERT_NE(MenusSeExiste(), nullptr);
  ASSERT_TRUE(segue.correu);
  EXPECT_TRUE(segue.viuSemMenus);
}

}  // namespace
}  // namespace qv
