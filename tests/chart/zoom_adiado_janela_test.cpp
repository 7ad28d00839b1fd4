// A chart window's load paints its bars at once, in the view its deferred
// zoom gives: when the zoom timer then ticks, the price pane's picture does
// not change by one pixel.
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// More than one colour: something was drawn over the background.
bool TemDesenho(const QImage& imagem) {
  const QRgb fundo = imagem.pixel(0, 0);
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) != fundo) return true;
  return false;
}

TEST(JanelaZoomAdiado, AsBarrasChegamComACargaEOTimerNaoMudaNenhumPixel) {
  SessaoAtual().ModoTeste = "Teste";
  AmbienteCarga amb;
  amb.GravaDias("IBOV", GeraHistorico(7, 400));
  teste::ServicosMinimos servicos;
  servicos.Registra<Relogio>(amb.Relogio());
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  // Within the test screen, which would otherwise move it to fit.
  j->resize(700, 500);
  j->show();
  QApplication::processEvents();
  auto* zoom = j->findChild<QTimer*>("Timer1");
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->isActive());  // the zoom is still to come
  const QImage antes = j->ImagemP().copy();
  ASSERT_FALSE(antes.isNull());
  EXPECT_TRUE(TemDesenho(antes));
  j->Timer1_Timer();
  QApplication::processEvents();
  EXPECT_FALSE(zoom->isActive());
  EXPECT_EQ(j->ImagemP(), antes);
}

}  // namespace
}  // namespace qv

