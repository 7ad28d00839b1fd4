#include "platform/marca_pintura_qt.h"

#include "support/espera_eventos.h"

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

using teste::RodaEventosPor;

// The marks say a window reached the screen: a hidden window drawn into a
// picture ahead of time is not marked; once shown it is marked mapped, then
// painted, once each, and again after being hidden and shown.
TEST(MarcaPintura, MarcaMapeadaEPintadaSoNaTela) {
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
  testing::internal::CaptureStderr();
  janela.hide();
  RodaEventosPor(50);
  janela.show();
  RodaEventosPor(200);
  const std::string outraVez = testing::internal::GetCapturedStderr();
  unsetenv("QUORVEX_MARCA_PINTURA");

  EXPECT_EQ(desenhada, "");
  for (const std::string* texto : {&mostrada, &outraVez}) {
    EXPECT_EQ(Contagem(*texto, "quorvex-mapeou "), 1) << *texto;
    EXPECT_EQ(Contagem(*texto, "quorvex-pintou "), 1) << *texto;
    EXPECT_EQ(Contagem(*texto, " Janela marcada\n"), 2) << *texto;
    EXPECT_LT(texto->find("quorvex-mapeou "), texto->find("quorvex-pintou ")) << *texto;
  }
}

// A widget's own mark follows its next paint on the screen, once: not a
// paint of the hidden window into a picture, not a later paint, and never
// for a widget gone before its paint.
TEST(MarcaPintura, ProximaPinturaDoWidgetUmaVezNaTela) {
  setenv("QUORVEX_MARCA_PINTURA", "1", 1);
  LigaMarcaPintura();
  QWidget janela;
  janela.setWindowTitle("Janela do painel");
  janela.resize(80, 50);
  auto* painel = new QWidget(&janela);
  painel->setGeometry(0, 0, 40, 30);
  auto* outro = new QWidget(&janela);
  outro->setGeometry(40, 0, 40, 30);

  testing::internal::CaptureStderr();
  MarcaProximaPintura(painel, "quorvex-barras");
  MarcaProximaPintura(outro, "quorvex-outro");
  delete outro;
  QImage folha(janela.size(), QImage::Format_RGB32);
  janela.render(&folha);
  RodaEventosPor(50);
  const std::string desenhada = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  janela.show();
  RodaEventosPor(200);
  painel->update();
  RodaEventosPor(50);
  const std::string mostrada = testing::internal::GetCapturedStderr();
  unsetenv("QUORVEX_MARCA_PINTURA");

  EXPECT_EQ(desenhada, "");
  EXPECT_EQ(Contagem(mostrada, "quorvex-barras "), 1) << mostrada;
  EXPECT_EQ(Contagem(mostrada, "quorvex-outro "), 0) << mostrada;
  EXPECT_NE(mostrada.find("quorvex-barras "), std::string::npos);
  EXPECT_NE(mostrada.find(" Janela do painel\n", mostrada.find("quorvex-barras ")), std::string::npos) << mostrada;
}

}  // namespace
}  // namespace qv
