#pragma once
// Paints into a QImage compared pixel by pixel with stored pictures
// (tests/chart/golden/*.png).
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored pictures from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written under the build folder for review.
#include "support/caminhos_teste.h"
#include "support/imagem_guardada.h"
#include "chart/pintura/contexto_pintura.h"
#include "pintura_teste.h"
#include "platform/canvas_qt.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qv::teste {

inline constexpr int kLarguraImagem = 480, kAlturaImagem = 320;

inline std::filesystem::path CaminhoGolden(const std::string& nome) {
  // Beside the data folder, which need not exist itself.
  return std::filesystem::path(QUORVEX_TEST_DATA).parent_path() / "golden" / (nome + ".png");
}

inline std::filesystem::path CaminhoGoldenNovo(const std::string& nome) {
  return std::filesystem::path(QUORVEX_BINARY_DIR) / "tests/chart/golden_novo" / (nome + ".png");
}

struct Quadro {
  QImage imagem;
  std::unique_ptr<CanvasQt> canvas;  // kept for its scale: pixel of a user point
};

inline Quadro Pinta(JanelaTeste& t, int largura = kLarguraImagem, int altura = kAlturaImagem) {
  Quadro q;
  q.imagem = QImage(largura, altura, QImage::Format_RGB32);
  q.imagem.fill(Qt::magenta);
  q.canvas = std::make_unique<CanvasQt>(&q.imagem);
  EXPECT_TRUE(DisplayGrap(t.j, *q.canvas).pintou);
  q.canvas->Conclui();
  return q;
}

// Colour (0xRRGGBB) of the pixel under a user point.
inline uint32_t Rgb(const Quadro& q, double x, double y) {
  return q.imagem.pixel(q.canvas->ColunaPixel(x), q.canvas->LinhaPixel(y)) & 0xFFFFFFu;
}

inline void ComparaComGuardada(const std::string& nome, const QImage& imagem) {
  ComparaImagemGuardada(nome, CaminhoGolden(nome), CaminhoGoldenNovo(nome), imagem);
}

}  // namespace qv::teste
