#pragma once
// Paints into a QImage compared pixel by pixel with stored pictures
// (tests/chart/golden/*.png).
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored pictures from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written under the build folder for review.
#include "support/caminhos_teste.h"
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
  const std::filesystem::path caminho = CaminhoGolden(nome);
  if (const char* r = std::getenv("QUORVEX_REGENERA_GOLDEN"); r && std::string(r) == "1") {
    std::filesystem::create_directories(caminho.parent_path());
    ASSERT_TRUE(imagem.save(QString::fromStdString(caminho.string()), "PNG"));
    return;
  }
  const auto guardaNova = [&] {
    const std::filesystem::path novo = CaminhoGoldenNovo(nome);
    std::filesystem::create_directories(novo.parent_path());
    imagem.save(QString::fromStdString(novo.string()), "PNG");
    return novo.string();
  };
  const QImage guardada(QString::fromStdString(caminho.string()));
  if (guardada.isNull()) FAIL() << caminho << " is missing; this run's picture is " << guardaNova();
  const QImage esperada = guardada.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(esperada.size(), imagem.size());
  int diferentes = 0;
  QPoint primeiro;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) != esperada.pixel(x, y) && diferentes++ == 0) primeiro = QPoint(x, y);
  if (diferentes > 0)
    FAIL() << nome << ": " << diferentes << " pixels differ, the first at (" << primeiro.x() << ", " << primeiro.y()
           << "); this run's picture is " << guardaNova();
}

}  // namespace qv::teste
