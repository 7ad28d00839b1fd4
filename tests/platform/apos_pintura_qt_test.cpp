#include "platform/apos_pintura_qt.h"

#include "platform/marca_pintura_qt.h"
#include "support/espera_eventos.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace qv {
namespace {

using teste::RodaEventosPor;

// Not for a paint into a picture; once after the first paint on the screen,
// after the paint marks of that paint; never for a window gone first.
TEST(AposPrimeiraPintura, UmaVezDepoisDaPinturaNaTela) {
  setenv("QUORVEX_MARCA_PINTURA", "1", 1);
  LigaMarcaPintura();
  QWidget janela;
  janela.setWindowTitle("Janela esperada");
  janela.resize(60, 40);
  int chamadas = 0;
  AposPrimeiraPintura(&janela, [&] {
    ++chamadas;
    std::fprintf(stderr, "depois da pintura\n");
    std::fflush(stderr);
  });

  QImage folha(janela.size(), QImage::Format_RGB32);
  janela.render(&folha);
  RodaEventosPor(50);
  EXPECT_EQ(chamadas, 0);

  testing::internal::CaptureStderr();
  janela.show();
  RodaEventosPor(200);
  janela.update();
  RodaEventosPor(50);
  const std::string saida = testing::internal::GetCapturedStderr();
  unsetenv("QUORVEX_MARCA_PINTURA");
  EXPECT_EQ(chamadas, 1);
  ASSERT_NE(saida.find("quorvex-pintou "), std::string::npos) << saida;
  EXPECT_LT(saida.find("quorvex-pintou "), saida.find("depois da pintura")) << saida;

  bool chamada = false;
  auto outra = std::make_unique<QWidget>();
  AposPrimeiraPintura(outra.get(), [&] { chamada = true; });
  outra->show();
  outra.reset();
  RodaEventosPor(100);
  EXPECT_FALSE(chamada);
}

}  // namespace
}  // namespace qv
