#include "platform/marca_pintura_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qv {
namespace {

int Contagem(const std::string& texto, const std::string& linha) {
  int n = 0;
  for (size_t i = texto.find(linha); i != std::string::npos; i = texto.find(linha, i + 1)) ++n;
  return n;
}

void RodaEventosPor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The mark says a window reached the screen: a hidden window drawn into a
// picture ahead of time is not marked, and its first paint once shown is,
// once.
TEST(MarcaPintura, MarcaSoAPrimeiraPinturaNaTela) {
  setenv("QUORVEX_MARCA_PINTURA", "1", 1);
  LigaMarcaPintura();
  QWidget janela;
  janela.setWindowTitle("Janela marcada");
  janela.resize(60, 40);

  testing::internal::CaptureStderr();
  QImage folha(janela.size(), QImage::Format_RGB32);
  janela.render(&folha);
  RodaEventosPor(50);
  const std::string desenhada = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  janela.show();
  RodaEventosPor(200);
  janela.update();
  RodaEventosPor(50);
  const std::string mostrada = testing::internal::GetCapturedStderr();
  unsetenv("QUORVEX_MARCA_PINTURA");

  EXPECT_EQ(Contagem(desenhada, "quorvex-pintou "), 0) << desenhada;
  EXPECT_EQ(Contagem(mostrada, "quorvex-pintou "), 1) << mostrada;
  EXPECT_EQ(Contagem(mostrada, " Janela marcada\n"), 1) << mostrada;
}

}  // namespace
}  // namespace qv
